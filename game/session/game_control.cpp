// ENTKVT1GAME: who has the view and the input, and whether time runs.

#include "engine/app/game.h"
#include "engine/entity/ent_tree.h"
#include "engine/platform/timer.h"
#include "engine/world/view/scene_view.h"
#include "game/player/player.h"
#include "game/session/kvt1_game.h"
#include "game/session/stage/camera_director.h"

namespace {

// Decides which entity the scene views look through, which one receives pad and keyboard input,
// and whether the engine timer runs. Camera and input are bound separately, and each binding is
// remembered, so asking again for the entity already bound changes nothing. Pausing acts on the
// engine's one shared timer through its depth count.
void ShowThrough(std::string_view viewName, ENTBASE* camera) {
  if (auto* view = EntFind<ENTSCENEVIEW>(gEngine.root, viewName)) view->entCamera = camera;
}

void SwitchControl(ENTBASE* entity, bool on) {
  if (auto* typical = EntCast<ENTTYPICAL>(entity)) typical->EnableControl(on);
}

void SetPadIndex(ENTBASE* entity, int pad) {
  if (auto* typical = EntCast<ENTTYPICAL>(entity)) typical->gamepadIndex = pad;
}

}  // namespace

void EntSetSceneCamera(ENTBASE* camera) {
  if (!camera) return;
  ShowThrough("Scene", camera);
  SwitchControl(camera, true);
}

void ENTKVT1GAME::BindCamera(ENTBASE* camera) {
  if (!camera || camera == gameCamera) return;
  gameCamera = camera;
  ShowThrough("Scene", camera);
  ShowThrough("TopScreenScene", camera);
}

void ENTKVT1GAME::BindInput(ENTBASE* entity) {
  // The game object has every event anyway, and would pass its control switch to itself for ever.
  if (entity == inputEntity || EntCast<ENTKVT1GAME>(entity)) return;
  // The old holder gives up the pad and its control before the new one gets them, so two entities
  // never share pad 0.
  SetPadIndex(inputEntity, -1);
  SwitchControl(inputEntity, false);
  inputEntity = entity;
  // A null entity still releases the old holder, and the keyboard entity then stays as it was.
  if (!entity) return;
  SetPadIndex(entity, 0);
  SwitchControl(entity, true);
  GameSetKeyboardEntity(entity);
}

void ENTKVT1GAME::BindCameraAndInput(ENTBASE* entity) {
  BindCamera(entity);
  BindInput(entity);
}

void ENTKVT1GAME::BindCameraAndInputByName(std::string_view entityName) {
  BindCameraAndInput(EntFindName(GetRoot(), entityName));
}

void ENTKVT1GAME::EnableControl(bool enable) {
  SwitchControl(inputEntity, enable);
  // Skipped when the player already holds the input, so it is not switched twice.
  if (player.Get() != inputEntity.Get()) SwitchControl(player, enable);
}

void ENTKVT1GAME::PauseGame() { SlTimerPause(*gEngine.timer); }

void ENTKVT1GAME::Resume() { SlTimerResume(*gEngine.timer); }

void ENTKVT1GAME::ForcePause() {
  // Zeroing the depth first drops every outstanding pause, so the new one counts from zero.
  ResumeGame();
  PauseGame();
}

void ENTKVT1GAME::ResumeGame() { gEngine.timer->pauseDepth = 0; }

bool ENTKVT1GAME::IsPaused() const { return gEngine.timer->pauseDepth == 1; }

void ENTKVT1GAME::BeginBusy() { GAME::Instance()->busy = true; }

void ENTKVT1GAME::EndBusy() { GAME::Instance()->busy = false; }

void ENTKVT1GAME::SetState(int newState) { cameras->SetState(newState); }
