#pragma once

#include <string>
#include <string_view>

// Helpers for the values of text files. The views point into the argument.

constexpr bool SlIsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool SlStrIsPrefix(std::string_view prefix, std::string_view text) { return text.starts_with(prefix); }

[[nodiscard]] std::string_view SlTrimRight(std::string_view text);
// Takes the next run of characters that are not white space off the front of the text; empty at its end.
std::string_view SlNextToken(std::string_view& text);

// For a number printed with "%f": "1.500000" gives "1.5", and "2.000000" gives "2.0".
[[nodiscard]] std::string_view SlTrimZeros(std::string_view text);
// A float as files hold it: "%f" and SlTrimZeros.
std::string SlFormatFloat(float value);

// Backslash-n becomes a newline, and any other backslash is dropped.
[[nodiscard]] std::string SlUnescapeNewlines(std::string_view text);

// Hexadecimal, with or without "0x", wrapping at 32 bits. What is no digit counts 0; a byte beyond ASCII makes it all
// 0.
int SlParseHex(std::string_view text);

// Why a text file's contents cannot be whole: empty when they can, else which byte is not text ("byte 12 is 0x00"), or
// that the last line has no line end, as in a file cut short. Line ends and tabs are text, and so is every byte from
// 0x80 on, which the system's code page may use.
std::string SlNotTextReason(std::string_view contents);

// Whether the cell, blanks around it aside, is a decimal number: an integer, or one with a fraction and an exponent.
bool SlIsNumberText(std::string_view text, bool integer);
