#pragma once

#include <string_view>

// Long loads report here, so that the application can keep its loading screen alive.

using SlProgressFunc = int (*)(int percent, std::string_view text);

// Null installs SlProgressLog.
void SlSetProgressFunc(SlProgressFunc function);
// Leaves none installed, as at the start of the program.
void SlClearProgressFunc();

// The installed function's result; -1 when there is none.
int SlProgress(int percent, std::string_view text);
int SlProgressLog(int percent, std::string_view text);
