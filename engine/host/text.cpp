/*
 * Converts text between letter cases, numbers, byte strings and UTF-16. The number parsers share
 * TakeSign and then read as far as the digits go, ignoring what follows. The UTF-8 conversions
 * work one character at a time: TakeUtf8 consumes a sequence from the front of a shrinking view,
 * and AppendUtf8 writes one, while their callers deal with surrogate pairs. Nothing here keeps
 * state between calls.
 */
#include "engine/host/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Drops the blanks and the sign before a number, and tells whether the sign was a minus.
bool TakeSign(std::string_view& text) {
  // A text of blanks alone gives npos, which min turns into the whole size, since remove_prefix
  // must not go past the end.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return negative;
}

// Takes one character from the front of a text that is not empty.
char32_t TakeUtf8(std::string_view& text) {
  // The smallest code that needs each length. It refuses overlong forms: C0 80 decodes to 0, below
  // 0x80, so C0 is taken as a single character.
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  const auto lead = static_cast<unsigned char>(text[0]);
  // ASCII, stray continuation bytes and leads from F8 up get length 1. They are never `valid`
  // below and come out as their own number.
  const size_t length = lead >= 0xF8 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t code = lead & (0x7F >> length);
  size_t taken = 1;
  while (taken < length && taken < text.size() && (text[taken] & 0xC0) == 0x80)
    code = code << 6 | (text[taken++] & 0x3F);
  const bool valid = length > 1 && taken == length && code >= kSmallest[length] && code <= 0x10FFFF;
  // A bad sequence costs only its first byte, so the bytes after it are looked at afresh.
  text.remove_prefix(valid ? length : 1);
  return valid ? code : lead;
}

void AppendUtf8(std::string& text, char32_t code) {
  constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // The number of bytes after the lead. For 0xE9 it is 1: the lead is C0 | 3 = C3, and the next
  // byte is 80 | 29 = A9.
  int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  text += static_cast<char>(kLead[following] | code >> 6 * following);
  while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
}

}  // namespace

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = FormatV(format, arguments);
  va_end(arguments);
  return text;
}

std::string FormatV(const char* format, va_list arguments) {
  // The first vsnprintf uses up the list it is given, so it measures with a copy. A format error
  // gives a negative length, which becomes an empty text.
  va_list measured;
  va_copy(measured, arguments);
  std::string text(std::max(std::vsnprintf(nullptr, 0, format, measured), 0), '\0');
  va_end(measured);
  // The extra one is the string's own terminating zero, which is overwritten with a zero.
  std::vsnprintf(text.data(), text.size() + 1, format, arguments);
  return text;
}

int ParseInt(std::string_view text) {
  using Limits = std::numeric_limits<int>;
  const bool negative = TakeSign(text);
  int64_t size = 0;
  // Stopping once the value exceeds an int keeps the 64-bit sum from overflowing: "99999999999"
  // stops at 9999999999 and is clamped to 2147483647.
  for (size_t i = 0; i < text.size() && IsDigit(text[i]) && size <= Limits::max(); ++i)
    size = size * 10 + (text[i] - '0');
  return static_cast<int>(std::clamp<int64_t>(negative ? -size : size, Limits::min(), Limits::max()));
}

float ParseFloat(std::string_view text) {
  const bool negative = TakeSign(text);
  // from_chars would itself accept "inf", "nan" and another minus, so the number has to begin with
  // a digit or a point.
  if (text.empty() || !(IsDigit(text[0]) || text[0] == '.')) return 0;
  double size = 0;
  std::from_chars(text.data(), text.data() + text.size(), size);
  size = std::min<double>(size, std::numeric_limits<float>::max());
  return static_cast<float>(negative ? -size : size);
}

std::u16string Widen(std::string_view text) {
  std::u16string wide(text.size(), u'\0');
  WidenInto(text, wide);
  return wide;
}

std::u16string_view WidenInto(std::string_view text, std::span<char16_t> storage) {
  const size_t length = std::min(text.size(), storage.size());
  // Plain char may be signed. Without the cast, byte E9 could become FFE9 instead of 00E9.
  for (size_t i = 0; i < length; ++i) storage[i] = static_cast<unsigned char>(text[i]);
  return {storage.data(), length};
}

std::string Narrow(std::u16string_view text) {
  std::string narrow;
  narrow.reserve(text.size());
  for (char16_t c : text) narrow += c <= 0xFF ? static_cast<char>(c) : '?';
  return narrow;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string wide;
  while (!text.empty()) {
    char32_t code = TakeUtf8(text);
    // Codes beyond 16 bits become a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
    if (code >= 0x10000) {
      wide += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      code = 0xDC00 + (code & 0x3FF);
    }
    wide += static_cast<char16_t>(code);
  }
  return wide;
}

std::string ToUtf8(std::u16string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // Only a high surrogate with a low one right after it is joined, and ++i then skips the second
    // half. A lone one is encoded as it stands.
    if ((code & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00)
      code = 0x10000 + ((code & 0x3FF) << 10 | (text[++i] & 0x3FF));
    AppendUtf8(bytes, code);
  }
  return bytes;
}
