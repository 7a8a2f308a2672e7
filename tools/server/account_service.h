#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>

#include "tools/server/database.h"

namespace server {

// The decoded keys and values of a request.
using Query = std::multimap<std::string, std::string>;

// How passwords are kept: a slow salted hash, so that a stolen file does not give them away. Each throws when it
// cannot do its work, as for want of memory or with a stored hash that is not whole: that is no wrong password.
struct Passwords {
  std::function<std::string(const std::string& password)> hash;
  std::function<bool(const std::string& stored, const std::string& password)> matches;

  static Passwords Argon2();
};

// The accounts, with their coins, experience, items and scores. An account has one player, with the same id.
// Any thread may call it. Passwords are hashed outside its lock, so a crowd signing in does not hold up the rest.
class AccountService {
 public:
  static constexpr int kStartingZelcoins = 50;
  static constexpr int kStartingGlintcoins = 500;

  explicit AccountService(const std::filesystem::path& databaseFile, Passwords passwords = Passwords::Argon2(),
                          std::chrono::milliseconds lockWait = Database::kLockWait);

  // The body of the reply to an endpoint such as "user_login.php"; none for an unknown one. A request that is
  // malformed, names no player, gives a wrong password or would go beyond what a player can do changes nothing and
  // gets the refusal. Every other failure, of the database (Database::Failure), of a password's hash or of memory,
  // throws, and the request changes nothing: no reply of the service's own would be true then.
  std::optional<std::string> Answer(std::string_view endpoint, const Query& query);
  // The body with which an endpoint says no.
  static std::optional<std::string> Refusal(std::string_view endpoint);

  struct Grant {
    enum Outcome { kGranted, kNoAccount, kAtLimit } outcome = kNoAccount;
    std::string balance;  // with kGranted
  };
  // The player's next heartbeat tells of new coins. A balance that would pass its limit gets none: that is the
  // player's, not a failure. A database or a password check that fails throws, as in Answer.
  Grant GrantZelcoins(const std::string& login, const std::string& password, int amount);

 private:
  // Each hash takes tens of megabytes, so only a few are made at once.
  static constexpr int kHashesAtOnce = 4;

  std::optional<std::string> SignIn(const Query& query);
  std::optional<int64_t> Authenticate(const std::string& login, const std::string& password);
  // Under the lock, in a transaction of its own.
  Database::Rows Locked(const std::function<Database::Rows()>& work);

  template <class Work>
  auto WithHashingSlot(const Work& work) {
    hashing.acquire();
    struct Release {
      std::counting_semaphore<kHashesAtOnce>& slots;
      ~Release() { slots.release(); }
    } release{hashing};
    return work();
  }

  Passwords passwords;
  std::counting_semaphore<kHashesAtOnce> hashing{kHashesAtOnce};
  std::mutex mutex;  // guards the database
  Database database;
};

}  // namespace server
