/*
 * Runs the game's cameras as a state machine whose state is kept in the game object. SetState runs
 * the exit step of the old state and the enter step of the new one, both from one table, and
 * Update runs the step of the current state. The steps share the tracked projectile and the camera
 * last used to film it, both held as entity references. Time scale, blur and input binding outlast
 * a state unless a step resets them, so a state that changes them relies on its exit step.
 */
#include "game/session/stage/camera_director.h"

#include <algorithm>

#include "engine/app/game.h"
#include "engine/entity/ent_tree.h"
#include "engine/entity/event_senders.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/random.h"
#include "engine/render/kernel/view.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/water_plane.h"
#include "game/player/cameras/arrow_camera.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/cameras/shot_camera.h"
#include "game/player/player.h"
#include "game/session/kvt1_game.h"

// A null step means that the state has nothing to do at that point.
struct CameraDirector::StateSteps {
  void (CameraDirector::*enter)() = nullptr;
  void (CameraDirector::*update)(float dt) = nullptr;
  void (CameraDirector::*exit)() = nullptr;
};

namespace {

// Fractions of normal speed: at 0.3, a real second moves the game on by 0.3 seconds.
constexpr float kArrowTimeScale = 0.3f;
constexpr float kKillTimeScale = 0.4f;
constexpr float kZoomTimeScale = 0.01f;
constexpr float kKillCamSeconds = 3;

// Radians
constexpr float kChaseFov = 0.785385f;
// About 3.5 degrees, against 45 for the chase and 30 for the zoom.
constexpr float kTelephotoFov = 0.0610855f;
constexpr float kZoomedFov = 0.52358997f;

constexpr float kFallBackSpeed = 450;  // metres a second
constexpr float kMaxTrailingDistance = 20;

template <class T = ENTBASE>
T* Find(std::string_view name) {
  return EntFind<T>(gEngine.root, name);
}

void SetTimeScale(float scale) { GAME::Instance()->SetTimeScale(scale); }

// Does nothing if the stage has neither of the two views.
void SetBlur(bool on) {
  ENTSCENEVIEW* view = Find<ENTSCENEVIEW>("Scene");
  if (!view) view = Find<ENTSCENEVIEW>("TopScreenScene");
  if (view) view->postBlur = on;
}

void LookAt(ENTKVT1CAMBASE& camera, ENTBASE* entity, VECTOR3 offset) {
  camera.SetLookAt(entity);
  camera.lookOffsetOn = true;
  camera.lookOffset = offset;
}

void Follow(ENTKVT1CAMBASE& camera, ENTBASE* entity, VECTOR3 offset, float smoothTime) {
  camera.SetTarget(entity);
  camera.followOffsetOn = true;
  camera.followOffset = offset;
  camera.posSpring.smoothTime = smoothTime;
}

// Without a swing from wherever it looked before.
void LookStraightAt(ENTKVT1CAMBASE& camera, ENTBASE& entity) {
  camera.SetLookAt(&entity);
  camera.lookSpring.current = camera.lookSpring.target = entity.CopyPos();
}

}  // namespace

const CameraDirector::StateSteps* CameraDirector::StepsOf(int state) {
  using D = CameraDirector;
  // The rows must stand in the order of the state values, since StepsOf finds a row by its
  // distance from ST_NORMAL.
  static constexpr std::array<StateSteps, kStateSlowZoom> kStates{{
      {},                                                               // ST_NORMAL
      {&D::EnterArrowCam, nullptr, &D::ExitArrowCam},                   // ST_ARROWCAM
      {nullptr, nullptr, &D::ReturnFromProjectile},                     // kStateShotResults
      {&D::EnterKillCam, &D::UpdateKillCam, &D::ReturnFromProjectile},  // kStateKillCam
      {nullptr, &D::UpdateCallForBird, nullptr},                        // ST_CALLFORBIRD
      {&D::EnterSlowZoom, &D::UpdateSlowZoom, &D::ReturnToPlayer},      // kStateSlowZoom
  }};
  return state >= ST_NORMAL && state <= kStateSlowZoom ? &kStates[state - ST_NORMAL] : nullptr;
}

void CameraDirector::SetState(int state) {
  const StateSteps* next = StepsOf(state);
  if (!next) return;
  // The state is a property, so it may hold anything.
  if (const StateSteps* last = StepsOf(game.state); last && last->exit) (this->*last->exit)();
  // Stored between the two steps, so an exit step still sees the old state and an enter step
  // already sees the new one. Entering the same state again runs both: ST_ARROWCAM sets time to 1
  // and then back to 0.3.
  game.state = state;
  if (next->enter) (this->*next->enter)();
}

void CameraDirector::Update(float dt) {
  if (const StateSteps* steps = StepsOf(game.state); steps && steps->update) (this->*steps->update)(dt);
}

void CameraDirector::PostUpdate(float dt) {
  // Runs in whatever state the game is, for each arrow camera and not just the bound one.
  for (ENTKVT1CAMERAARROW& camera : EntInstances<ENTKVT1CAMERAARROW>()) camera.PostUpdate(dt);
}

// An arrow's flight

void CameraDirector::FollowArrow(ENTBASE* arrow) {
  trackedProjectile = arrow;
  SetState(ST_ARROWCAM);
}

void CameraDirector::EnterArrowCam() {
  const bool ride = SlRandInt(2) == 1;
  if (auto* camera = Find<ENTKVT1CAMBASE>(ride ? "CamArrow2" : "CamArrow1")) {
    EntCameraFromSceneView(&game, camera);
    // Kept for StartResultsCam, which may take over this camera's view.
    shotCamera = camera;
    game.gameCamera = camera;
    ride ? RideBehindArrow(*camera) : WatchArrowFromStand(*camera);
    game.BindInput(camera);
  }
  // Outside the branch, so time slows and the blur starts even if the stage lacks the camera.
  // ExitArrowCam undoes both.
  SetTimeScale(kArrowTimeScale);
  SetBlur(true);
}

void CameraDirector::RideBehindArrow(ENTKVT1CAMBASE& camera) {
  LookAt(camera, trackedProjectile, {0, 0, 0.5f});
  camera.lookSpring.smoothTime = 0.05f;
  Follow(camera, trackedProjectile, {0.2f * SlRandSignF(), 0.1f * SlRandSignF(), -1}, 0.05f);
  SteerSpring(camera.fovSpring, kChaseFov, 0.2f);
}

// Only the aim follows the projectile here. The position follows "MainCamera", with a smooth time
// of 0.5 instead of 0.05, and the narrow field of view brings the distant arrow close.
void CameraDirector::WatchArrowFromStand(ENTKVT1CAMBASE& camera) {
  LookAt(camera, trackedProjectile, {0, 0, 1.5f});
  Follow(camera, Find("MainCamera"), {-0.4f, 0.2f * SlRandSignF(), 3}, 0.5f);
  SteerSpring(camera.fovSpring, kTelephotoFov, 0.1f);
}

// Camera and input stay as they are. They go back to the player in ReturnToPlayer, which runs on
// leaving the results, the kill camera or the slow zoom.
void CameraDirector::ExitArrowCam() {
  SetTimeScale(1);
  SetBlur(false);
}

// The step starts from the current offset, not from the last target. In a frame of 1/60 second it
// is 7.5 metres: from 0 the target becomes -7.5, from -15 it stops at -20.
void CameraDirector::AdjustArrowCam() {
  if (auto* camera = Find<ENTKVT1CAMERAARROW>("ArrowCam"))
    camera->offsetZ.target =
        std::max(camera->offsetZ.current - kFallBackSpeed * GameRealFrameTime, -kMaxTrailingDistance);
}

// The state does not change here, so the blur stays on until SetState leaves ST_ARROWCAM.
void CameraDirector::EndShot() {
  game.arrowLost = true;
  trackedProjectile = nullptr;
  GeSendAmmoChanged(0);
  SetTimeScale(1);
}

void CameraDirector::StartResultsCam() {
  auto* camera = Find<ENTKVT1CAMBASE>("ResultsCam");
  if (camera && trackedProjectile) {
    // The water height is taken at the viewer, the other height at the projectile. With water at 2
    // and the projectile at 1.5, the camera looks at nothing and takes over the view of the shot
    // camera; with the projectile at 3 it looks straight at it.
    if (ENTWATERPLANE2::WaterHeightAt(gView.cameraPos) > trackedProjectile->CopyPos().y) {
      camera->SetLookAt(nullptr);
      if (shotCamera) camera->SetFromView(shotCamera->worldMatrix, shotCamera->fovSpring.current);
    } else {
      LookStraightAt(*camera, *trackedProjectile);
    }
    camera->Start();
  }
  // Set even when there was no camera or projectile to show.
  game.arrowHitWorld = true;
  SetTimeScale(1);
}

void CameraDirector::ShowResultsOf(ENTBASE* entity) {
  auto* camera = Find<ENTKVT1CAMBASE>("ResultsCam");
  if (!camera || !entity) return;
  LookStraightAt(*camera, *entity);
  camera->Start();
}

// The other states

void CameraDirector::EnterKillCam() {
  // Set before the camera is looked up, so the state also ends by itself on a stage without
  // "AnimalKillCam".
  killTimer = kKillCamSeconds;
  SetTimeScale(kKillTimeScale);
  auto* camera = Find<ENTKVT1CAMBASE>("AnimalKillCam");
  if (!camera) return;
  game.BindCameraAndInput(camera);
  if (trackedProjectile) {
    LookStraightAt(*camera, *trackedProjectile);
    camera->posSpring.target = trackedProjectile->CopyPos();
  }
  camera->Start();
}

void CameraDirector::UpdateKillCam(float dt) {
  killTimer -= dt;
  // The exit step of this state then gives camera, input and normal time back to the player.
  if (killTimer <= 0) SetState(ST_NORMAL);
}

void CameraDirector::UpdateCallForBird(float) {
  if (SlPadGet(0).pressed & SLPAD_X) SetState(ST_NORMAL);
}

void CameraDirector::EnterSlowZoom() {
  SetTimeScale(kZoomTimeScale);
  game.BindInput(nullptr);
  // Starts from the usual field of view each time, so nothing is left over from an earlier zoom.
  zoomSpring.Reset(kUsualCameraFov);
  SteerSpring(zoomSpring, kZoomedFov, 0.25f);
}

void CameraDirector::UpdateSlowZoom(float) {
  // Runs on GameFrameTime; the dt passed in is ignored. The smoothing happens in this spring, and
  // the camera gets each value as it is.
  zoomSpring.Update(GameFrameTime);
  if (auto* camera = Find<ENTKVT1CAMERA>("MainCamera")) camera->SnapFov(zoomSpring.current);
}

void CameraDirector::ReturnToPlayer() {
  game.BindInput(game.player);
  game.BindCamera(Find("MainCamera"));
  SetTimeScale(1);
}

// The slow zoom uses ReturnToPlayer alone, which leaves the tracked projectile in place.
void CameraDirector::ReturnFromProjectile() {
  ReturnToPlayer();
  trackedProjectile = nullptr;
}
