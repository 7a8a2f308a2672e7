/*
 * Turns the text of the launcher's INI file into Settings, where a missing or empty address falls
 * back to one built from values read before it. The assignments therefore have to keep their
 * order. PublicKey has no such default and stays empty.
 */
#include "launcher/common/settings.h"

#include "launcher/common/text.h"

namespace launcher {

Settings Settings::FromIni(std::string_view text) {
  IniSection values = ParseIni(text)["launcher"];
  const auto value = [&](std::string_view key, const std::string& fallback = {}) {
    // A missing key gives an empty string here, so absent and empty count alike.
    const std::string& found = values[Lowered(key)];
    return found.empty() ? fallback : found;
  };

  Settings settings;
  settings.DefaultFileServerHost = value("DefaultFileServerHost", "127.0.0.1");
  const std::string fileServer = "http://" + settings.DefaultFileServerHost;
  // With AccountSite alone set, the two account pages move there and the others stay on the file
  // server.
  const std::string accountSite = value("AccountSite", fileServer);
  const std::string productSite = value("ProductSite", fileServer);
  settings.RefererSite = value("RefererSite", productSite + "/");
  settings.LauncherPageUrl = value("LauncherPageUrl", fileServer + "/fhlauncher/Launcher2.htm");
  settings.AccountPageUrl = value("AccountPageUrl", accountSite + "/fh/play_now.php");
  settings.BuyZelcoinsPageUrl = value("BuyZelcoinsPageUrl", accountSite + "/fh/buy_zelcoins_handle.php");
  settings.ManualPageUrl = value("ManualPageUrl", productSite + "/manual.php");
  settings.WebsiteUrl = value("WebsiteUrl", productSite + "/");
  settings.TermsPageUrl = value("TermsPageUrl", productSite + "/terms.php");
  settings.FaqPageUrl = value("FaqPageUrl", productSite + "/faq.php");
  settings.PublicKey = value("PublicKey");
  return settings;
}

}  // namespace launcher
