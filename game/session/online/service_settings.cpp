/*
 * Reads the service's address, its timings and the web page addresses from the ini file, and hands
 * pages to the browser. Load starts from the defaults in ServiceSettings and overwrites what the
 * file gives. Each look-up of a page opens the settings again, apart from what Load returned.
 */
#include "game/session/online/service_settings.h"

#include <algorithm>

#include "engine/host/paths.h"
#include "engine/host/process.h"
#include "engine/host/profile_file.h"
#include "engine/host/text.h"
#include "engine/platform/log.h"

namespace {

constexpr size_t kMaxHostLength = 63;

host::ProfileFile OpenSettings() { return host::ProfileFile(host::ProgramFolder() + "/Services.ini"); }

void ReadMilliseconds(const host::ProfileFile& file, std::string_view key, int& milliseconds) {
  // A value of 0 or below becomes 1, so a wait never has a length of zero; a missing key leaves
  // the caller's default.
  if (const auto text = file.Get("Service", key)) milliseconds = std::max(ParseInt(*text), 1);
}

}  // namespace

ServiceSettings ServiceSettings::Load() {
  const auto file = OpenSettings();
  ServiceSettings settings;
  if (const auto address = file.Get("Service", "Host")) settings.host = address->substr(0, kMaxHostLength);
  settings.http.referer = file.Get("Service", "Referer").value_or("");
  settings.http.replyLog = file.Get("Service", "ReplyLog").value_or("");
  ReadMilliseconds(file, "TimeoutMs", settings.http.timeoutMs);
  ReadMilliseconds(file, "HeartbeatTickMs", settings.heartbeatTickMs);
  return settings;
}

std::string WsPageAddress(std::string_view key) { return std::string(OpenSettings().Get("Pages", key).value_or("")); }

void WsOpenUrl(std::string_view address) {
  // The length is passed along because a string_view need not end in a zero byte.
  if (!host::OpenWebAddress(address))
    SlLog(SLLOG_GENERAL, "** WARNING ** the page \"%.*s\" cannot be opened\n", static_cast<int>(address.size()),
          address.data());
}
void WsOpenPlayNowPage() { WsOpenUrl(WsPageAddress("PlayNow")); }
void WsOpenBuyPremiumPage() { WsOpenUrl(WsPageAddress("BuyZelcoins")); }
void WsOpenForgotPasswordPage() { WsOpenUrl(WsPageAddress("ForgotPassword")); }
