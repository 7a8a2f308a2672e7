/*
 * Turns the player's input into aim, camera movement and weapon control. Input handlers only note
 * what is held and how far the mouse moved; Update, once a frame, feeds that to the weapon and the
 * springs, casts the aim ray, steers and zooms the camera and follows the weapon's state.
 * PostUpdate then brings the player and its weapon to the camera. Update does nothing without a
 * weapon or while the player is inactive. The rest handles reload requests, noises that frighten
 * wildlife, and the sight pins of a bow, which are kept in a file for each login name.
 */
#include "game/player/shooter_player.h"

#include "engine/app/game.h"
#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/entity/picking.h"
#include "engine/host/files.h"
#include "engine/host/paths.h"
#include "engine/host/scan_codes.h"
#include "engine/host/text.h"
#include "engine/platform/convert.h"
#include "engine/platform/files/user_files.h"
#include "engine/platform/input/input_event.h"
#include "engine/platform/input/key_functions.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/render/kernel/device.h"
#include "engine/scene/paths/fear.h"
#include "engine/ui/common/font_style.h"
#include "engine/world/view/scene_view.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/pixel_space.h"
#include "game/player/reticle_cursor.h"
#include "game/player/weapons/bow.h"
#include "game/session/records/settings.h"
#include "game/session/records/user_folder.h"

namespace {

constexpr int kScan1 = 0x02;  // the other digits follow
constexpr int kScanQ = 0x10;
constexpr int kScanE = 0x12;
constexpr int kScanB = 0x30;

// A mouse movement of 100 pixels turns the view by 0.25 radians, before any zoom rate.
constexpr float kPixelsPerRadian = 400;
// The view turns up to 60 degrees to either side.
constexpr float kMaxYaw = 1.04718f;
// Pitch counts downwards, so this is 45 degrees up, and the limit below is 30 degrees down.
constexpr float kMinPitch = -0.785385f;
constexpr float kMaxPitch = 0.52359f;
constexpr float kLookTime = 0.04f;
constexpr float kZoomedLookTime = 0.15f;
constexpr float kUncontrolledLookTime = 0.75f;
constexpr float kStepAsideTime = 0.5f;
constexpr float kAimRayLength = 1000;
constexpr float kFov = 1.0471799f;
// The binoculars show a fifth of the normal angle: 12 degrees in place of 60.
constexpr float kBinocularsFovShare = 0.2f;
constexpr float kPinSpeed = 0.01f;  // metres a second

constexpr int kNoiseFearType = 6;
// The reticle draws nothing for a frame below 0.
constexpr int kBlankFrame = -1;

void CaptureMouse() {
  GAME::Instance()->CenterCursor();
  GAME::Instance()->RequestMouseLock(true);
}

std::string PinFilePath(std::string_view loginName) {
  return SlUserRootPath() + UserFilePath(loginName, "PinSetup.ini");
}

}  // namespace

void ENTSHOOTERPLAYER::RegisterProperties(PropertyList<ENTSHOOTERPLAYER>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("bobbing", &Self::bobbing);
  props.Bool("controlEnabled", &Self::controlEnabled, true);
  props.Command("Reload", &Self::RequestReload);
  // A toggle: the first call holds the trigger down and the next lets it go.
  props.Command("Shoot", [](Self& self) { self.controls.fireKeyHeld = !self.controls.fireKeyHeld; });
  // These two go through SetAutoReload, so that the weapon gets the setting too.
  props.Command("EnableAutoReload", [](Self& self) { self.SetAutoReload(true); });
  props.Command("DisableAutoReload", [](Self& self) { self.SetAutoReload(false); });
  props.Command("EnablePracticeMode", [](Self& self) { self.practiceMode = true; });
  props.Command("DisablePracticeMode", [](Self& self) { self.practiceMode = false; });
  props.Command("ForceSpeedTrapLoad", &Self::LoadSpeedTrap);
  props.Command("ResetSlow", &Self::ResetSlow);
  props.Command("ResetImmediate", &Self::ResetImmediate);
  props.Int("clipOverride", &Self::clipOverride);
  props.Bool("safeWhenEmpty", &Self::safeWhenEmpty);
  props.Int("speedTrapLoad", &Self::speedTrapLoad);
  props.Caption("Gameplay Control");
  props.Float("minBulletCamDist", &Self::minBulletCamDist, 8);
  props.Float("maxBulletCamDist", &Self::maxBulletCamDist, 20);
  props.Float("strafeDist", &Self::strafeDist, 1.2f);
  props.Bool("perfectAim", &Self::perfectAim);
}

// Life

int ENTSHOOTERPLAYER::Init() {
  if (ENTBASE* const bulletCam = EntCreate("Kvt1CamBullet", this)) bulletCam->SetName("BulletCam");
  shotgunReticle.Load(gDp);
  return Super::Init();
}

int ENTSHOOTERPLAYER::Start() {
  // Must come first, as it finds the main camera that is set up below.
  Super::Start();
  CaptureMouse();
  if (ENTKVT1CAMERA* const camera = mainCamera) {
    camera->wobbleFreq = wobblePeriod;
    camera->wobbleMagMin = wobbleMagMin;
    camera->wobbleMagMax = wobbleMagMax;
    camera->wobbleRampTime = wobbleRampTime;
    camera->SetPropFloat("breathFreq", 0);
    camera->SetPropFloat("breathMag", 0);
    camera->Recalc();
  }
  // These two keep their smooth time from here on, while Look sets that of yaw and pitch on each
  // call.
  strafeSpring.SetSmoothTime(kStepAsideTime);
  duckSpring.SetSmoothTime(kStepAsideTime);
  yawTarget = pitchTarget = 0;
  // This class hands the colour over only here, so both the reticle and its colour must be set
  // before Start.
  if (reticle) reticle->SetColor(reticleColor);
  ReadControlStyle();
  return 0;
}

void ENTSHOOTERPLAYER::OnDestroy() {
  // Gives the mouse back even if the player is destroyed while in play.
  GAME::Instance()->RequestMouseLock(false);
  Super::OnDestroy();
}

void ENTSHOOTERPLAYER::Activate() {
  Super::Activate();
  // Without a pad index the weapon is not activated here.
  if (weapon && gamepadIndex >= 0) {
    weapon->Activate();
    weapon->SetFlags(EF_DRAW);
  }
  CaptureMouse();
  controls.zoomKeyHeld = false;
}

// Buttons let go while out of play would otherwise stay held when play resumes.
void ENTSHOOTERPLAYER::Deactivate() {
  Super::Deactivate();
  if (weapon) weapon->Deactivate();
  GAME::Instance()->RequestMouseLock(false);
  BlankReticle();
  LoseKeyboard();
}

void ENTSHOOTERPLAYER::ReadControlStyle() {
  // An index outside the settings' table, such as the -1 of a player without a pad, leaves the
  // style as it was.
  if (settings && IsIndexOf(gamepadIndex, settings->controlStyle))
    padControlStyle = settings->controlStyle[gamepadIndex];
}

// Input and events

int ENTSHOOTERPLAYER::HandleInput(const SLINPUTEVENT& event) {
  // Events that arrive while the player is inactive are not noted, releases included.
  if (playerIndex != 0 || !active) return kInputPassOn;
  switch (event.type) {
    case SLEV_KEYDOWN:
    case SLEV_KEYUP:
      HandleKey(event.value, event.type == SLEV_KEYDOWN);
      break;
    case SLEV_MOUSE0DOWN:
    case SLEV_MOUSE0UP:
      controls.mouseTrigger = event.type == SLEV_MOUSE0DOWN;
      break;
    case SLEV_MOUSE1DOWN:
    case SLEV_MOUSE1UP:
      controls.mouseZoom = event.type == SLEV_MOUSE1DOWN;
      break;
    case SLEV_MOUSEDELTA:
      // Kept until Look has used it and set it back to 0.
      mouseDX = static_cast<float>(event.value);
      mouseDY = static_cast<float>(event.extra);
      break;
    case GFN_FIRE:
    // The code after a function's own is its release.
    case GFN_FIRE + 1:
      controls.fireKeyHeld = event.type == GFN_FIRE;
      break;
    case GFN_ZOOM:
    case GFN_ZOOM + 1:
      controls.zoomKeyHeld = event.type == GFN_ZOOM;
      break;
    case GFN_RELOAD:
      // With a clip override the reload key does nothing, but the "Reload" command still works.
      if (clipOverride == 0) RequestReload();
      break;
  }
  return kInputPassOn;
}

void ENTSHOOTERPLAYER::HandleKey(int scanCode, bool down) {
  switch (scanCode) {
    case kScanSpace:
      if (down) Steady();
      break;
    case kScanTab:
      // Ducking and stepping aside exclude each other: whichever is held first blocks the other. A
      // release is heeded in any case.
      if (!down || controls.strafeInput == 0) controls.duckInput = down;
      break;
    case kScanQ:
    case kScanE:
      // Letting go of either key ends the step to the side.
      if (!down) controls.strafeInput = 0;
      if (down && !controls.duckInput) controls.strafeInput = scanCode == kScanQ ? -1 : 1;
      break;
    case kScanB:
      // The binoculars stay up only while the key is held, and cannot be raised while the weapon
      // is zoomed.
      if (!down) ChangeState(State::kArmed);
      if (down && weapon && !weapon->IsZoomed()) ChangeState(State::kBinoculars);
      break;
    // The key map's "Up", "Down", "Left" and "Right" are the keypad's; the arrow keys do the same.
    case kScanKeypadUp:
    case kScanUp:
      controls.pinUp = down;
      break;
    case kScanKeypadDown:
    case kScanDown:
      controls.pinDown = down;
      break;
    case kScanKeypadLeft:
    case kScanLeft:
      controls.pinLeft = down;
      break;
    case kScanKeypadRight:
    case kScanRight:
      controls.pinRight = down;
      break;
    default:
      // The digits select pins counted from 0: the key 3 has the scan code 4 and gives pin 2.
      if (down && scanCode >= kScan1 && scanCode < kScan1 + SightPins::kCount) SelectPin(scanCode - kScan1);
  }
}

// Puts every held control back to its default, as no release may arrive for it.
void ENTSHOOTERPLAYER::LoseKeyboard() { controls = {}; }

int ENTSHOOTERPLAYER::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_ATTACKERLOCK) attacker = data.Entity();
  if (code == KVT1_ATTACKERRELEASE) attacker = nullptr;
  // The arguments are read only once the code has matched, since what an event carries depends on
  // its code.
  if (code == KVT1_SENSITIVITYCHANGED && data.Args().Int(0) == playerIndex) sensitivity = data.Args().Float(15);
  if (code == KVT1_ARROWRELEASED) BlankReticle();
  return kVisitChildren;
}

// Requests

void ENTSHOOTERPLAYER::RequestReload() {
  if (!weapon) return;
  // The weapon must know the magazine size before the reload is requested.
  weapon->clipOverride = clipOverride;
  weapon->RequestReload();
}

void ENTSHOOTERPLAYER::Steady() {
  if (weapon) weapon->steady = true;
}

// The weapon gets the setting only in this call, so one that is assigned later does not have it
// yet.
void ENTSHOOTERPLAYER::SetAutoReload(bool on) {
  autoReload = on;
  if (!weapon) return;
  weapon->autoReload = on;
  // An empty weapon is filled at once.
  if (on && weapon->GetRoundsLoaded() == 0) weapon->LoadRounds(weapon->clipCapacity);
}

// Called on each update until nothing is left to load. With 10 rounds wanted and 6 in the weapon
// after loading, 4 remain for the next call.
void ENTSHOOTERPLAYER::LoadSpeedTrap() {
  if (!weapon || speedTrapLoad <= 0) return;
  weapon->LoadRounds(speedTrapLoad);
  speedTrapLoad = std::max(speedTrapLoad - weapon->GetRoundsLoaded(), 0);
}

// The side step and the duck end at once, but for yaw and pitch only the targets change, so the
// view glides back through its springs.
void ENTSHOOTERPLAYER::ResetSlow() {
  strafeSpring.Reset(0);
  duckSpring.Reset(0);
  yawTarget = pitchTarget = 0;
}

void ENTSHOOTERPLAYER::ResetImmediate() {
  // The targets go to 0 as well; otherwise Look would send the view back to where it was aimed.
  ResetSlow();
  yawSpring.Reset(0);
  pitchSpring.Reset(0);
}

void ENTSHOOTERPLAYER::CreateNoiseFear(float radius, int type, float duration) {
  // One fear entity serves for all noises of this player, so a new noise moves it and replaces the
  // values of the last.
  if (!noiseFear) noiseFear = EntCreate<ENTFEAR>(this, "Fear");
  if (ENTFEAR* const fear = noiseFear) {
    fear->SetPos(pos);
    fear->SetRadius(radius);
    fear->SetEnabled(type);
    fear->duration = duration;
  }
  // Only this type is announced to the rest of the game, and that even if no fear entity could be
  // made.
  if (type == kNoiseFearType) GetRoot()->GameEventPre(KVT1_PLAYERNOISE, GAMEEVENTARGS().SetInt(0, playerIndex));
}

void ENTSHOOTERPLAYER::SetWeaponFlags(uint32_t mask) {
  if (weapon) weapon->SetFlags(mask);
}

void ENTSHOOTERPLAYER::ClearWeaponFlags(uint32_t mask) {
  if (weapon) weapon->ClearFlags(mask);
}

int ENTSHOOTERPLAYER::GetAmmo() const { return weapon ? weapon->GetRoundsLoaded() : 0; }

int ENTSHOOTERPLAYER::GetClipCapacity() const { return weapon ? weapon->clipCapacity : 0; }

// Every frame

int ENTSHOOTERPLAYER::Update(float dt) {
  ENTWEAPON1BASE* const held = weapon;
  if (!active || !held) return kVisitChildren;
  const EntPin pin(*held);

  LoadSpeedTrap();
  FeedWeapon(*held);
  for (FLTSPRING* spring : {&strafeSpring, &duckSpring, &yawSpring, &pitchSpring}) spring->Update(dt);
  CastAimRay(*held);
  SteerCamera();
  if (reticle) reticle->SetNormalizedPos(aimX, aimY);
  UpdateState(*held);
  ZoomCamera(*held);
  AdjustPins(dt);
  return kVisitChildren;
}

void ENTSHOOTERPLAYER::FeedWeapon(ENTWEAPON1BASE& held) {
  // The sources are added up, so the mouse button and the fire key together give 2.
  held.trigger = controls.mouseTrigger;
  held.zoomInput = controls.mouseZoom;
  // Without a pad index only the mouse buttons reach the weapon: the fire and zoom keys are left
  // out, and the view does not turn.
  if (gamepadIndex >= 0) {
    // Read each frame, so a change in the settings takes effect during play.
    ReadControlStyle();
    const SLPAD& pad = SlPadGet(gamepadIndex);
    held.trigger += pad.rightTrigger + controls.fireKeyHeld;
    held.zoomInput += pad.leftTrigger + controls.zoomKeyHeld;
    // Tests whether a button is down, not whether it was just pressed, so the request is repeated
    // on each frame that it is held.
    if ((pad.digitalNow & (SLPAD_B | SLPAD_X)) && clipOverride == 0) RequestReload();
    if (pad.leftThumb > 0) Steady();
    Look(held);
  }
  held.SetAimPoint(aimX, aimY);
  held.controlEnabled = controlEnabled;
  held.safeWhenEmpty = safeWhenEmpty;
  held.bobbing = bobbing;
}

void ENTSHOOTERPLAYER::Look(const ENTWEAPON1BASE& held) {
  // Without control the targets stay where they are and the view settles on them slowly.
  float smoothTime = kUncontrolledLookTime;
  if (controlEnabled) {
    smoothTime = weaponZoomed ? kZoomedLookTime : kLookTime;
    // While zoomed, the weapon scales the mouse: at a factor of 0.5, 100 pixels turn the view by
    // 0.125 radians.
    const float rate = weaponZoomed ? held.mouseRateFact : 1;
    yawTarget += mouseDX / kPixelsPerRadian * rate;
    pitchTarget += mouseDY / kPixelsPerRadian * rate;
  }
  // Cleared even without control, so that movement made meanwhile does not turn the view later,
  // and one movement is not counted again on the next frame.
  mouseDX = mouseDY = 0;
  // The targets themselves are limited, so pushing on against a limit builds up nothing that must
  // be undone on the way back.
  yawTarget = FltClamp(yawTarget, -kMaxYaw, kMaxYaw);
  pitchTarget = FltClamp(pitchTarget, kMinPitch, kMaxPitch);

  yawSpring.SetSmoothTime(smoothTime);
  pitchSpring.SetSmoothTime(smoothTime);
  yawSpring.SetTarget(yawTarget);
  pitchSpring.SetTarget(pitchTarget);
  strafeSpring.SetTarget(static_cast<float>(controls.strafeInput) * strafeDist);
  duckSpring.SetTarget(controls.duckInput ? -strafeDist : 0);
}

// Works out where the middle of the picture points in the world. The player keeps origin and
// direction for GetAimDirection, and the weapon gets them with a target point 1000 units along the
// ray.
void ENTSHOOTERPLAYER::CastAimRay(ENTWEAPON1BASE& held) {
  const ENTSCENEVIEW* const view = reticle ? reticle->view.Get() : nullptr;
  const auto [width, height] = view ? view->GetViewportSize() : ENTSCENEVIEW::Size{gD3d.renderWidth, gD3d.renderHeight};
  // The aspect must be set before the ray is asked for.
  GameSetPickAspect(static_cast<float>(width), static_cast<float>(height));
  GameScreenToWorldRay(aimX, aimY, aimOrigin, aimDirection);
  held.aimOrigin = aimOrigin;
  held.aimDirection = aimDirection;
  held.aimTarget = aimOrigin + aimDirection * kAimRayLength;
}

void ENTSHOOTERPLAYER::SteerCamera() {
  ENTKVT1CAMERA* const camera = mainCamera;
  if (!camera) return;
  camera->aimYaw = yawSpring.Get();
  camera->aimPitch = pitchSpring.Get();
  // The duck is cut off at 1, so with the usual distance of 1.2 it stops at -1, while a side step
  // uses the full 1.2.
  camera->aimShift = {strafeSpring.Get(), FltClamp(duckSpring.Get(), -1, 1), 0};
}

void ENTSHOOTERPLAYER::ZoomCamera(const ENTWEAPON1BASE& held) {
  // Set before the camera is tested, because Look needs it on the next frame even without a
  // camera.
  weaponZoomed = held.IsZoomed();
  ENTKVT1CAMERA* const camera = mainCamera;
  if (!camera) return;
  // A zoom of 0 or less counts as 1, which also keeps the division below valid.
  const float magnification = held.zoomSpring.Get() > 0 ? held.zoomSpring.Get() : 1;
  const float share = state == State::kBinoculars ? kBinocularsFovShare : 1 / magnification;
  // At a magnification of 4 the angle is a quarter of 60 degrees, so 15. Without control it is the
  // full 60, whatever the weapon does.
  camera->SnapFov(controlEnabled ? share * kFov : kFov);
  weaponZoomed ? camera->WobbleOn() : camera->WobbleOff();
}

void ENTSHOOTERPLAYER::UpdateState(const ENTWEAPON1BASE& held) {
  switch (state) {
    case State::kWaiting:
      // The player waits until control is first given; nothing leads back to this state.
      if (controlEnabled) ChangeState(State::kArmed);
      break;
    case State::kArmed:
      // Reloading is tested first, so it wins if the weapon reports both.
      if (held.IsReloading())
        ChangeState(State::kReloading);
      else if (held.IsFiring())
        ChangeState(State::kFiring);
      break;
    case State::kReloading:
      if (!held.IsReloading()) ChangeState(State::kArmed);
      break;
    case State::kFiring:
      // Firing lasts for one update; if the weapon still fires after that, the state is entered
      // anew from kArmed.
      ChangeState(State::kArmed);
      break;
    case State::kBinoculars:
      if (!controlEnabled) ChangeState(State::kArmed);
      break;
  }
}

// Only the binoculars have anything to do on the way in and out.
void ENTSHOOTERPLAYER::ChangeState(State next) {
  if (state == State::kBinoculars) {
    if (weapon) weapon->Activate();
    GeSendZoomOff();
  }
  state = next;
  if (state == State::kBinoculars) {
    if (weapon) weapon->Deactivate();
    GeSendZoomOn();
  }
}

int ENTSHOOTERPLAYER::PostUpdate(float dt) {
  // Without a camera the player and its weapon stay where they are.
  if (const ENTKVT1CAMERA* const camera = mainCamera) {
    SetPos(camera->pos);
    SetOrientation(camera->GetModelMatrix());
  }
  return kVisitChildren;
}

void ENTSHOOTERPLAYER::SetPos(VECTOR3 position) {
  Super::SetPos(position);
  // The weapon is carried along, here and in SetOrientation, so the two do not drift apart.
  if (weapon) weapon->SetPos(position);
}

void ENTSHOOTERPLAYER::SetOrientation(const MAT4& matrix) {
  Super::SetOrientation(matrix);
  if (weapon) weapon->modelMatrix = matrix;
}

// The reticle

void ENTSHOOTERPLAYER::SetReticleColor(float red, float green, float blue) {
  // Values outside 0 to 1 are clamped. The colour is opaque: (1, 0.5, 0) becomes 0xFFFF7F00.
  const auto channel = [](float value) { return static_cast<uint32_t>(FltSaturate(value) * 255); };
  reticleColor = 0xFF000000 | channel(red) << 16 | channel(green) << 8 | channel(blue);
}

void ENTSHOOTERPLAYER::BlankReticle() {
  if (reticle) reticle->SetFrame(kBlankFrame);
}

int ENTSHOOTERPLAYER::Draw() {
  // A zoomed weapon hides the shotgun reticle, and the practice text with it.
  if (!weapon || !weapon->active || weapon->IsZoomed()) return kVisitChildren;
  // Must live until the end of the method, as everything below is placed in pixels.
  const PixelSpaceScope pixels;
  if (reticle) shotgunReticle.Draw(weapon->projectileType, GetAmmo() > 0, reticle->x, reticle->y);
  if (perfectAim && gDebugFont) Styled(*gDebugFont, {}).DrawTextA(10, 10, "PERFECT AIM MODE");
  return kVisitChildren;
}

// The sight pins

ENTWEAPON1BOW* ENTSHOOTERPLAYER::Bow() const { return EntCast<ENTWEAPON1BOW>(weapon.Get()); }

void ENTSHOOTERPLAYER::SelectPin(int pin) {
  // Selecting the same pin again goes back to moving the whole sight.
  selectedPin = pin == selectedPin ? SightPins::kWholeSight : pin;
  if (ENTWEAPON1BOW* const bow = Bow()) bow->curPin = selectedPin;
}

void ENTSHOOTERPLAYER::AdjustPins(float dt) {
  ENTWEAPON1BOW* const bow = Bow();
  if (!bow) return;
  const float step = kPinSpeed * dt;
  // Opposite keys cancel out. Holding one for half a second moves the pin by 5 millimetres.
  bow->pins.Move(selectedPin, step * static_cast<float>(controls.pinRight - controls.pinLeft),
                 step * static_cast<float>(controls.pinUp - controls.pinDown));
  pinsChanged = true;
}

// Each pair of weapon and sight has a section of its own: items 12 and 3 give "12-3". Both ids
// must be set before pins are loaded or saved.
std::string ENTSHOOTERPLAYER::PinSection() const { return Format("%i-%i", weaponItemId, sightItemId); }

void ENTSHOOTERPLAYER::LoadPinSetup(std::string_view loginName) {
  if (ENTWEAPON1BOW* const bow = Bow()) bow->pins.Load(PinFilePath(loginName), PinSection());
}

void ENTSHOOTERPLAYER::SavePinSetup(std::string_view loginName) {
  const ENTWEAPON1BOW* const bow = Bow();
  if (!bow) return;
  const std::string path = PinFilePath(loginName);
  int error = 0;
  if (bow->pins.Save(path, PinSection(), &error)) {
    // Cleared only once the file is written, so after a failure the pins still count as changed.
    pinsChanged = false;
    return;
  }
  // The player aligned them by hand, and would find them back where they were in the next round.
  const std::string text = Format("Your sight pins could not be saved to %s: %s.", host::ResolvePath(path).c_str(),
                                  host::FileErrorText(error).c_str());
  SlLog(SLLOG_GENERAL, "** WARNING ** %s\n", text.c_str());
  SlMessageBox(text, GAME::Instance() ? GAME::Instance()->title : std::string());
}
