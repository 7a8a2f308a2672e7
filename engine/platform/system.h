#pragma once

#include <string>
#include <string_view>

#include "engine/host/display.h"

namespace host {
class Window;
}

// The process and its surroundings. Folders end with a backslash.

// Tells the platform which window is the game's, until SlSystemStop.
void SlSystemStart(host::Window& window);
void SlSystemStop();

std::string SlGetExeDir();
std::string SlExeDirFile(std::string_view name);

// The folder `name` in the user's documents, or `fallback` beside the program when there are none. It is created; if
// that fails, so does what the caller does with it next.
std::string SlMakeUserDir(std::string_view name, std::string_view fallback);

// Of the first monitor. With an imaginary window, that window's size.
host::Size SlGetDesktopSize();

// Returns once the box is dismissed, with 1 for its OK button.
int SlMessageBox(std::string_view text, std::string_view caption);

void SlHideCursor();
