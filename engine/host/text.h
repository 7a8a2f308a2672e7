#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

// Text helpers. Letter case is ASCII's, and none of them depends on the locale.

constexpr char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerCase(a[i]) != LowerCase(b[i])) return false;
  return true;
}

constexpr bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return EqualsNoCase(text.substr(0, start.size()), start);
}

constexpr bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

// The text without the blanks, tabs and line ends around it.
std::string_view Trim(std::string_view text);

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string FormatV(const char* format, va_list arguments);

// printf into a buffer of N characters that lives on the stack, for texts that are made every frame. A longer text
// is cut.
template <size_t N>
class FixedText {
 public:
  [[gnu::format(printf, 2, 3)]] explicit FixedText(const char* format, ...);
  operator std::string_view() const { return characters; }

 private:
  char characters[N + 1] = {};
};

// The decimal number at the start of a text, after any blanks; 0 when there is none. ParseInt saturates. ParseFloat
// takes a fraction and an exponent, but no hexadecimal, "inf" or "nan", and its result is always finite.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// Each byte as the character of the same number.
std::u16string Widen(std::string_view text);
// The same into the caller's storage, cut to its size; for texts that change while a stage plays.
std::u16string_view WidenInto(std::string_view text, std::span<char16_t> storage);
// Each character as the byte of the same number; '?' where there is none.
std::string Narrow(std::u16string_view text);

// Bytes that are not valid UTF-8 are taken as the characters of the same number.
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

template <size_t N>
FixedText<N>::FixedText(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(characters, sizeof characters, format, arguments);
  va_end(arguments);
}
