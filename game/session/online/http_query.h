#pragma once

#include <optional>
#include <utility>

#include "game/session/online/http.h"

// One request and the table of its reply.
class HTTPQUERY {
 public:
  explicit HTTPQUERY(HttpOptions options = {}) : options(std::move(options)) {}

  // The result of HttpGet. With `countOnly` nothing is kept, not even the count.
  int Run(std::string_view host, const HttpPath& path, std::string_view separators = "|", bool countOnly = false);
  void Clear();

  // Negative after a failure.
  int GetRowCount() const { return rowCount; }
  // That of the first row.
  int GetColumnCount() const { return rows.empty() ? 0 : static_cast<int>(rows[0].size()); }

  // The first call moves to the first row.
  bool NextRow() { return ++currentRow < rowCount; }
  // Of the current row, counted from 0. None outside what is stored, and beyond the column count.
  std::optional<std::string_view> GetCell(int column) const;
  // None too for a cell that does not start with a number.
  std::optional<int> GetNumber(int column) const;

 private:
  HttpOptions options;
  HttpRows rows;
  int rowCount = 0;
  int currentRow = -1;
};
