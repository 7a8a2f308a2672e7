/*
 * Logs the problems as one list, shows them to the player and then asks the game to quit; an empty
 * list does nothing.
 */
#include "game/session/damaged_data.h"

#include "engine/app/game.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace {

constexpr int kDamagedDataExit = 1;

}  // namespace

void EndForDamagedData(const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string list;
  for (const std::string& problem : problems) list += problem + "\n";
  SlLog(SLLOG_GENERAL, "** ERROR ** the game cannot go on, for its files are damaged:\n%s", list.c_str());
  GAME* const game = GAME::Instance();
  SlMessageBox("Some of the game's files are damaged or missing, so it cannot go on:\n\n" + list +
                   "\nPlease install the game again.",
               game ? game->title : std::string());
  // Without a GAME there is no frame loop to stop, so the log and the message are all that
  // happens.
  if (!game) return;
  game->exitCode = kDamagedDataExit;
  game->quitRequested = true;
}
