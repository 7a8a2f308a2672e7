/*
 * Answers questions about the program's folders, the desktop and the game window through the host
 * layer. Its only state is a pointer to the window, set by SlSystemStart and cleared by
 * SlSystemStop.
 */
#include "engine/platform/system.h"

#include "engine/host/files.h"
#include "engine/host/message_box.h"
#include "engine/host/paths.h"
#include "engine/host/window.h"

namespace {

// The window is not owned, so it must live until SlSystemStop.
host::Window* gameWindow = nullptr;

}  // namespace

void SlSystemStart(host::Window& window) { gameWindow = &window; }

void SlSystemStop() { gameWindow = nullptr; }

std::string SlGetExeDir() { return host::ProgramFolder() + '\\'; }

std::string SlExeDirFile(std::string_view name) { return SlGetExeDir().append(name); }

std::string SlMakeUserDir(std::string_view name, std::string_view fallback) {
  const std::string documents = host::DocumentsFolder();
  // The name Game under D:\Docs gives D:\Docs\Game, and the return adds the closing backslash.
  const std::string folder = documents.empty() ? SlExeDirFile(fallback) : (documents + '\\').append(name);
  host::MakeFolders(folder);
  return folder + '\\';
}

host::Size SlGetDesktopSize() {
  if (gameWindow && gameWindow->IsImaginary()) return gameWindow->ClientSize();
  const std::vector<host::Display> displays = host::Displays();
  // With no display the size is a default one, so callers must allow for that.
  return displays.empty() ? host::Size{} : displays.front().desktop;
}

int SlMessageBox(std::string_view text, std::string_view caption) {
  host::ShowMessageBox(text, caption);
  return 1;
}

void SlHideCursor() {
  if (gameWindow) gameWindow->SetCursorVisible(false);
}
