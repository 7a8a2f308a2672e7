/*
 * Reports damaged files to the log and in a message box, then asks the game to quit with an exit
 * code. The flag on the game object is set after the first box, and later calls stop at it once
 * they have logged.
 */
#include "engine/app/damaged_installation.h"

#include "engine/app/game.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace {

constexpr int kDamagedInstallationExit = 1;

std::string Lines(const std::vector<std::string>& problems) {
  std::string lines;
  for (const std::string& problem : problems) lines += problem + "\n";
  return lines;
}

}  // namespace

std::string DamagedInstallationText(const std::vector<std::string>& problems) {
  return "Some of the game's files are damaged or missing, so it cannot go on:\n\n" + Lines(problems) + "\n" +
         std::string(kDamagedInstallationRepair);
}

void EndForDamagedInstallation(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  SlLog(SLLOG_GENERAL, "** ERROR ** the game cannot go on, for its files are damaged:\n%s", Lines(problems).c_str());
  GAME* const game = GAME::Instance();
  if (game && game->endsForDamagedFiles) return;
  // There may be no game object yet; the box still comes then, with an empty title.
  SlMessageBox(DamagedInstallationText(problems), game ? game->title : std::string());
  if (!game) return;
  game->endsForDamagedFiles = true;
  game->exitCode = kDamagedInstallationExit;
  game->quitRequested = true;
}
