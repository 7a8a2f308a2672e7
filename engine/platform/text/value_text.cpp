/*
 * Trims, splits, converts and checks pieces of text without any shared state, so the functions can
 * be called in any order.
 */
#include "engine/platform/text/value_text.h"

#include <charconv>
#include <cstdint>

#include "engine/host/text.h"

std::string_view SlTrimRight(std::string_view text) {
  while (!text.empty() && SlIsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The text needs a decimal point: without one, "100" would shrink to "1".
std::string_view SlTrimZeros(std::string_view text) {
  while (text.size() > 1 && text.ends_with('0') && !text.ends_with(".0")) text.remove_suffix(1);
  return text;
}

std::string SlFormatFloat(float value) {
  constexpr int kDecimals = 6;
  // The largest float takes a sign, 39 digits, a point and 6 decimals, 47 characters in all, so
  // the conversion fits.
  char digits[64];
  char* end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, kDecimals).ptr;
  return std::string(SlTrimZeros({digits, end}));
}

std::string SlUnescapeNewlines(std::string_view text) {
  std::string plain;
  char previous = 0;
  for (const char c : text) {
    // Only the character just before counts, so two backslashes and an n also give a newline.
    if (c != '\\') plain += previous == '\\' && c == 'n' ? '\n' : c;
    previous = c;
  }
  return plain;
}

int SlParseHex(std::string_view text) {
  // "0x" needs no skipping: both characters count 0.
  uint32_t value = 0;
  for (const char c : text) {
    if (static_cast<uint8_t>(c) >= 0x80) return 0;
    const size_t digit = std::string_view("0123456789abcdef").find(LowerCase(c));
    // A character that is no digit still shifts the value: "1g2" gives 0x102.
    value = value * 16 + (digit == std::string_view::npos ? 0 : static_cast<uint32_t>(digit));
  }
  return static_cast<int>(value);
}

std::string_view SlNextToken(std::string_view& text) {
  while (!text.empty() && SlIsSpace(text.front())) text.remove_prefix(1);
  size_t length = 0;
  while (length < text.size() && !SlIsSpace(text[length])) ++length;
  const std::string_view token = text.substr(0, length);
  text.remove_prefix(length);
  return token;
}

std::string SlNotTextReason(std::string_view contents) {
  for (size_t i = 0; i < contents.size(); ++i) {
    // Unsigned, because a plain char from 0x80 on may be negative and would then pass for a
    // control code.
    const auto byte = static_cast<uint8_t>(contents[i]);
    const bool control = byte < 0x20 || byte == 0x7F;
    if (control && byte != '\t' && byte != '\n' && byte != '\r')
      return Format("byte %zu is 0x%02X, which is not text", i + 1, byte);
  }
  if (!contents.empty() && !contents.ends_with('\n')) return "its last line has no line end, so it was cut short";
  return {};
}

bool SlIsNumberText(std::string_view text, bool integer) {
  text = Trim(text);
  // from_chars accepts no plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  // On an empty text from_chars stops where it starts, which is also the end, so the tests below
  // would call it a number.
  if (text.empty()) return false;
  const char* const end = text.data() + text.size();
  if (integer) {
    int value = 0;
    // The whole text must be used up: "12a" stops at the a and fails.
    return std::from_chars(text.data(), end, value).ptr == end;
  }
  double value = 0;
  return std::from_chars(text.data(), end, value).ptr == end;
}
