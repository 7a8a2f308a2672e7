#include "tools/server/account_service.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace server {
namespace {

using Rows = Database::Rows;

// What the player's own request decides: a value that is missing or malformed, a player or row that is not there, a
// wrong password. It ends in the endpoint's refusal; any other exception is a failure of the server's own.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr const char* kTables[] = {
    R"(CREATE TABLE IF NOT EXISTS players (
         id INTEGER PRIMARY KEY, login TEXT NOT NULL UNIQUE COLLATE NOCASE, password_hash TEXT NOT NULL,
         name TEXT NOT NULL, balances_changed INTEGER NOT NULL DEFAULT 0,
         zelcoins INTEGER NOT NULL CHECK (zelcoins BETWEEN 0 AND 2147483647),
         glintcoins INTEGER NOT NULL CHECK (glintcoins BETWEEN 0 AND 2147483647)))",
    R"(CREATE TABLE IF NOT EXISTS experience (
         player INTEGER NOT NULL REFERENCES players, discipline INTEGER NOT NULL CHECK (discipline BETWEEN 1 AND 3),
         points INTEGER NOT NULL CHECK (points BETWEEN 0 AND 2147483647), PRIMARY KEY (player, discipline)))",
    R"(CREATE TABLE IF NOT EXISTS best_scores (
         player INTEGER NOT NULL REFERENCES players, discipline INTEGER NOT NULL CHECK (discipline BETWEEN 1 AND 3),
         stage INTEGER NOT NULL, score INTEGER NOT NULL, day TEXT NOT NULL, PRIMARY KEY (discipline, stage, player)))",
    R"(CREATE TABLE IF NOT EXISTS inventory (
         id INTEGER PRIMARY KEY, player INTEGER NOT NULL REFERENCES players, item INTEGER NOT NULL,
         quantity INTEGER NOT NULL CHECK (quantity >= 0), UNIQUE (player, item)))",
    R"(CREATE VIEW IF NOT EXISTS standings AS
         SELECT ROW_NUMBER() OVER (PARTITION BY discipline, stage ORDER BY score DESC, day, player) AS place,
                player, discipline, stage, score, day, name
         FROM best_scores JOIN players ON players.id = player)",
};

const std::string& Text(const Query& query, const char* key) {
  const auto found = query.find(key);
  if (found == query.end()) throw Refused("missing value");
  return found->second;
}

std::string Unquoted(const Query& query, const char* key) {
  const std::string& text = Text(query, key);
  return text.size() >= 2 && text.front() == '\'' && text.back() == '\'' ? text.substr(1, text.size() - 2) : text;
}

// One request. What it lacks, and what the tables' constraints forbid, throws and so ends in the refusal.
struct Request {
  Database& database;
  const Query& query;

  const std::string& Text(const char* key) const { return server::Text(query, key); }

  int64_t Number(const char* key) const { return ParseNumber(Text(key)); }

  // Coins, experience, counts and scores, and the ids of stages and items: none that a player has, gives or gets is
  // below 0. A negative amount would turn a spend into a gain.
  int64_t NonNegative(const char* key) const {
    const int64_t number = Number(key);
    if (number < 0) throw Refused("negative number");
    return number;
  }

  int64_t NumberOr(const char* key, int64_t missing) const { return query.contains(key) ? Number(key) : missing; }

  static int64_t ParseNumber(const std::string& text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) throw Refused("not a number");
    return number;
  }

  Rows AtLeastOneRow(const char* statement, std::initializer_list<Database::Value> values) const {
    Rows rows = database.Run(statement, values);
    if (rows.empty()) throw Refused("no such row");
    return rows;
  }

  int64_t Player(const char* key = "pid") const {
    AtLeastOneRow("SELECT 1 FROM players WHERE id = ?", {Number(key)});
    return Number(key);
  }
};

std::string HashPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw std::system_error(errno, std::generic_category(), "the password could not be hashed");
  return hash;
}

// A hash as HashPassword writes it: "$argon2id$v=19$m=<KiB>,t=<passes>,p=1$<salt>$<hash>", the last two in base64
// without padding.
struct StoredHash {
  unsigned long long passes = 0;
  size_t memory = 0;  // bytes
  std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
  std::array<unsigned char, crypto_pwhash_STRBYTES> hash{};
  size_t hashLength = 0;
};

std::optional<StoredHash> ReadStoredHash(std::string_view text) {
  const auto take = [&](std::string_view expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(expected.size());
    return true;
  };
  const auto number = [&](auto& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(end - text.data());
    return true;
  };
  // Up to the next "$", or the end; true when it fills `length` bytes of `bytes`.
  const auto base64 = [&](unsigned char* bytes, size_t capacity, size_t& length) {
    const std::string_view field = text.substr(0, text.find('$'));
    const char* end = nullptr;
    if (sodium_base642bin(bytes, capacity, field.data(), field.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL_NO_PADDING) != 0 ||
        end != field.data() + field.size())
      return false;
    text.remove_prefix(field.size());
    return true;
  };

  StoredHash stored;
  size_t kibibytes = 0;
  size_t saltLength = 0;
  if (!take("$argon2id$v=19$m=") || !number(kibibytes) || !take(",t=") || !number(stored.passes) || !take(",p=1$") ||
      !base64(stored.salt.data(), stored.salt.size(), saltLength) || !take("$") ||
      !base64(stored.hash.data(), stored.hash.size(), stored.hashLength) || !text.empty())
    return {};
  stored.memory = kibibytes * 1024;
  const bool bounded = saltLength == stored.salt.size() && stored.hashLength >= crypto_pwhash_BYTES_MIN &&
                       kibibytes <= crypto_pwhash_MEMLIMIT_MAX / 1024 && stored.memory >= crypto_pwhash_MEMLIMIT_MIN &&
                       stored.passes >= crypto_pwhash_OPSLIMIT_MIN && stored.passes <= crypto_pwhash_OPSLIMIT_MAX;
  return bounded ? std::optional(stored) : std::nullopt;
}

// The library's own check answers -1, and leaves the same errno, for a wrong password and for a hash that it could
// not make for want of memory; the stored hash's form is whole in both. So the hash is made again here from the stored
// salt and costs: a failure to make it throws, and only a hash that differs means a wrong password.
bool PasswordMatches(const std::string& stored, const std::string& password) {
  const std::optional<StoredHash> read = ReadStoredHash(stored);
  if (!read) throw std::runtime_error("its stored hash is not one that this server makes");
  std::array<unsigned char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash(hash.data(), read->hashLength, password.data(), password.size(), read->salt.data(), read->passes,
                    read->memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
    throw std::system_error(errno, std::generic_category(), "no hash could be made to compare");
  return sodium_memcmp(hash.data(), read->hash.data(), read->hashLength) == 0;
}

// Leaderboards show it to everybody, so an e-mail address loses its host.
std::string PlayerName(std::string_view login) {
  constexpr size_t kMaxLength = 31;
  size_t length = std::min({login.find('@'), login.size(), kMaxLength});
  while (length > 0 && length < login.size() && (static_cast<uint8_t>(login[length]) & 0xC0) == 0x80) --length;
  std::string name(login.substr(0, length));
  std::erase_if(name, [](unsigned char c) { return c == '|' || c < ' '; });
  return name.empty() ? "Player" : name;
}

Rows SignOut(const Request& request) { return {{"1"}}; }

Rows ListPlayers(const Request& request) {
  return request.AtLeastOneRow("SELECT id, name FROM players WHERE id = ?", {request.Number("uid")});
}

Rows Zelcoins(const Request& request) {
  return request.database.Run("SELECT zelcoins FROM players WHERE id = ?", {request.Player()});
}

Rows Glintcoins(const Request& request) {
  return request.database.Run("SELECT glintcoins FROM players WHERE id = ?", {request.Player()});
}

Rows Spend(const Request& request, const Rows& balance, int64_t amount, const char* update) {
  if (std::stoll(balance[0][0]) < amount) return {{"-2", balance[0][0]}};
  return request.database.Run(update, {amount, request.Player()});
}

Rows SpendZelcoins(const Request& request) {
  return Spend(request, Zelcoins(request), request.NonNegative("d"),
               "UPDATE players SET zelcoins = zelcoins - ? WHERE id = ? RETURNING 1, zelcoins");
}

Rows SpendGlintcoins(const Request& request) {
  return Spend(request, Glintcoins(request), request.NonNegative("c"),
               "UPDATE players SET glintcoins = glintcoins - ? WHERE id = ? RETURNING 1, glintcoins");
}

Rows AddGlintcoins(const Request& request) {
  return request.database.Run("UPDATE players SET glintcoins = glintcoins + ? WHERE id = ? RETURNING 1, glintcoins",
                              {request.NonNegative("c"), request.Player()});
}

Rows Experience(const Request& request) {
  return request.database.Run("SELECT 1, COALESCE(SUM(points), 0) FROM experience WHERE player = ? AND discipline = ?",
                              {request.Player(), request.Number("t")});
}

Rows AddExperience(const Request& request) {
  return request.database.Run(
      "INSERT INTO experience VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET points = points + excluded.points "
      "RETURNING 1, points",
      {request.Player(), request.Number("t"), request.NonNegative("e")});
}

Rows AddScore(const Request& request) {
  request.database.Run(
      "INSERT INTO best_scores VALUES (?, ?, ?, ?, DATE()) "
      "ON CONFLICT DO UPDATE SET score = excluded.score, day = excluded.day WHERE excluded.score > score",
      {request.Player(), request.Number("t"), request.NonNegative("e"), request.NonNegative("s")});
  return {{"1"}};
}

Rows OwnTopScore(const Request& request) {
  return request.database.Run(
      "SELECT place, player, stage, score, day, name FROM standings WHERE discipline = ? AND stage = ? AND player = ?",
      {request.Number("t"), request.Number("s"), request.Player()});
}

Rows TopScores(const Request& request) {
  return request.database.Run(
      "SELECT place, player, stage, score, day, name FROM standings WHERE discipline = ? AND stage = ? "
      "ORDER BY place LIMIT 10",
      {request.Number("t"), request.Number("s")});
}

// The single cell makes the game send its starter items.
Rows Inventory(const Request& request) {
  const Rows rows = request.database.Run(
      "SELECT id, player, item, quantity, 1000 FROM inventory WHERE player = ? ORDER BY id", {request.Player()});
  return rows.empty() ? Rows{{"0"}} : rows;
}

// The game adds an item only when it believes that the player has none, so an item sent again keeps its row. A
// starter item (e=1) sent again changes nothing; a bought one (e=0) adds what was paid for.
Rows AddItem(const Request& request) {
  const bool bought = request.NumberOr("e", 1) == 0;
  return request.database.Run(
      "INSERT INTO inventory (player, item, quantity) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET "
      "quantity = IIF(?, MIN(quantity + excluded.quantity, 2147483647), MAX(quantity, excluded.quantity)) "
      "RETURNING id",
      {request.Player(), request.NonNegative("i"), request.NonNegative("q"), int64_t{bought}});
}

Rows UpdateItem(const Request& request) {
  return request.AtLeastOneRow(
      "UPDATE inventory SET quantity = ? WHERE id = ? AND player = ? AND item = ? RETURNING 1",
      {request.NonNegative("q"), request.Number("id"), request.Player(), request.NonNegative("i")});
}

Rows Heartbeat(const Request& request) {
  constexpr const char* kBalancesChanged = "6";
  const Rows changed = request.database.Run(
      "UPDATE players SET balances_changed = 0 WHERE id = ? AND balances_changed RETURNING 1", {request.Player("x")});
  return {{"1", changed.empty() ? "0" : kBalancesChanged}};
}

struct Endpoint {
  std::string_view name;
  Rows (*answer)(const Request&);
  const char* refusal;
};

constexpr const char* kNoRows = "*\r\n";
constexpr const char* kRefused = "+++-1\r\n";
constexpr const char* kRefusedPair = "+++-1|0\r\n";

constexpr Endpoint kEndpoints[] = {
    {"user_login.php", nullptr, kRefused},  // AccountService::SignIn
    {"user_logout.php", SignOut, kRefused},
    {"get_player_list.php", ListPlayers, "+++0|-\r\n"},
    {"get_player_dollars.php", Zelcoins, kNoRows},
    {"get_player_credits.php", Glintcoins, kNoRows},
    {"subtract_player_zelcoins.php", SpendZelcoins, kRefusedPair},
    {"subtract_player_credits.php", SpendGlintcoins, kRefusedPair},
    {"add_player_credits.php", AddGlintcoins, kRefusedPair},
    {"get_player_exp.php", Experience, kNoRows},
    {"add_player_exp.php", AddExperience, kRefusedPair},
    {"add_player_score.php", AddScore, kNoRows},
    {"get_player_top_score.php", OwnTopScore, kNoRows},
    {"get_top_n_player_scores.php", TopScores, kNoRows},
    {"get_player_inventory.php", Inventory, kNoRows},
    {"add_player_inventory.php", AddItem, kRefused},
    {"update_player_inventory.php", UpdateItem, kRefused},
    {"player_heartbeat.php", Heartbeat, kNoRows},
};

const Endpoint* FindEndpoint(std::string_view name) {
  const Endpoint* found = std::ranges::find(kEndpoints, name, &Endpoint::name);
  return found == std::end(kEndpoints) ? nullptr : found;
}

std::string ReplyBody(const Rows& rows) {
  std::string body;
  for (const Database::Row& row : rows) {
    const char* separator = "+++";
    for (const std::string& cell : row) {
      body += std::exchange(separator, "|");
      for (char c : cell) body.append(c == '\\' ? 2 : 1, c);
    }
    body += "\r\n";
  }
  return body.empty() ? kNoRows : body;
}

}  // namespace

Passwords Passwords::Argon2() { return {HashPassword, PasswordMatches}; }

AccountService::AccountService(const std::filesystem::path& databaseFile, Passwords passwords,
                               std::chrono::milliseconds lockWait)
    : passwords(std::move(passwords)), database(databaseFile, lockWait) {
  if (sodium_init() < 0) throw std::runtime_error("cannot start libsodium");
  for (const char* table : kTables) database.Run(table);
}

std::optional<std::string> AccountService::Answer(std::string_view endpoint, const Query& query) {
  const Endpoint* found = FindEndpoint(endpoint);
  if (!found) return {};
  try {
    if (!found->answer) return SignIn(query);
    return ReplyBody(Locked([&] { return found->answer({database, query}); }));
  } catch (const Refused&) {
    return found->refusal;
  } catch (const Database::Forbidden&) {
    return found->refusal;
  }
}

Rows AccountService::Locked(const std::function<Rows()>& work) {
  const std::lock_guard lock(mutex);
  Database::Transaction transaction(database);
  Rows rows = work();
  transaction.Commit();
  return rows;
}

// The first sign-in with a new name makes the account. A taken name with a wrong password fails as a duplicate. Two
// first sign-ins with one name at once make one account, which the second then signs in to.
std::optional<std::string> AccountService::SignIn(const Query& query) {
  const std::string login = Unquoted(query, "u");
  const std::string password = Unquoted(query, "p");
  if (login.empty() || password.empty()) throw Refused("empty name or password");
  for (int attempt = 0; attempt < 2; ++attempt) {
    const Rows stored = Locked([&] { return database.Run("SELECT 1 FROM players WHERE login = ?", {login}); });
    if (!stored.empty()) {
      const auto id = Authenticate(login, password);
      if (!id) throw Refused("wrong password");
      return ReplyBody({{std::to_string(*id)}});
    }
    const std::string hash = WithHashingSlot([&] { return passwords.hash(password); });
    const Rows made = Locked([&] {
      return database.Run(
          "INSERT INTO players (login, password_hash, name, zelcoins, glintcoins) VALUES (?, ?, ?, ?, ?) "
          "ON CONFLICT DO NOTHING RETURNING id",
          {login, hash, PlayerName(login), kStartingZelcoins, kStartingGlintcoins});
    });
    if (!made.empty()) return ReplyBody(made);
  }
  // The name was taken, and then gone again, each time: another program changes the accounts.
  throw std::runtime_error("the account could not be made");
}

std::optional<int64_t> AccountService::Authenticate(const std::string& login, const std::string& password) {
  const Rows rows =
      Locked([&] { return database.Run("SELECT id, password_hash FROM players WHERE login = ?", {login}); });
  if (rows.empty()) return {};
  bool matches = false;
  try {
    matches = WithHashingSlot([&] { return passwords.matches(rows[0][1], password); });
  } catch (const std::exception& error) {
    throw std::runtime_error("the password of player " + rows[0][0] + " could not be checked: " + error.what());
  }
  if (!matches) return {};
  return std::stoll(rows[0][0]);
}

std::optional<std::string> AccountService::Refusal(std::string_view endpoint) {
  const Endpoint* found = FindEndpoint(endpoint);
  if (!found) return {};
  return found->refusal;
}

AccountService::Grant AccountService::GrantZelcoins(const std::string& login, const std::string& password, int amount) {
  const auto id = Authenticate(login, password);
  if (!id) return {Grant::kNoAccount};
  try {
    const Rows rows = Locked([&] {
      return database.Run(
          "UPDATE players SET zelcoins = zelcoins + ?, balances_changed = 1 WHERE id = ? RETURNING zelcoins",
          {amount, *id});
    });
    // Another program removed the account after its password was checked.
    if (rows.empty()) return {Grant::kNoAccount};
    return {Grant::kGranted, rows[0][0]};
  } catch (const Database::Forbidden&) {
    // The only rule that adding coins can break is the balance's limit.
    return {Grant::kAtLimit};
  }
}

}  // namespace server
