#pragma once

#include <string>
#include <string_view>

// Folders end with a backslash.

// The program's folder, and a file in it.
std::string SlGetExeDir();
std::string SlExeDirFile(std::string_view name);

// Creates and gives the folder `name` in the user's documents or, when those are unknown, `fallback` beside the
// program.
std::string SlMakeUserDir(std::string_view name, std::string_view fallback);
