/*
 * Keeps the table of one exchange behind a cursor. Run replaces the old table and leaves the
 * cursor before the first row, so NextRow has to be called before a cell can be read.
 */
#include "game/session/online/http_query.h"

#include <charconv>

#include "engine/host/text.h"
#include "engine/platform/convert.h"

int HTTPQUERY::Run(std::string_view host, const HttpPath& path, std::string_view separators, bool countOnly) {
  Clear();
  if (countOnly) return HttpGet(host, path, options, nullptr, separators);
  rowCount = HttpGet(host, path, options, &rows, separators);
  // A failure keeps its negative count for GetRowCount, but none of the rows read before it.
  if (rowCount <= 0) rows.clear();
  return rowCount;
}

void HTTPQUERY::Clear() {
  rows.clear();
  rowCount = 0;
  currentRow = -1;
}

std::optional<std::string_view> HTTPQUERY::GetCell(int column) const {
  if (!IsIndexOf(currentRow, rows) || !IsIndexOf(column, rows[currentRow]) || column >= GetColumnCount())
    return std::nullopt;
  return rows[currentRow][column];
}

std::optional<int> HTTPQUERY::GetNumber(int column) const {
  const std::string_view cell = Trim(GetCell(column).value_or(""));
  int number = 0;
  // Parsing stops at the first character that does not fit: "12 pts" gives 12. A number too large
  // for an int gives none.
  if (std::from_chars(cell.data(), cell.data() + cell.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}
