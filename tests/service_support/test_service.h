#pragma once

#include <filesystem>
#include <string>

#include "game/session/online/service_settings.h"
#include "tests/harness/harness.h"
#include "tools/server/local_server.h"

// An account service of the test's own, on a free port. It must outlive the game that uses it. A new name signs in
// with any password.
//
//   TestService service;
//   Harness game(service.Connect({.menus = true}));
//   service.SetFault("get_player_inventory.php", server::Fault::kRefuse);
class TestService : public server::LocalServer {
 public:
  explicit TestService(const std::filesystem::path& database = ":memory:")
      : LocalServer({.database = database, .site = {}}) {}

  // For a client without the game. There is no reply log.
  ServiceSettings ClientSettings() const;
  // The options with a "Services.ini" that names this service.
  HarnessOptions Connect(HarnessOptions options = {}) const;

  // How often an endpoint such as "user_login.php" has been asked.
  int CountRequests(std::string_view endpoint) const;

  // Generous for a busy machine; shorten it for a test that waits for a stall to time out.
  int timeoutMs = 30000;
};
