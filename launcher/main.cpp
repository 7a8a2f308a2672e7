#include <cstdio>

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
  for (int i = 1; i < argc; ++i) commandLine.append(argv[i]).append(" ");
  const Settings settings = Settings::FromIni(ReadFile(ProgramFolder() / "Launcher.ini").value_or(""));

  ApplicationWin application;
  WEBUISAMPLE page(application, settings, std::filesystem::current_path(), commandLine);
  application.Run(page);
  return 0;
}
