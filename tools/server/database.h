#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

// An SQLite file. Values reach a statement only by being bound. Every failure throws std::runtime_error.
class Database {
 public:
  using Value = std::variant<int64_t, std::string>;
  using Row = std::vector<std::string>;
  using Rows = std::vector<Row>;

  // Undoes everything done during its life unless it was committed.
  class Transaction {
   public:
    explicit Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit() { database.Run("COMMIT"); }

   private:
    Database& database;
  };

  explicit Database(const std::filesystem::path& file);

  // Runs one statement with its values in the places of its question marks, and gives its rows as texts.
  Rows Run(const char* statement, std::initializer_list<Value> values = {});

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace server
