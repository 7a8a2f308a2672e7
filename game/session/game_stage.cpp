// ENTKVT1GAME: the stage script, and the start and tear-down of a stage.

#include "engine/app/damaged_installation.h"
#include "engine/app/game.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/script/lua_script.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/ui/menu/menu_stack.h"
#include "engine/world/view/scene_view.h"
#include "game/player/player.h"
#include "game/player/shots/arrow.h"
#include "game/player/shots/bullet.h"
#include "game/session/kvt1_game.h"
#include "game/wildlife/animals/animal.h"

namespace {

// Takes a stage from its script to its end, including the case where the script fails.
// PrepareStage clears what the last stage left, StartStage activates the player and gives it the
// input, and DestroyWorld tears everything down. A flag records that a round is being played from
// the script, and only then does a script error abandon the stage and lead back to the main menu.
constexpr size_t kMaxScriptPathLength = 259;

}  // namespace

void ENTKVT1GAME::SetStageScriptPath(std::string_view file) { stageScriptPath = file.substr(0, kMaxScriptPathLength); }

void ENTKVT1GAME::RunStageScript() { StartStageScript(stageScriptPath); }

void ENTKVT1GAME::PlayStage() {
  // Set before the script runs, so an error in its very first lines already counts as a failed
  // round.
  roundInScript = true;
  RunStageScript();
}

// The script has shown its error already.
void ENTKVT1GAME::AbandonStageOfFailedScript() {
  const LuaScript* const script = stageScript->Get();
  if (roundInScript && script && script->Failed()) AbandonStage(stageScriptPath + ": " + script->ErrorText());
}

void ENTKVT1GAME::StartStageScript(std::string_view file) {
  stageScript->Reset(LbNewScript());
  // Without a file an empty script is started, so there is a script object either way.
  if (file.empty())
    stageScript->Get()->Start();
  else
    stageScript->Get()->RunFile(gEngine.dataPath + std::string(file));
}

void ENTKVT1GAME::PrepareStage() {
  stageRunning = false;
  for (PLAYERSTATE& round : playerStates) round.Reset();
  tables.animals->ResetSpawnCounters();
  ENTANIMAL1::shared.nonAttackingSpecies = 0;
  // A failure shown for the last stage would otherwise block the pending state of the next report.
  if (serverStatus == ServerStatus::kFailed) serverStatus = ServerStatus::kAccepted;
  if (player) player->Deactivate();
}

void ENTKVT1GAME::StartStage() {
  stageRunning = true;
  if (!player) return;
  if (LocalPlayerState().active) {
    // The player is refreshed before it becomes active.
    player->Refresh();
    player->Activate();
    SlPadSetActive(0, true);
  } else {
    player->Deactivate();
  }
  // An inactive player is bound as well.
  BindInput(player);
}

void ENTKVT1GAME::AbandonStage(std::string_view reason) {
  // A string view need not end in a null character, which the log call needs.
  const std::string why(reason);
  SlLog(SLLOG_GENERAL, "** WARNING ** the stage %s cannot be played:\n%s\n", stageScriptPath.c_str(), why.c_str());
  // Cleared so that the same script error does not abandon the stage a second time.
  roundInScript = false;
  EnableControl(false);
  LocalPlayerState().Reset();
  currentDiscipline = kNoDiscipline;
  // The stage may have faded the screen to black, as between two stations.
  if (auto* const fader = EntFind<ENTSCENEVIEW>(GetRoot(), "MasterFader")) fader->fadeAlpha = fader->fadeTarget = 0;
  SlMessageBox("This stage cannot be played, for some of its files are damaged or missing:\n\n" + why +
                   "\n\nNothing of the round has been counted. " + std::string(kDamagedInstallationRepair),
               GAME::Instance()->title);
  while (MenuTop()) MenuPop(false);
  // Pushed once the stack is empty, so no menu of the stage lies beneath it.
  MenuPushOnRoot("MenuMain");
}

void ENTKVT1GAME::DestroyWorld() {
  // Sent first, while the world and its entities still exist for whoever handles it.
  GetRoot()->GameEventPre(GE_WORLDDESTROY);
  RemoveProjectiles();
  GAME::Instance()->ResetWorld();
  if (reticle) reticle->Destroy();
  ForgetBindings();
  tables.animals->ResetSpawnCounters();
}

void ENTKVT1GAME::RemoveProjectiles() {
  // Only arrows that are stuck are removed here, whereas every bullet goes.
  for (ENTKVT1ARROW& arrow : EntInstances<ENTKVT1ARROW>())
    if (arrow.stuck) arrow.Destroy();
  for (ENTKVT1BULLET& bullet : EntInstances<ENTKVT1BULLET>()) bullet.Destroy();
}

void ENTKVT1GAME::ActivatePlayerState(int index) {
  // An index without a state is ignored.
  if (PLAYERSTATE* round = GetPlayerState(index)) round->active = true;
}

void ENTKVT1GAME::DeactivatePlayerState(int index) {
  if (PLAYERSTATE* round = GetPlayerState(index)) round->active = false;
}
