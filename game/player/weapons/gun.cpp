/*
 * Runs a gun through the states safe, ready, fire, chamber and reload, each with a step on entry
 * and one per update. Update turns the inputs into requests, runs the step of the current state,
 * which may change it, and then moves the springs. Entering fire launches the shot and spends a
 * round; entering chamber throws out the shell; a reload fills roundsLoaded from ammoSupply. An
 * unfired bullet waits at the muzzle for the next shot. Draw takes the pose from the same springs
 * and leaves the body out once a scope has faded it.
 */
#include "game/player/weapons/gun.h"

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/skinned/anim_model.h"
#include "engine/scene/effects/ballistic_object.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/shots/bullet.h"
#include "game/player/shots/shotgun_shot.h"

namespace {

// The cycles of a skinned gun.
constexpr int kNoCycle = -1;
constexpr int kReadyCycle = 0;
constexpr int kFireCycle = 1;
constexpr int kReloadCycle = 2;
constexpr float kCycleBlendTime = 0.1f;
constexpr float kReadyBlendTime = 0.5f;
constexpr float kCycleFrameTime = 1 / 30.0f;

// The gap between the two limits keeps a hovering trigger from firing again: at 0.45 it neither
// fires nor counts as let go.
constexpr float kTriggerPulled = 0.5f;
constexpr float kTriggerLetGo = 0.4f;
constexpr float kZoomThreshold = 0.1f;

constexpr float kPoseTime = 0.1f;
constexpr float kZoomTime = 0.2f;
constexpr float kScopeFadeTime = 0.25f;
constexpr float kHandWorkedPeriod = 0.25f;  // a slower action is heard and seen
constexpr int kDrySoundGroup = 2;
constexpr float kShotLift = 0.01f;

constexpr VECTOR3 kEjectVelocity = {1.5f, 2, 1.4f};
constexpr float kGravity = 9.8f;
constexpr float kShellSpin = 10;
constexpr float kShellFall = 2;
constexpr std::array kShellSoundFiles = {"Sound\\Weapons\\ShellFall1.wav", "Sound\\Weapons\\ShellFall2.wav",
                                         "Sound\\Weapons\\ShellFall3.wav"};

constexpr float kLeastVisibility = 0.01f;
constexpr float kFlashVisibility = 0.5f;
constexpr float kFlashFadePerDraw = 0.5f;
constexpr float kFlashScale = 0.5f;

}  // namespace

void ENTWEAPON1GUN::RegisterProperties(PropertyList<ENTWEAPON1GUN>& props) {
  AddPlacement(props);
  props.Caption("Behavior:");
  props.Bool("controlEnabled", &Self::controlEnabled);
  props.Bool("fullAuto", &Self::fullAuto);
  props.Bool("safeWhenEmpty", &Self::safeWhenEmpty);
  props.Float("postShotPeriod", &Self::postShotPeriod, 0.02f);
  props.Float("chamberPeriod", &Self::chamberPeriod, 0.02f);
  props.Float("reloadPeriod", &Self::reloadPeriod, 1);
  props.Int("clipOverride", &Self::clipOverride);
  props.Caption("Recoil:");
  props.Float("recoilMagZ", &Self::recoilMagZ, 0.5f);
  props.Float("recoilMagYaw", &Self::recoilMagYaw, 0.5f);
  props.Float("recoilMagPitch", &Self::recoilMagPitch, 0.5f);
  props.Float("recoilDecay", &Self::recoilDecay, 0.5f);
  props.Float("recoilMagView", &Self::recoilMagView, 0.02f);
  props.Int("defaultCursor", &Self::defaultCursor, 1);
  props.Caption("Animation:");
  AddPoses(props, {.safe = {{0.175f, -0.18f, 0.3f}, {0.45f, -0.33f, -0.12f}},
                   .aim = {{0.096f, -0.15f, 0.26f}, {0, 0, -0.12f}},
                   .zoom = {{0.01f, -0.112f, 0.26f}, {}}});
  props.Float("zoomFact", &Self::zoomFact, 2.5f);
  AddAiming(props, 0);
  AddDevelopment(props);
  props.Bool("forceSafe", &Self::forceSafe);
}

// Life

int ENTWEAPON1GUN::Init() {
  SetDefaults();
  // Set after SetDefaults, so that these values stand whatever it has put there.
  postShotPeriod = reloadPeriod = 0.5f;
  projectileType = kProjectileBullet;
  offsetSpring.smoothTime = rotSpring.smoothTime = kPoseTime;
  zoomSpring.SetSmoothTime(kZoomTime);
  visibilitySpring.Reset(1);
  visibilitySpring.SetSmoothTime(kScopeFadeTime);
  // Called directly, to give the springs the targets that Snap then jumps to.
  EnterSafe();
  offsetSpring.Snap();
  rotSpring.Snap();
  return Super::Init();
}

int ENTWEAPON1GUN::Start() {
  Super::Start();
  muzzlePoint = model ? model->GetNodePos("Muzzle") : VECTOR3{};
  ejectionPoint = model ? model->GetNodePos("EjectionPort") : VECTOR3{};
  muzzleBone = FindBone("GunBone01 Ponytail1");
  ejectionBone = FindBone("GunBone01 Ponytail2");
  flashModel = LoadModel(mzlFlashModelFile);
  shellModel = LoadModel(shellModelFile);
  for (size_t i = 0; i < shellSounds.size(); ++i) shellSounds[i] = LoadSound(kShellSoundFiles[i]);
  stateTimer = 0;
  // The gun starts empty, so it has to be loaded before it can fire.
  roundsLoaded = 0;
  ChangeState(State::kSafe);
  PrepareBullet();
  return 0;
}

// Takes just the waiting bullet along; a fired one has already left readyBullet.
void ENTWEAPON1GUN::OnDestroy() {
  EntDestroyTree(readyBullet);
  Super::OnDestroy();
}

int ENTWEAPON1GUN::GameEvent(int code, const GameEventData& data) {
  if (code == KVT1_AMMOREFRESH) RequestReload();
  return kVisitChildren;
}

// Asks for a reload with autoReload and a clipOverride of 0, or without autoReload and a
// clipOverride above 0. In the other cases it drops a request that was still pending.
void ENTWEAPON1GUN::RequestReload() { reloadRequest = autoReload ? clipOverride == 0 : clipOverride > 0; }

// Keeps the count between 0 and the supply: 6 asked for with a supply of 4 gives 4.
void ENTWEAPON1GUN::LoadRounds(int count) { roundsLoaded = std::max(std::min(count, ammoSupply), 0); }

// Every frame

int ENTWEAPON1GUN::Update(float dt) {
  if (!active) return kVisitChildren;
  // The state step below may fire or throw out a shell, and both are placed by poseMatrix, so it
  // has to be current by then.
  UpdatePoseMatrix();
  ReadRequests();
  (this->*StepsOf(state).update)(dt);
  shaker.Update(dt);
  TrackMotion(dt);
  AdvancePose(dt);
  Breathe(IsZoomed(), dt);
  visibilitySpring.Update(dt);
  // Replaces a bullet fired earlier in this same update, and tries again on each update if none
  // could be made.
  PrepareBullet();
  if (readyBullet) readyBullet->Place(Muzzle(), AimShot());
  return kVisitChildren;
}

void ENTWEAPON1GUN::ReadRequests() {
  // With safeWhenEmpty an empty gun ignores the trigger and the zoom input, so its dry sound is
  // not heard either.
  const bool able = controlEnabled && !(safeWhenEmpty && roundsLoaded == 0);
  if (!controlEnabled) reloadRequest = false;
  // Stays set until a shot or a dry pull clears it, which is why a gun without fullAuto needs a
  // new pull for each shot.
  if (able && trigger < kTriggerLetGo) triggerReleased = true;
  fireRequest = able && trigger > kTriggerPulled;
  zoomRequest = forceZoom || (able && zoomInput > kZoomThreshold);
  safeRequest = forceSafe || bobbing;
  readyRequest = !bobbing;
}

// The states

const ENTWEAPON1GUN::StateSteps& ENTWEAPON1GUN::StepsOf(State state) {
  // The rows follow the values of State. Rows 0, 1 and 4 have no steps to call, so ChangeState
  // must not be given those states.
  static constexpr std::array<StateSteps, 8> kSteps = {{
      {},
      {},
      {&Self::EnterSafe, &Self::UpdateSafe, kNoCycle, 0},
      {&Self::EnterReady, &Self::UpdateReady, kReadyCycle, 0.1f},
      {},
      {&Self::EnterFire, &Self::UpdateFire, kFireCycle, 0.3f},
      {&Self::EnterChamber, &Self::UpdateChamber, kFireCycle, 0.1f},
      {&Self::EnterReload, &Self::UpdateReload, kReloadCycle, 0.1f},
  }};
  return kSteps[static_cast<size_t>(state)];
}

void ENTWEAPON1GUN::ChangeState(State next) {
  const StateSteps& old = StepsOf(state);
  // Comes before the new state's entry step: fire and chamber share a cycle, and clearing it
  // afterwards would fade out the one just begun.
  if (skinnedModel) skinnedModel->ClearCycle(old.cycle, old.cycleFadeTime);
  state = next;
  (this->*StepsOf(state).enter)();
}

void ENTWEAPON1GUN::ReturnToRequestedState() { ChangeState(readyRequest ? State::kReady : State::kSafe); }

void ENTWEAPON1GUN::EnterSafe() {
  SetPoseTarget(safeOffset, safeRot);
  zoomed = false;
  zoomSpring.SetTarget(1);
  if (scoped) CloseScope();
}

void ENTWEAPON1GUN::UpdateSafe(float dt) {
  // A reload starts from here just while the gun is bobbing. Otherwise the gun becomes ready first
  // and reloads from there.
  if (readyRequest)
    ChangeState(State::kReady);
  else if (reloadRequest)
    ChangeState(State::kReload);
}

void ENTWEAPON1GUN::EnterReady() { PlayCycle(kReadyCycle, kReadyBlendTime); }

void ENTWEAPON1GUN::UpdateReady(float dt) {
  TakeAimPose();
  // The order is a priority. A pulled trigger wins even when TryToFire does nothing, so a reload
  // or a return to safe waits until it eases to 0.5 or below.
  if (fireRequest)
    TryToFire();
  else if (reloadRequest)
    ChangeState(State::kReload);
  else if (safeRequest)
    ChangeState(State::kSafe);
}

void ENTWEAPON1GUN::TryToFire() {
  if (!triggerReleased) return;
  if (roundsLoaded > 0) return ChangeState(State::kFire);
  // Clearing triggerReleased after the sound gives one click for each pull instead of one for each
  // update.
  Ds2Play(kDrySoundGroup, drySound);
  triggerReleased = false;
}

void ENTWEAPON1GUN::EnterFire() {
  ReportShot();
  shaker.Kick3(-recoilMagPitch, recoilMagYaw, recoilDecay);
  Launch();
  // With fullAuto it stays set, so a held trigger fires again as soon as the gun is back in ready.
  if (!fullAuto) triggerReleased = false;
  stateTimer = postShotPeriod;
  PlayCycle(kFireCycle, kCycleBlendTime);
  flashAlpha = 1;
  flashAngle = SlRandFloat(kTwoPi);
}

void ENTWEAPON1GUN::UpdateFire(float dt) {
  TakeAimPose();
  stateTimer -= dt;
  if (stateTimer > 0) return;
  roundsLoaded > 0 ? ChangeState(State::kChamber) : ReturnToRequestedState();
}

void ENTWEAPON1GUN::EnterChamber() {
  stateTimer = PlayTimedCycle(kFireCycle, chamberPeriod);
  // A slow action also lowers the gun to its safe pose. The state's length may come from the
  // animation, but this choice depends on chamberPeriod alone.
  if (chamberPeriod > kHandWorkedPeriod) {
    Ds2Play(kSoundGroup, chamberSound);
    SetPoseTarget(safeOffset, safeRot);
  }
  EjectShell();
}

void ENTWEAPON1GUN::UpdateChamber(float dt) {
  stateTimer -= dt;
  if (stateTimer <= 0) ReturnToRequestedState();
}

void ENTWEAPON1GUN::EnterReload() {
  // Cleared before the early return below, or a gun with nothing to load would go between ready
  // and reload without end.
  reloadRequest = false;
  // The supply counts the loaded rounds too.
  const int spare = ammoSupply - roundsLoaded;
  const int room = (clipOverride > 0 ? clipOverride : clipCapacity) - roundsLoaded;
  // With reloadRepeat this counts rounds: a clip of 5 with 2 loaded and a supply of 10 gives
  // min(3, 8) = 3. Without it, it counts passes: one, or none when nothing is spare.
  roundsToLoad = std::min(reloadRepeat ? room : 1, spare);
  if (roundsToLoad <= 0) return;

  SetPoseTarget(safeOffset, safeRot);
  stateTimer = PlayTimedCycle(kReloadCycle, reloadPeriod);
  Ds2Play(kSoundGroup, reloadSound);
  GeSendReloadStarted(gamepadIndex, reloadPeriod);
  if (scoped) CloseScope();
}

void ENTWEAPON1GUN::UpdateReload(float dt) {
  if (roundsToLoad > 0) {
    stateTimer -= dt;
    if (stateTimer > 0) return;
    // A repeating reload takes the example above from 2 to 3, 4 and 5, one round a pass. The other
    // kind asks for the whole clip at once. LoadRounds holds both to the supply.
    LoadRounds(reloadRepeat ? roundsLoaded + 1 : clipCapacity);
    --roundsToLoad;
    // The animation may have timed the first pass; the later ones take reloadPeriod.
    stateTimer = reloadPeriod;
    // A repeating reload sounds at the start of each round, the other kind at its start and again
    // at its end.
    if (roundsToLoad > 0 || !reloadRepeat) Ds2Play(kSoundGroup, reloadSound);
  }
  if (roundsToLoad <= 0) ChangeState(State::kReady);
}

// Aiming

void ENTWEAPON1GUN::TakeAimPose() {
  // zoomed remembers the last choice, so the scope events go out when it changes and not on each
  // update.
  if (zoomRequest && !zoomed) {
    zoomed = true;
    if (scoped) {
      GeSendScopeOn();
      visibilitySpring.SetTarget(0);
    }
  } else if (zoomed && (!zoomRequest || reloadRequest)) {
    zoomed = false;
    CloseScope();
  }
  SetPoseTarget(zoomed ? zoomOffset : aimOffset, zoomed ? zoomRot : aimRot);
  zoomSpring.SetTarget(zoomed ? zoomFact : 1);
  if (mainCamera) zoomed ? mainCamera->WobbleOn() : mainCamera->WobbleOff();
}

void ENTWEAPON1GUN::CloseScope() {
  GeSendScopeOff();
  visibilitySpring.SetTarget(1);
}

// One spring value drives the shift along z, the pitch and the yaw, each by its own factor. The
// shift is applied before the held pose, so it runs along the gun's own axis; the turns come after
// it.
void ENTWEAPON1GUN::UpdatePoseMatrix() {
  const float kick = shaker.pitchSpring.Get();
  MAT4 pose = Mat4Translation({0, 0, recoilMagZ * kick}) * HeldPose();
  Mat4RotateX(pose, recoilMagPitch * kick);
  Mat4RotateY(pose, recoilMagYaw * kick);
  poseMatrix = pose * BobShift() * modelMatrix;
}

VECTOR3 ENTWEAPON1GUN::Locate(int bone, VECTOR3 point) const {
  // A bone below 0 selects the fixed point. Any other index reads skinnedModel without a test, so
  // it must belong to a loaded skinned model.
  return Vec3TransformPoint(bone < 0 ? point : skinnedModel->GetBonePos(bone), poseMatrix);
}

void ENTWEAPON1GUN::PlayCycle(int cycle, float blendTime) {
  if (skinnedModel) skinnedModel->BlendCycle(cycle, 1, blendTime);
}

float ENTWEAPON1GUN::PlayTimedCycle(int cycle, float periodWithout) {
  PlayCycle(cycle, kCycleBlendTime);
  // A cycle of 1 second gives about 0.967: the state ends one frame, at 30 a second, before its
  // animation does.
  return skinnedModel ? skinnedModel->Model().GetAnimDuration(cycle) - kCycleFrameTime : periodWithout;
}

// What leaves the gun

void ENTWEAPON1GUN::Launch() {
  // With kProjectileNone nothing flies, but the events below still go out and a round is spent.
  if (projectileType == kProjectileShot)
    LaunchShot();
  else if (projectileType != kProjectileNone)
    LaunchBullet();
  GeSendShotFired(PlayerId);
  GeSendAmmoChanged(PlayerId);
  --roundsLoaded;
  if (roundsLoaded <= 0 && autoReload && clipOverride == 0) RequestReload();
}

// Whoever clears the range of bullets takes the ready one too.
void ENTWEAPON1GUN::PrepareBullet() {
  if (readyBullet) return;
  readyBullet = EntCreate<ENTKVT1BULLET>(ShotParent());
  if (!readyBullet) return;
  readyBullet->playerId = PlayerId;
  readyBullet->Start();
}

void ENTWEAPON1GUN::LaunchBullet() {
  // The waiting bullet may have been removed since the last update, so one is made here if need
  // be.
  PrepareBullet();
  // The gun lets go of the bullet here, so it no longer moves it with the muzzle or destroys it
  // with itself.
  ENTKVT1BULLET* const bullet = std::exchange(readyBullet, nullptr);
  if (!bullet) return;
  // Adding the gun's own velocity lets a shot from a moving gun keep that motion.
  bullet->Place(Muzzle(), AimShot() + velocity);
  bullet->isFired = true;
}

void ENTWEAPON1GUN::LaunchShot() {
  GeSendShotNoise(PlayerId, pos);
  ENTSHOTGUNSHOT1* const shot = EntCreate<ENTSHOTGUNSHOT1>(ShotParent());
  if (!shot) return;
  shot->pos = Muzzle() + kUp * kShotLift;
  shot->velocity = AimShot() + velocity;
  shot->PlayerId = PlayerId;
  shot->damageNear = damageNear;
  shot->damageMid = damageMid;
  shot->damageFar = damageFar;
  shot->initRadius = initRadius;
  shot->spreadRate = spreadRate;
  shot->Start();
}

void ENTWEAPON1GUN::EjectShell() {
  if (!TestFlags(EF_DRAW) || !shellModel) return;
  ENTBALLISTICOBJECT* const shell = EntCreate<ENTBALLISTICOBJECT>(this, "shell");
  if (!shell) return;
  // Just the direction of kEjectVelocity counts, as the length is set anew. At a length of 2 it
  // becomes about (1.05, 1.40, 0.98).
  const VECTOR3 flick = Vec3SetLengthFast(kEjectVelocity, SlRandFloatRange(1.8f, 2.2f));
  shell->modelFile = shellModelFile;
  shell->pos = Locate(ejectionBone, ejectionPoint);
  shell->linearVel = Vec3TransformDir(flick, poseMatrix) + velocity;
  shell->accel = kDown * kGravity;
  shell->orientation = Mat4FromAxes(poseMatrix.Right(), poseMatrix.Up(), poseMatrix.Forward());
  shell->spin = {SlRandFloatRange(-kShellSpin, kShellSpin), SlRandFloatRange(-kShellSpin, kShellSpin), 0};
  // Measured from the gun and not from the ground: with the gun at a height of 1.5, minY is -0.5.
  shell->minY = pos.y - kShellFall;
  shell->landSound = shellSounds[SlRandInt(static_cast<int>(shellSounds.size()))];
  shell->SetFlags(EF_PASSABLE);
  shell->Start();
}

// Drawing

int ENTWEAPON1GUN::Draw() {
  if (!ShouldDraw() || !active) return kVisitChildren;
  // Update moved the springs after it had worked out the matrix, so the pose is taken again here.
  UpdatePoseMatrix();
  if (visibilitySpring.Get() > kLeastVisibility) DrawBody(visibilitySpring.Get());
  DrawMuzzleFlash();
  if (drawAimRay) DrawAimRay(Muzzle());
  if (drawProjectileRay && readyBullet) readyBullet->DrawDev();
  DrawDebugInfo();
  return kVisitChildren;
}

void ENTWEAPON1GUN::DrawMuzzleFlash() {
  if (flashAlpha <= 0) return;
  // The flash is counted in draws, not in seconds. From 1 it goes to 0.5 and then 0, showing both
  // times, and the third draw returns above. It runs down even while a scope hides it.
  flashAlpha -= kFlashFadePerDraw;
  if (visibilitySpring.Get() < kFlashVisibility) return;
  MAT4 matrix = Mat4Scaling({kFlashScale, kFlashScale, kFlashScale}) * Mat4RotationZ(flashAngle) * poseMatrix;
  // Replaces the position that came with poseMatrix, so the flash is scaled and turned about its
  // own centre and then set at the muzzle.
  matrix.SetPosition(Muzzle());
  DrawPart(flashModel, matrix);
  SlDebugString("Flash\n");
}
