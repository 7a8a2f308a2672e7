#include "tools/server/database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <system_error>

namespace server {
namespace {

int Bind(sqlite3_stmt* statement, int place, const Database::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    return sqlite3_bind_text(statement, place, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
  return sqlite3_bind_int64(statement, place, std::get<int64_t>(value));
}

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    // No text is also what a value gets whose text found no memory.
    if (!text && sqlite3_errcode(sqlite3_db_handle(statement)) == SQLITE_NOMEM)
      throw Database::Failure(sqlite3_errstr(SQLITE_NOMEM));
    row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
  }
  return row;
}

const char* NotAFile(std::filesystem::file_type type) {
  using enum std::filesystem::file_type;
  switch (type) {
    case directory:
      return "Is a directory";
    case fifo:
      return "Is a named pipe, not a file";
    case socket:
      return "Is a socket, not a file";
    case character:
    case block:
      return "Is a device, not a file";
    default:
      return "Is not a file";
  }
}

// SQLite takes whatever stands at the file and at its companions for a file: a pipe there fails as a disk error, is
// removed, or is read and written, which waits for its other end. Each must be a file or nothing.
void RequireFiles(const std::filesystem::path& file) {
  for (const char* ending : {"", "-journal", "-wal", "-shm"}) {
    const std::filesystem::path path = file.string() + ending;
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(path, unknown);
    if (!unknown && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
      throw Database::Failure("cannot open " + path.string() + ": " + NotAFile(status.type()));
  }
}

}  // namespace

Database::Transaction::Transaction(Database& database) : database(database) {
  // A file that another program renamed, removed or replaced keeps the connection on what is no longer the database.
  int moved = 0;
  if (sqlite3_file_control(database.connection.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
    throw Failure("the database file was moved, removed or replaced since it was opened");
  database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = database.connection.get();
  if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Database(const std::filesystem::path& file, std::chrono::milliseconds lockWait)
    : connection(nullptr, sqlite3_close) {
  RequireFiles(file);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  if (result != SQLITE_OK) throw Failure("cannot open " + file.string() + ": " + sqlite3_errstr(result));
  sqlite3_busy_timeout(opened, static_cast<int>(lockWait.count()));
  try {
    // SQLite opens for reading alone what it may not write, and every write would then fail.
    if (sqlite3_db_readonly(opened, "main") == 1) throw Failure("it cannot be written");
    Run("PRAGMA foreign_keys = ON");
    // A commit then survives the end of the process without waiting for the disk.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
  } catch (const std::runtime_error& error) {
    throw Failure("cannot open " + file.string() + ": " + error.what());
  }
}

Database::Rows Database::Run(const char* statement, std::initializer_list<Value> values) {
  sqlite3_stmt* prepared = nullptr;
  int result = sqlite3_prepare_v2(connection.get(), statement, -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

  int place = 0;
  for (const Value& value : values)
    if (result == SQLITE_OK) result = Bind(prepared, ++place, value);

  Rows rows;
  if (result == SQLITE_OK)
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
  if (result == SQLITE_DONE) return rows;
  // The primary code, whether or not the connection gives extended ones.
  if ((result & 0xFF) == SQLITE_CONSTRAINT) throw Forbidden(sqlite3_errmsg(connection.get()));
  throw Failure(sqlite3_errmsg(connection.get()));
}

}  // namespace server
