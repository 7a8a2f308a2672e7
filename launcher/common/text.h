#pragma once

#include <map>
#include <string>
#include <string_view>

namespace launcher {

std::string Lowered(std::string_view text);
// Whether the text begins with `start`, in any letter case.
bool BeginsWith(std::string_view text, std::string_view start);

// printf into a string. The format may come from a table of translations.
std::string Printed(const char* format, ...);

// Server paths are in code page 1252 unless they are valid UTF-8.
std::string AsUtf8(std::string_view text);

// The values of an INI text by section and key, both in lower case.
using IniSection = std::map<std::string, std::string>;
std::map<std::string, IniSection> ParseIni(std::string_view text);

}  // namespace launcher
