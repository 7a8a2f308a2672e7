#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

// An SQLite file. Values reach a statement only by being bound. A value that a table's constraints forbid throws
// Database::Forbidden; every other failure throws Database::Failure.
class Database {
 public:
  // The file could not be used: another program held its lock for longer than the wait, a table is gone, the disk
  // failed or is full, the file was moved away, there was no memory.
  struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // What was to be stored breaks a rule of the tables, as a balance beyond its limit does.
  struct Forbidden : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Below the game's 5 s for a reply, so that the game hears of the failure.
  static constexpr std::chrono::milliseconds kLockWait = std::chrono::seconds(2);

  using Value = std::variant<int64_t, std::string>;
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;

  // Undoes everything done during its life unless it was committed. It fails at its start when the file is no longer
  // the one that was opened: what it wrote would then be lost.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { database.Run("COMMIT"); }

   private:
    Database& database;
  };

  // A lock that another connection holds is waited for, up to `lockWait`.
  // A file that cannot be opened, read or written throws Database::Failure, whose text names it.
  explicit Database(const std::filesystem::path& file, std::chrono::milliseconds lockWait = kLockWait);

  // Runs one statement with its values in the places of its question marks, and gives its rows as texts.
  Rows Run(const char* statement, std::initializer_list<Value> values = {});

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
