/*
 * Turns text sources into the bytes the game reads: a table of numbered wide strings, a XORed
 * copy, or the same lines rid of their comments. StringTable gathers the texts in a map sorted by
 * number, then walks the numbers once and fills an offset table and a text area side by side. The
 * helpers above it judge one line at a time, and a bad line leaves through FailIn with its file
 * and line.
 */
#include "tools/bake/kit/tables.h"

#include <algorithm>
#include <map>

#include "engine/host/text.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/source_checks.h"

namespace bake {
namespace {

// Each number costs four bytes of the file, with all those below it.
constexpr int kMaxStringNumber = 65535;

bool IsComment(std::string_view line) { return Trim(line).empty() || line.starts_with('#'); }

std::u16string TextOf(std::string_view line) {
  // A line without a blank gives npos, which min turns into the line's size: "132" alone yields an
  // empty text, where substr would throw.
  const size_t blank = std::min(line.find(' '), line.size());
  std::u16string text = FromUtf8(Trim(line.substr(blank)));
  // Erasing the backslash leaves its n at `at`, and the line break overwrites that.
  for (size_t at = text.find(u"\\n"); at != std::u16string::npos; at = text.find(u"\\n", at))
    text.erase(at, 1)[at] = u'\n';
  return text;
}

// The number at the start of the line, up to its first blank.
int StringNumber(std::string_view file, int line, std::string_view text) {
  const std::string_view digits = text.substr(0, text.find(' '));
  // Five digits at most keep ParseInt within 99999, so the range check below never sees an
  // overflow. "65536" passes here and fails there; a sign fails here.
  const bool isNumber =
      !digits.empty() && digits.size() <= 5 && std::ranges::all_of(digits, [](char c) { return IsDigit(c); });
  if (!isNumber || ParseInt(digits) > kMaxStringNumber)
    FailIn(file, line,
           Format("it starts with no string number from 0 to %d: %s", kMaxStringNumber,
                  std::string(text.substr(0, 40)).c_str()));
  return ParseInt(digits);
}

}  // namespace

Bytes StringTable(std::string_view file, std::string_view source) {
  // The game reads the table made here, so only the source tells a file cut short in the middle of a text.
  CheckWholeText(file, source);
  std::map<int, std::u16string> texts;
  int line = 0;
  for (const std::string& text : SplitLines(source)) {
    ++line;
    if (IsComment(text)) continue;
    const int number = StringNumber(file, line, text);
    if (ToUtf8(FromUtf8(text)) != text) FailIn(file, line, "it is not UTF-8");
    if (!texts.emplace(number, TextOf(text)).second) FailIn(file, line, Format("the number %d is taken", number));
  }
  if (texts.empty()) FailIn(file, 0, "it has no texts");

  // The map is sorted, so its last key is the largest: numbers 0 and 3 make a count of 4.
  const int count = texts.rbegin()->first + 1;
  ByteWriter table, area;
  table.I32(count);
  for (int number = 0; number < count; ++number) {
    // Offsets count from the start of the text area, which has a writer of its own, and not from
    // the start of the file.
    table.I32(area.Position());
    // Indexing the map adds an empty text for a number left out.
    area.WideText(texts[number], texts[number].size() + 1);
  }
  table.Append(area.Written());
  return table.Written();
}

Bytes Scrambled(std::string_view text, uint8_t key) {
  Bytes bytes(text.begin(), text.end());
  // XOR undoes itself, so a second pass with the same key restores the text.
  for (uint8_t& byte : bytes) byte ^= key;
  return bytes;
}

std::string WithoutComments(std::string_view source) {
  std::string text;
  for (const std::string& line : SplitLines(source))
    if (!IsComment(line)) text += line + '\n';
  return text;
}

std::string CommentsBlanked(std::string_view source) {
  std::string text;
  for (const std::string& line : SplitLines(source)) text += (IsComment(line) ? std::string() : line) + '\n';
  return text;
}

}  // namespace bake
