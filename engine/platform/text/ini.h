#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text database: one INI file at a time for the whole program. Main thread only.
//
// Headers and keys match as plain, case-sensitive substrings: anywhere in a line, in what looks like a comment, and "x"
// within "pos.x=". So a file must put a short key before any longer key that ends in it. "key =" does not match, and
// an empty value counts as missing.

inline constexpr size_t kMaxIniValueLength = 2047;
inline constexpr size_t kMaxIniLineLength = 255;

// 0 with no section current, or -1. Gives 1 and changes nothing when this path is the one that is loaded already, even
// if the file has changed since. The file is descrambled with the low byte of the key.
int SlIniOpenXor(std::string_view path, int key);
int SlIniOpen(std::string_view path);
// Opens a file that has been read already, whatever is open now.
void SlIniOpenText(std::string_view path, std::string contents);
int SlIniClose();

// Makes a section the current one: 0, or -1 and none is.
int SlIniSection(std::string_view name);

// A value of the current section, without the blanks around it. Valid until the file is closed or replaced.
std::optional<std::string_view> SlIniFindValue(std::string_view key);
// Decimal, or hexadecimal after "0x".
int SlIniGetInt(std::string_view key, int fallback);
float SlIniGetFloat(std::string_view key, float fallback);
// The fallback is cut as well.
std::string SlIniGetString(std::string_view key, std::string_view fallback, size_t maxLength = kMaxIniValueLength);

// After SlIniFirstSection, each SlIniNextSection makes the next section current and gives its name.
void SlIniFirstSection();
std::optional<std::string> SlIniNextSection(size_t maxLength = kMaxIniLineLength);

// The lines of one section. It keeps a copy of them, so other files may be opened while it is read.
struct SLINISECTION {
  std::string text;
  size_t cursor = 0;
};

// While a section is current, this finds none that comes after it.
std::optional<SLINISECTION> SlIniSectionOpen(std::string_view name);
// The next line that is not blank, from its first character up to its newline, so with any carriage return. Empty at
// the end of the section. The view points into the reader.
std::string_view SlIniSectionReadLine(SLINISECTION& reader, size_t maxLength = kMaxIniLineLength);
