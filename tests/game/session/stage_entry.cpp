/*
 * Drives a round without a player: session fields are filled in directly, the loading screen is
 * opened, and a loop reads the current screen's name to choose between clicking it away and
 * running a plain frame. EnterStage has to come before PlayRound, which takes the main menu as the
 * round's end and would return true at once there.
 */
#include "tests/game/session/stage_entry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/ui/hud/timer.h"
#include "game/menus/round/game_running.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr float kStepSeconds = 0.02f;
// Bounds PlayRound to about 75,000 turns of 0.02 s; a turn spent on a click counts the same,
// however long the click takes.
constexpr float kLongestRound = 1500;  // seconds

// False for a screen of the game itself.
bool ClickThrough(MenuDriver& game, const std::string& screen) {
  if (screen == "MenuRankUp") {
    game.ClickOn("BtnRankUpContinue");
  } else if (screen == "MenuRoundOver" || screen == "MenuRoundOverLeaderboard") {
    game.WaitUntil([&] { return !game.Session().client.IsReporting(); });
    game.Tap("Enter");
  } else if (screen == "MenuStationOver" || screen == "MenuLoadScript") {
    game.Click(100, 100);
    game.StepSeconds(0.2f);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int DisciplineOf(int category) {
  // A category that is neither archery nor rifle counts as shotgun.
  if (category == kCategoryArchery) return kDisciplineBow;
  return category == kCategoryRifle ? kDisciplineRifle : kDisciplineShotgun;
}

void EnterStage(MenuDriver& game, int guid, int ammo, std::string_view script) {
  ENTKVT1GAME& session = game.Session();
  if (session.playerId <= 0) game.Unseen([&] { game.SignIn(); });
  const auto stages = session.tables.stages->Records();
  const auto stage = std::ranges::find(stages, guid, &StageInfo::guid);
  if (stage == stages.end()) throw std::runtime_error("no stage " + std::to_string(guid));
  session.eventCategory = stage->eventCategory;
  session.currentDiscipline = DisciplineOf(stage->eventCategory);
  session.selectedStage = &*stage;
  session.stageSlot = static_cast<int>(stage - stages.begin());
  // The ammunition follows from the equipped weapon's type, so a weapon and matching ammunition
  // must be equipped by now.
  const WeaponInfo* weapon = session.GetEquippedWeaponInfo(session.GetEquippedWeaponItem()->type);
  session.selectedAmmoItem = session.GetEquippedItem(weapon->ammoType, -1)->id;
  session.LocalPlayerState().ammo = ammo;
  session.SetStageScriptPath(script.empty() ? stage->scriptFile : std::string(script));
  game.Open("MenuLoadScript");
}

int RunningStation(const MenuDriver& game) {
  const MENUGAMERUNNING* screen = game.Session().inGameScreen.Get();
  const HUDTIMER* timer = screen ? screen->GetTimer() : nullptr;
  // A timer that is hidden or has run down to zero counts as stopped, even though the screen still
  // holds a station number.
  if (!timer || !timer->TestFlags(EF_DRAW) || timer->value <= 0) return 0;
  return screen->curStation;
}

bool PlayRound(MenuDriver& game, const std::function<void()>& eachFrame) {
  for (float seconds = 0; seconds < kLongestRound; seconds += kStepSeconds) {
    const std::string screen = game.Screen();
    if (screen == "MenuMain") return true;
    // The screen's name is read afresh after a click, and eachFrame is not called for that turn.
    if (ClickThrough(game, screen)) continue;
    eachFrame();
    game.Step();
  }
  return false;
}
