/*
 * Helps the launcher with text: letter case, printf into a string, conversion to UTF-8 and reading
 * INI files. Lowered underlies matching in any case, both for prefixes and for the section names
 * and keys that ParseIni stores.
 */
#include "launcher/common/text.h"

#include <algorithm>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace launcher {
namespace {

std::string_view Stripped(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // In a text of blanks alone nothing is found, and npos + 1 wraps to 0, which gives an empty
  // result.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// The length of the UTF-8 sequence at the start of a text; 0 when none is there.
size_t SequenceLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return 1;
  const size_t length = std::countl_one(lead);
  // A stray continuation byte, or a lead that could only begin an overlong or out-of-range
  // sequence, is refused here, as is a sequence the text cuts short.
  if (lead < 0xC2 || lead > 0xF4 || length > text.size()) return 0;
  return std::ranges::all_of(text.substr(1, length - 1), [](char c) { return (c & 0xC0) == 0x80; }) ? length : 0;
}

std::string FromCodePage(unsigned char byte) {
  static constexpr const char* kFrom0x80[] = {"€", "?", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š",
                                              "‹", "Œ", "?", "Ž", "?", "?", "‘", "’", "“", "”", "•",
                                              "–", "—", "˜", "™", "š", "›", "œ", "?", "ž", "Ÿ"};
  if (byte < 0xA0) return kFrom0x80[byte - 0x80];
  // From 0xA0 on, the byte equals its code point and takes two bytes: 0xE9 becomes 0xC3 0xA9.
  return {static_cast<char>(0xC0 | byte >> 6), static_cast<char>(byte & 0xBF)};
}

}  // namespace

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // Only ASCII letters change, so UTF-8 sequences stay whole.
  for (char& c : lowered)
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  return lowered;
}

bool BeginsWith(std::string_view text, std::string_view start) {
  return Lowered(text.substr(0, start.size())) == Lowered(start);
}

std::string Printed(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  char* text = nullptr;
  const int length = vasprintf(&text, format, arguments);
  va_end(arguments);
  if (length < 0) return {};
  // Frees the buffer of vasprintf after the return has copied it.
  const std::unique_ptr<char, void (*)(void*)> owner(text, std::free);
  return text;
}

std::string AsUtf8(std::string_view text) {
  std::string utf8;
  while (!text.empty()) {
    const size_t length = SequenceLength(text);
    // Where no valid sequence begins, a single byte is converted and the scan resumes at the next.
    utf8 += length ? std::string(text.substr(0, length)) : FromCodePage(text[0]);
    text.remove_prefix(std::max<size_t>(length, 1));
  }
  return utf8;
}

std::map<std::string, IniSection> ParseIni(std::string_view text) {
  std::map<std::string, IniSection> sections;
  std::string section;
  while (!text.empty()) {
    // One past the newline, or the end of the text when the last line has none.
    const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    const std::string_view line = Stripped(text.substr(0, end - (text[end - 1] == '\n')));
    text.remove_prefix(end);
    if (line.starts_with('[') && line.ends_with(']'))
      section = Lowered(line.substr(1, line.size() - 2));
    else if (const size_t equals = line.find('='); equals != line.npos && !line.starts_with(';'))
      sections[section][Lowered(Stripped(line.substr(0, equals)))] = Stripped(line.substr(equals + 1));
  }
  return sections;
}

}  // namespace launcher
