#include "tools/bake/kit/tables.h"

#include <map>

#include "engine/host/text.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/recipe.h"

namespace bake {
namespace {

std::u16string TextOf(std::string_view line) {
  const size_t blank = std::min(line.find(' '), line.size());
  std::u16string text = FromUtf8(Trim(line.substr(blank)));
  for (size_t at = text.find(u"\\n"); at != std::u16string::npos; at = text.find(u"\\n", at))
    text.erase(at, 1)[at] = u'\n';
  return text;
}

}  // namespace

Bytes StringTable(std::string_view source) {
  std::map<int, std::u16string> texts;
  for (const std::string& line : SplitLines(WithoutComments(source))) {
    if (!IsDigit(line[0])) Fail("no string number in: " + line);
    if (!texts.emplace(ParseInt(line), TextOf(line)).second) Fail("the string number is taken: " + line);
  }

  const int count = texts.empty() ? 0 : texts.rbegin()->first + 1;
  ByteWriter file, area;
  file.I32(count);
  for (int number = 0; number < count; ++number) {
    file.I32(area.Position());
    area.WideText(texts[number], texts[number].size() + 1);
  }
  file.Append(area.Written());
  return file.Written();
}

Bytes Scrambled(std::string_view text, uint8_t key) {
  Bytes bytes(text.begin(), text.end());
  for (uint8_t& byte : bytes) byte ^= key;
  return bytes;
}

std::string WithoutComments(std::string_view source) {
  std::string text;
  for (const std::string& line : SplitLines(source))
    if (!Trim(line).empty() && !line.starts_with('#')) text += line + '\n';
  return text;
}

}  // namespace bake
