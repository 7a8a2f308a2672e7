#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/math/vector.h"

// Reads comma-separated text cell by cell. Reading stops at the end of a row; NextLine goes on to the next.
class SLCSVFILE {
 public:
  static constexpr size_t kMaxStringLength = 2048;

  // The file is descrambled with the low byte of the key. An empty file opens.
  bool Open(std::string_view path, int key = 0);
  void Rewind() { cursor = 0; }
  // False when no line end is left.
  bool NextLine();

  // Each gives none, or false, when the row has no cell left.
  std::optional<std::string> ReadCell(size_t maxLength);
  std::optional<std::string> ReadString() { return ReadCell(kMaxStringLength); }
  bool SkipCell() { return ReadCell(0).has_value(); }

  // A missing cell gives false and stores -1, or false for ReadBool.
  bool ReadInt(int& value);
  bool ReadFloat(float& value);
  // True for a cell that starts with '1', 'T' or 't'.
  bool ReadBool(bool& value);
  // Three cells; always true.
  bool ReadVector3(VECTOR3& value);

  // Reads the row's first cells against what each should hold: 'i' an integer, 'f' a number, 't' a text or a flag.
  // Empty for a row that holds them (it may have more), else what is wrong; none for a blank row.
  std::optional<std::string> RowProblem(std::string_view cells);

 private:
  std::string text;
  size_t cursor = 0;
};
