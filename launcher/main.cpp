/*
 * Checks for a display, gathers the command line, the settings beside the program and the starting
 * folder, and runs the page until the loop ends.
 */
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "launcher/host/application_win.h"
#include "launcher/host/system.h"
#include "launcher/page/web_ui.h"

int main(int argc, char** argv) {
  using namespace launcher;

  if (!ApplicationWin::Load()) {
    std::fputs("The launcher needs a display.\n", stderr);
    return -1;
  }
  std::string commandLine;
  // Each argument gets a space after it, so one that contains spaces looks like several.
  for (int i = 1; i < argc; ++i) commandLine.append(argv[i]).append(" ");
  const Settings settings = Settings::FromIni(ReadFile(ProgramFolder() / "Launcher.ini").value_or(""));

  // A terminal may stand in a folder that has since been removed.
  std::error_code gone;
  const Path folder = std::filesystem::current_path(gone);
  if (gone) {
    std::fprintf(stderr, "The launcher cannot find the folder that it was started in: %s.\n", gone.message().c_str());
    return 1;
  }

  // Declared before the page, which uses it, and so destroyed after it.
  ApplicationWin application;
  WEBUISAMPLE page(application, settings, folder, commandLine);
  application.Run(page);
  return 0;
}
