#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "tools/server/database.h"

namespace server {

// The decoded keys and values of a request.
using Query = std::multimap<std::string, std::string>;

// The accounts, with their coins, experience, items and scores. An account has one player, with the same id.
// Any thread may call it.
class AccountService {
 public:
  static constexpr int kStartingZelcoins = 50;
  static constexpr int kStartingGlintcoins = 500;

  explicit AccountService(const std::filesystem::path& databaseFile);

  // The body of the reply to an endpoint such as "user_login.php"; none for an unknown one. A request that is
  // malformed or names no player changes nothing and gets the refusal.
  std::optional<std::string> Answer(std::string_view endpoint, const Query& query);
  // The body with which an endpoint says no.
  static std::optional<std::string> Refusal(std::string_view endpoint);

  // The new balance; none when the name and password open no account. The player's next heartbeat tells of it.
  std::optional<std::string> GrantZelcoins(const std::string& login, const std::string& password, int amount);

 private:
  std::mutex mutex;
  Database database;
};

}  // namespace server
