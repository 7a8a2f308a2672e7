#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace launcher {

// What Launcher.ini, beside the program, holds in its section "Launcher".
struct Settings {
  static Settings FromIni(std::string_view text);

  std::string DefaultFileServerHost;  // may end in ":port"
  std::string RefererSite;
  std::string LauncherPageUrl;
  std::string AccountPageUrl;
  std::string BuyZelcoinsPageUrl;
  std::string ManualPageUrl;
  std::string WebsiteUrl;
  std::string TermsPageUrl;
  std::string FaqPageUrl;
  // The publisher's Ed25519 key in hexadecimal. Without one, updates are checked by their word sums alone.
  std::string PublicKey;

  // These two are not in the file.
  std::chrono::milliseconds silenceBeforeQuestion{10000};
  std::chrono::milliseconds timeToReadFolderName{1200};
};

}  // namespace launcher
