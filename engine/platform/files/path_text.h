#pragma once

#include <string>
#include <string_view>

// Taking path texts apart. The views point into the argument.

// "Data\Fonts\Arial.abc" gives "Arial".
std::string_view SlGetFileTitle(std::string_view path);
// ... gives "Data\Fonts\Arial".
std::string_view SlStripExt(std::string_view path);
// ... gives "Data\Fonts\"; empty for a bare name.
std::string_view SlGetDirectory(std::string_view path);
// ... gives "Arial.abc".
std::string_view SlGetFileName(std::string_view path);

// The path with this extension in place of its own, if any. Leading dots of the extension are skipped.
[[nodiscard]] std::string SlSetExt(std::string_view path, std::string_view extension);
// From the last dot on, even where that is in a folder's name; empty when there is none but at the very start.
std::string_view SlFindExt(std::string_view path);
