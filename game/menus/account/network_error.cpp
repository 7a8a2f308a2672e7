/*
 * Shows the text and number of a stored failure code and sends the player back to "MenuLogin". The
 * code is static and read once in Init, so SetCode must run before that.
 */
#include "game/menus/account/network_error.h"

#include "engine/entity/game_event_codes.h"
#include "engine/host/text.h"

namespace {

constexpr int kOk = 0;

std::string_view Explanation(int code) {
  switch (code) {
    case KVT1_TRANSACTIONFAILED:
    case KVT1_SERVERERROR:
      return "Server failed to respond to purchase request.\nYou will need to login again.\n";
    case KVT1_ADDEXPERIENCEFAILED:
      return "Experience earned failed to update on the server.\nYou will now be logged out.\n";
    case KVT1_SCOREFAILED:
      return "Score failed to update on the server.\nYou will now be logged out.\n";
  }
  // Any other code has no sentence, and the message is then the bare number.
  return {};
}

}  // namespace

int MENUNETWORKERROR::Init() {
  layoutFiles = {"Menu\\Kvt1MenuNetworkError.ini"};
  Super::Init();
  SetText("MNETxtMessage", Widen(std::string(Explanation(code)) + std::to_string(code)));
  return 0;
}

int MENUNETWORKERROR::Start() {
  ShowCursor();
  return Super::Start();
}

int MENUNETWORKERROR::OnClick(int id) { return id == kOk ? SwitchTo("MenuLogin", kLeaveBelow) : kInputPassOn; }

int MENUNETWORKERROR::OnInput(const SLINPUTEVENT& event) {
  // Posted as a click, so that both ways out run through OnClick.
  if (event.type == SL_MENUSELECT) PostClick(kOk);
  return kInputPassOn;
}
