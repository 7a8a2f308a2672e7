/*
 * Does the work that weapons share: it loads models and sounds, moves the held pose, times the
 * breath, strays a shot and draws. Start loads the resources that the later steps use.
 * SetPoseTarget only sets goals; AdvancePose moves the springs towards them, and HeldPose and
 * BobShift turn the result into matrices. AimShot and DrawBody read poseMatrix, so it must be
 * current before either is called. AimShot leaves its direction in launchDirection, where
 * DrawAimRay finds it.
 */
#include "game/player/weapons/weapon.h"

#include "engine/entity/entity.h"
#include "engine/entity/hit_test.h"
#include "engine/host/text.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/render/skinned/anim_model.h"
#include "engine/ui/common/font_style.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/pixel_space.h"
#include "game/session/rules/units.h"

namespace {

constexpr float kSkinnedDrawDistance = 2000;
constexpr float kBobRate = 4;  // radians a second
constexpr float kBobSize = 0.01f;
constexpr float kHeldBreathTime = 7;
constexpr float kQuietestBreath = 0.2f;
constexpr float kViewKickMoveTime = 0.01f;
constexpr float kViewKickBackTime = 0.1f;

constexpr uint32_t kGreen = 0xFF00FF00;
constexpr int kAimRayLength = 1000;
constexpr float kFeetPerMetre = 3.28084f;

}  // namespace

// A magnification of 1 leaves the view as it is until a zoom sets another target.
ENTWEAPON1BASE::ENTWEAPON1BASE() { zoomSpring.Reset(1); }
ENTWEAPON1BASE::~ENTWEAPON1BASE() = default;

void ENTWEAPON1BASE::AddPlacement(PropertyList<ENTWEAPON1BASE> props) {
  AddName(props);
  AddDrawLayer(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Bool("active", &Self::active, true);
}

void ENTWEAPON1BASE::AddPoses(PropertyList<ENTWEAPON1BASE> props, const Poses& defaults) {
  const auto addPose = [&](const char* offsetKey, auto offset, const char* rotationKey, auto rotation,
                           const Pose& pose) {
    // All three poses get the same limits: 2 either way for each offset, and a quarter turn either
    // way for each rotation.
    props.Vector3(offsetKey, offset, pose.offset).Range(-2, 2, 0.01f);
    props.Vector3(rotationKey, rotation, pose.rotation).Range(-kHalfPi, kHalfPi, 0.002f);
  };
  addPose("safeOffset", &Self::safeOffset, "safeRot", &Self::safeRot, defaults.safe);
  addPose("aimOffset", &Self::aimOffset, "aimRot", &Self::aimRot, defaults.aim);
  addPose("zoomOffset", &Self::zoomOffset, "zoomRot", &Self::zoomRot, defaults.zoom);
}

void ENTWEAPON1BASE::AddAiming(PropertyList<ENTWEAPON1BASE> props, float defaultPitchBias) {
  props.String("smpBreathe", &Self::breatheSoundFile, kFileNameSize);
  props.Float("aimSlop", &Self::aimSlop, 0.01f);
  props.Float("aimPitchBias", &Self::aimPitchBias, defaultPitchBias);
  props.Float("handling", &Self::handling, 1);
  props.Int("ammoId", &Self::ammoId, -1);
}

void ENTWEAPON1BASE::AddDevelopment(PropertyList<ENTWEAPON1BASE> props) {
  props.Caption("Development:");
  props.Bool("drawAimRay", &Self::drawAimRay);
  props.Bool("drawProjectileRay", &Self::drawProjectileRay);
  props.Bool("perfectAim", &Self::perfectAim);
  props.Bool("forceAim", &Self::forceAim);
  props.Bool("forceZoom", &Self::forceZoom);
}

// Life

int ENTWEAPON1BASE::Start() {
  Super::Start();
  LoadBody();
  LoadSounds();
  font = TEXFONT2::GetOrLoad(gDp.Make("Fonts\\CourierNew9o.abc"));
  mainCamera = EntFind<ENTKVT1CAMERA>(GetRoot(), "MainCamera");
  return 0;
}

void ENTWEAPON1BASE::LoadBody() {
  const ResRef<HYPMODEL2> skin = animFile.empty() ? nullptr : HypModelLoad(gDp.Make(animFile));
  skinnedModel = AnimModelCreate(skin);
  if (skinnedModel) skinnedModel->skinnedDistance = skinnedModel->farDistance = kSkinnedDrawDistance;
  // Has to follow the creation of skinnedModel, which FindBone searches. Without a skinned model
  // the result is -1, and UpdateCollisionBox then goes by modelMatrix alone.
  gunBone = FindBone("GunBone01");
  model = LoadModel(modelFile);
  // A weapon without a static model, such as one with only a skinned model, still gets a box to
  // collide with, of half size 0.5.
  boundingBox = model && model->Root() ? model->Root()->box : BoxSetHalfSize(0.5f);
  UpdateCollisionBox();
}

void ENTWEAPON1BASE::LoadSounds() {
  shotSounds = {LoadSound(shotSoundFiles[0]), LoadSound(shotSoundFiles[1])};
  drySound = LoadSound("Sound\\Weapons\\GunDry1.wav");
  reloadSound = LoadSound(reloadSoundFile);
  chamberSound = LoadSound(chamberSoundFile);
  breatheSound = LoadSound(breatheSoundFile);
  breatheInSound = LoadSound(breatheInSoundFile);
}

ResRef<MDL3EX> ENTWEAPON1BASE::LoadModel(std::string_view file) {
  return file.empty() ? nullptr : Mdl3ExLoad(gDp.Make(file));
}

ResRef<DS2SAMPLE> ENTWEAPON1BASE::LoadSound(std::string_view file) {
  return file.empty() ? nullptr : DS2SAMPLE::CreateFromWav(gDp.Make(file));
}

int ENTWEAPON1BASE::FindBone(std::string_view bone) const { return skinnedModel ? skinnedModel->FindBone(bone) : -1; }

void ENTWEAPON1BASE::OnDestroy() {
  breatheVoice.Stop();
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

ENTBASE* ENTWEAPON1BASE::ShotParent() {
  ENTBASE* const first = EntFindName(GetRoot(), "First");
  return first ? first : this;
}

// Motion

void ENTWEAPON1BASE::SetAimPoint(float x, float y) {
  aimX = FltClamp(x, -1, 1);
  aimY = FltClamp(y, -1, 1);
}

void ENTWEAPON1BASE::SetPoseTarget(VECTOR3 offset, VECTOR3 rotation) {
  offsetSpring.target = offset;
  rotSpring.target = rotation;
}

void ENTWEAPON1BASE::TrackMotion(float dt) {
  if (skinnedModel) skinnedModel->Update(dt);
  // A frame without time would divide by zero below. It keeps the last velocity and position
  // instead.
  if (dt <= 0) return;
  // With no lastPos, on the first frame or after Deactivate, pos is subtracted from itself and the
  // velocity is 0. Otherwise a move of 0.1 m in 0.05 s gives 2 m/s.
  velocity = (pos - lastPos.value_or(pos)) / dt;
  lastPos = pos;
}

void ENTWEAPON1BASE::AdvancePose(float dt) {
  // Cleared first, so that the bob is gone in the very frame in which the player stops or aims.
  // bobClock keeps its value, and the next walk goes on from the same phase.
  bobX = bobY = 0;
  if (bobbing && !IsAimed()) {
    bobClock += dt;
    bobX = std::cos(kBobRate * bobClock) * kBobSize;
    // The absolute value gives two humps for each sideways swing: at 4 radians a second a swing
    // takes about 1.57 s and a hump about 0.79 s.
    bobY = std::abs(std::sin(kBobRate * bobClock)) * kBobSize;
  }
  offsetSpring.Update(dt);
  rotSpring.Update(dt);
  zoomSpring.Update(dt);
  UpdateCollisionBox();
}

// The bone's matrix is applied before modelMatrix, so the box follows the animated gun. A gunBone
// of 0 or more implies a skinnedModel, as FindBone gives -1 without one; LoadBody has to keep the
// two in step.
void ENTWEAPON1BASE::UpdateCollisionBox() {
  collisionBox =
      BoxTransform(boundingBox, gunBone < 0 ? modelMatrix : skinnedModel->GetBoneMatrix(gunBone) * modelMatrix);
}

void ENTWEAPON1BASE::Breathe(bool aiming, float dt) {
  // Each aim can be steadied once: the breath goes when the aim does.
  if (!aiming) {
    breathTimer = kBreathTime;
    steady = steadyLatch = false;
    return;
  }
  breathTimer = std::max(breathTimer - dt, 0.0f);
  // The latch limits this to the frame in which steady turns on; otherwise a held breath would
  // refill the timer and restart the sound in every frame. It comes after the countdown, so the
  // full 7 seconds remain.
  if (steady && !steadyLatch) {
    breathTimer = kHeldBreathTime;
    Ds2Play(kSoundGroup, breatheInSound);
  }
  steadyLatch = steady;
  // The volume rises as the breath runs out: 0.2 with 5 seconds left, 0.6 with 2.5 and 1 with
  // none. The ratio is capped at 1, so after a refill to 7 the breathing stays at its quietest for
  // the first 2 seconds.
  breatheVoice.SetVolume(FltLerp(1, kQuietestBreath, FltSaturate(breathTimer / kBreathTime)));
}

MAT4 ENTWEAPON1BASE::HeldPose() const {
  MAT4 pose = Mat4RotationX(rotSpring.current.x);
  // The sideways bob counts here as radians of yaw and in BobShift as a distance, so the weapon
  // turns a little as it sways.
  Mat4RotateY(pose, rotSpring.current.y + bobX);
  Mat4RotateZ(pose, rotSpring.current.z);
  // Set after the rotations, so that they turn the weapon about its own origin and leave the
  // offset alone.
  pose.SetPosition(offsetSpring.current);
  return pose;
}

MAT4 ENTWEAPON1BASE::BobShift() const { return Mat4Translation({bobX, bobY, 0}); }

// Shooting

VECTOR3 ENTWEAPON1BASE::AimShot() {
  const float spin = perfectAim ? 0 : SlRandFloat(kTwoPi);
  const float tilt = perfectAim ? 0 : SlRandFloat(aimSlop);
  // The tilt must come before the spin, for turning an untilted forward axis about itself changes
  // nothing. Together they point the shot anywhere in a cone: a slop of 0.01 is up to about 1 m at
  // 100 m.
  MAT4 stray = Mat4RotationX(tilt);
  Mat4RotateZ(stray, spin);
  // Applied after the spin, so the bias has the same direction for every shot and isn't spun round
  // with the slop. It stays in force with perfectAim.
  Mat4RotateX(stray, aimPitchBias);
  launchDirection = Vec3TransformDir(stray.Forward(), poseMatrix);
  return launchDirection * projectileSpeed;
}

void ENTWEAPON1BASE::ReportShot() {
  Ds2Play(kSoundGroup, shotSounds[SlRandInt(static_cast<int>(shotSounds.size()))]);
  if (mainCamera) mainCamera->KickShake(recoilMagView, kViewKickMoveTime, kViewKickBackTime);
}

// Drawing

void ENTWEAPON1BASE::DrawBody(float alpha) {
  D3dSetZEnable(true);
  if (skinnedModel) {
    skinnedModel->alpha = alpha;
    // The axis conversion acts in the model's own space, before the pose. The static model below
    // is drawn without it.
    D3dSetWorld(kHypAxisConversion * poseMatrix);
    skinnedModel->Draw();
    return;
  }
  Mdl3SetAlpha(alpha);
  DrawPart(model, poseMatrix);
  // The alpha stays set for whatever model is drawn next, so it has to go back to opaque.
  Mdl3SetAlpha(1);
}

// Always at full detail: the models show some nodes only when they are held up to the eye.
void ENTWEAPON1BASE::DrawPart(const MDL3EX* part, const MAT4& matrix) {
  if (!part) return;
  Mdl3SetLodScale(1);
  D3dSetWorld(matrix);
  part->Draw();
}

void ENTWEAPON1BASE::DrawAimRay(VECTOR3 from) const {
  // The ray's ends are already in world space, and a matrix left from the last model would move
  // them.
  D3dSetWorld(Mat4Identity());
  DevDrawLine(from, launchDirection, kAimRayLength, kGreen);
}

void ENTWEAPON1BASE::DrawDebugInfo() {
  if (!font) return;
  const PixelSpaceScope pixels;
  CXBFont& pen = Styled(*font, {.color = kGreen});
  // Feet per second, not frames: a speed of 900 m/s reads as about 2953.
  pen.DrawTextA(10, 10, FixedText<63>("FPS: %f\n", projectileSpeed * kFeetPerMetre));
  if (!drawAimRay) return;

  std::array<ENTHITREC, 10> room;
  // Measured along GetDirection from pos, whereas DrawAimRay follows launchDirection with its
  // stray.
  const std::span<ENTHITREC> hits = EntHitTestRay(GetRoot(), pos, GetDirection(), room);
  if (hits.empty())
    pen.DrawTextA(160, 10, "RANGE: n/a");
  else
    pen.DrawTextA(160, 10, FixedText<63>("RANGE: %f yards", hits.front().distance * kYardsPerMetre));
}
