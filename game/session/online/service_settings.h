#pragma once

#include <string>
#include <string_view>

#include "game/session/online/http.h"

// Where the account service and the web pages are: "Services.ini", beside the program.

struct ServiceSettings {
  // What the file lacks keeps its value here.
  static ServiceSettings Load();

  std::string host = "127.0.0.1:8642";
  HttpOptions http;
  int heartbeatTickMs = 1000;  // a heartbeat goes out every 61 ticks
};

// An address of the section [Pages]; empty when there is none.
std::string WsPageAddress(std::string_view key);

// These show a page in the user's browser.
void WsOpenUrl(std::string_view address);
void WsOpenPlayNowPage();
void WsOpenBuyPremiumPage();
void WsOpenForgotPasswordPage();
