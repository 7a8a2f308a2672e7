/*
 * Hands a client its settings, as a ServiceSettings or as the text of a "Services.ini" among the
 * harness options. Both take timeoutMs as it is at the call, so a test changes it beforehand.
 */
#include "tests/service_support/test_service.h"

#include <algorithm>

#include "engine/host/profile_file.h"
#include "engine/host/text.h"

ServiceSettings TestService::ClientSettings() const {
  ServiceSettings settings;
  settings.host = Host();
  settings.http.timeoutMs = timeoutMs;
  return settings;
}

HarnessOptions TestService::Connect(HarnessOptions options) const {
  // Needed just until the return: the edited text is read back into `options` before the folder
  // goes.
  const TempFolder folder;
  host::ProfileFile file(folder.Write("Services.ini", ReadWholeFile(options.installation / "Services.ini")));
  file.Set("Service", "Host", Host());
  file.Set("Service", "TimeoutMs", Format("%i", timeoutMs));
  file.Set("Service", "ReplyLog", "");
  if (!file.Save()) throw std::runtime_error("cannot write Services.ini");
  options.files["../Services.ini"] = folder.Read("Services.ini");
  return options;
}

int TestService::CountRequests(std::string_view endpoint) const {
  // Compares whole paths, so the endpoint is given without its leading slash.
  return static_cast<int>(std::ranges::count(Requests(), "/" + std::string(endpoint)));
}
