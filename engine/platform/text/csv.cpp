/*
 * Walks the loaded text with one cursor that all reads share, so cells must be taken in file
 * order. ReadCell does the parsing and the typed reads convert what it gives. An unquoted line end
 * stops them, so a caller reads cells and then calls NextLine, which also skips cells left unread.
 */
#include "engine/platform/text/csv.h"

#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/text/value_text.h"

namespace {

constexpr size_t kMaxNumberLength = 256;

}  // namespace

bool SLCSVFILE::Open(std::string_view path, int key) {
  const std::optional<std::string> contents = SlLoadTextFile(path, key);
  // A failed load still replaces the old text, so later reads find no cells.
  text = contents ? contents->c_str() : "";  // a zero character ends it
  Rewind();
  return contents.has_value();
}

bool SLCSVFILE::NextLine() {
  // A doubled quote toggles twice, so it needs no case of its own.
  for (bool quoted = false; cursor < text.size();) {
    const char c = text[cursor++];
    if (c == '"') quoted = !quoted;
    if (c == '\n' && !quoted) return true;
  }
  return false;
}

std::optional<std::string> SLCSVFILE::ReadCell(size_t maxLength) {
  const size_t start = cursor;
  bool quoted = text[cursor] == '"';
  if (quoted) ++cursor;

  std::string cell;
  while (cursor < text.size() && (quoted || text[cursor] != '\n')) {
    const char c = text[cursor++];
    if (c == ',' && !quoted) break;
    if (c == '\r') continue;
    if (c == '"') {
      // A doubled quote gives one quote character and a single one ends the quoting: "5"" disk"
      // reads as 5" disk.
      if (text[cursor] != '"') {
        quoted = false;
        continue;
      }
      ++cursor;
    }
    // Characters past the limit are still consumed, so the next read starts at the next cell.
    if (cell.size() < maxLength) cell += c;
  }
  // A cursor that has moved tells an empty cell from none: in "a,,b" the second read eats a comma
  // and gives an empty cell, but at a line end nothing is eaten.
  if (cursor == start) return std::nullopt;
  return cell;
}

bool SLCSVFILE::ReadInt(int& value) {
  const std::optional<std::string> cell = ReadCell(kMaxNumberLength);
  value = cell ? ParseInt(*cell) : -1;
  return cell.has_value();
}

bool SLCSVFILE::ReadFloat(float& value) {
  const std::optional<std::string> cell = ReadCell(kMaxNumberLength);
  value = cell ? ParseFloat(*cell) : -1;
  return cell.has_value();
}

bool SLCSVFILE::ReadBool(bool& value) {
  const std::optional<std::string> first = ReadCell(1);
  value = first == "1" || first == "T" || first == "t";
  return first.has_value();
}

bool SLCSVFILE::ReadVector3(VECTOR3& value) {
  for (int axis = 0; axis < 3; ++axis) ReadFloat(value[axis]);
  return true;
}

std::optional<std::string> SLCSVFILE::RowProblem(std::string_view cells) {
  size_t found = 0;
  for (std::optional<std::string> cell; found < cells.size() && (cell = ReadString()); ++found) {
    const char kind = cells[found];
    if (kind != 't' && !SlIsNumberText(*cell, kind == 'i'))
      return Format("cell %zu is \"%s\", not %s", found + 1, std::string(Trim(*cell)).substr(0, 40).c_str(),
                    kind == 'i' ? "an integer" : "a number");
  }
  if (found == 0) return std::nullopt;
  return found == cells.size() ? std::string() : Format("it has %zu cells, not %zu", found, cells.size());
}
