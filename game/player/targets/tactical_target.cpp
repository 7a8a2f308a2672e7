/*
 * Raises, slides and lowers a shooting target, tests rays against it and draws the holes that
 * shots leave in it. Start loads its sounds, value image and hole model and sets it standing or
 * fallen. PopUp and PopDown just set spring targets, flags and the timer; Update then moves the
 * springs, runs the countdown or the slide, and ends with Place. Place turns that state into
 * worldMatrix, which the ray test, the holes and Draw read, so they agree on where the target is.
 */
#include "game/player/targets/tactical_target.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/enum_table.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/model/mdl3ex.h"

namespace {

constexpr size_t kNameSize = 32;
constexpr float kRayLength = 10000;

constexpr int kSoundGroup = 10;
constexpr float kFullVolumeDistance = 5;
constexpr float kSilentDistance = 30;

constexpr VECTOR3 kHoleLift = {0, 0, 0.01f};  // off the face
constexpr float kHoleRadius = 0.01f;

constexpr EnumEntry kBehaviorNames[] = {{"BEH_STATIC", BEH_STATIC}, {"BEH_POPUP", BEH_POPUP}, {"BEH_SLIDE", BEH_SLIDE}};
constexpr EnumEntry kDifficultyNames[] = {{"DIF_EASY", DIF_EASY}, {"DIF_MEDIUM", DIF_MEDIUM}, {"DIF_HARD", DIF_HARD}};
constexpr ENUMTABLE kBehaviors = {kBehaviorNames};
constexpr ENUMTABLE kDifficulties = {kDifficultyNames};

ResRef<SHADER1> holeMaterial;

// Decides how RayHitTest measures a hit: by an exact pick if a node is flagged, otherwise by the
// box alone. An MDL3EX with no model inside counts as having no such node.
bool HasCollisionNodes(const MDL3EX& model) {
  return model.model &&
         std::ranges::any_of(model.model->nodes, [](const MDL3NODE& node) { return node.flags & COLLISION; });
}

}  // namespace

ENTTACTICALTARGET::ENTTACTICALTARGET() = default;
ENTTACTICALTARGET::~ENTTACTICALTARGET() = default;

ENTTACTICALTARGET* ENTTACTICALTARGET::FirstInstance() { return EntFirstInstance<Self>(); }

void ENTTACTICALTARGET::RegisterProperties(PropertyList<ENTTACTICALTARGET>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.String("displayName", &Self::displayName, kNameSize);
  AddPlacement(props);

  props.Caption("Construction:");
  props.String("modelFile", &Self::modelFile, kFileNameSize);
  props.Vector3("scale", &Self::scale, {1, 1, 1});
  props.Float("visFactor", &Self::visFactor, 1);
  props.Bool("clsnBox", &Self::clsnBox, true);
  props.Bool("fogEnable", &Self::fogEnable, true);
  props.String("targetValFile", &Self::targetValFile, kFileNameSize);

  props.Caption("Behavior:");
  props.Enum("behavior", &Self::behavior, BEH_STATIC, kBehaviors);
  props.Bool("allowSingleHit", &Self::allowSingleHit, true);
  props.Enum("difficulty", &Self::difficulty, DIF_EASY, kDifficulties);
  props.Float("popUpPeriod", &Self::popUpPeriod, 3);
  props.Bool("autoPopDown", &Self::autoPopDown, true);
  props.Bool("popDownWhenHit", &Self::popDownWhenHit, true);
  props.Float("popDownDelay", &Self::popDownDelay, 0.5f);
  props.Vector3("pivotOffset", &Self::pivotOffset);
  props.Float("pivotTime", &Self::pivotTime, 0.25f);
  props.Float("pivotAngle", &Self::pivotAngle, 1.570796f);
  props.Float("pivotPitch", &Self::pivotPitch);
  props.Vector3("slideDest", &Self::slideDest);
  props.Float("slideSpeed", &Self::slideSpeed, 0.5f);
  props.Bool("reviewMode", &Self::reviewMode);

  props.Caption("Sounds:");
  props.String("popUpSoundFile", PROP_FIELD(popUpSound.file), kFileNameSize);
  props.String("popDownSoundFile", PROP_FIELD(popDownSound.file), kFileNameSize);
  props.String("slideSoundFile", PROP_FIELD(slideSound.file), kFileNameSize);
  props.String("hitSoundFile", PROP_FIELD(hitSound.file), kFileNameSize);

  props.Caption("Accessors and Status:");
  props.Bool("gotHit", &Self::gotHit);
  props.Bool("allowHit", &Self::allowHit);
  props.Bool("NotHit", &Self::notHit, true);
  props.Bool("poppedUp", &Self::poppedUp);

  props.Caption("Commands:");
  AddStartCommand(props);
  props.Command("PopUp", &Self::PopUp);
  props.Command("PopDown", &Self::PopDown);
  props.Command("GotHit", &Self::OnHit);

  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW, EF_PARENTRELATIVE, EF_PASSABLE});
}

void ENTTACTICALTARGET::OnRegisterClass(std::string_view) {
  holeMaterial = SHADER1::Find("ColorUnlit");
  D3dShapesInit();
}

void ENTTACTICALTARGET::OnUnloadClass() {
  D3dShapesFree();
  holeMaterial.Reset();
  // Being static, it outlives the targets and would carry an old point into the next load.
  lastHitPoint = {};
}

int ENTTACTICALTARGET::Start() {
  Super::Start();
  valueImage = targetValFile.empty() ? std::nullopt : ByteMapLoadTga(gDp.Make(targetValFile));
  for (Sound* sound : {&popUpSound, &popDownSound, &slideSound, &hitSound})
    sound->sample = sound->file.empty() ? nullptr : DS2SAMPLE::CreateFromWav(gDp.Make(sound->file));
  holeModel = Mdl3ExLoad(gDp.Make("Models\\BulletHole.md3"));

  popTimer = 0;
  gotHit = false;
  // A static target starts upright and stays so, since Update leaves its springs alone. The other
  // kinds start fallen, at the pivot angles, and wait for PopUp.
  poppedUp = behavior == BEH_STATIC;
  pivotYawSpring.Reset(poppedUp ? 0 : pivotAngle);
  pivotPitchSpring.Reset(poppedUp ? 0 : pivotPitch);
  return Recalc();
}

int ENTTACTICALTARGET::Recalc() {
  pivotYawSpring.smoothTime = pivotPitchSpring.smoothTime = pivotTime;
  slideLength = Vec3Length(slideDest);
  slideDirection = Vec3Normalize(slideDest);
  slideDistance = 0;
  Super::Recalc();
  Place();
  return 1;
}

// A call while the target is already up restarts both the countdown and the slide. With
// popDownWhenHit, a gotHit left from an earlier round is at once a reason to fall again, so it has
// to be cleared before the target is raised.
void ENTTACTICALTARGET::PopUp() {
  popTimer = popUpPeriod;
  pivotYawSpring.target = pivotPitchSpring.target = 0;
  poppedUp = sliding = allowHit = notHit = true;
  slideDistance = 0;
  Play(popUpSound);
}

// Clearing poppedUp keeps the timer from calling this again on the next update. allowHit and
// notHit keep their values, so closing a fallen target to rays is up to the caller.
void ENTTACTICALTARGET::PopDown() {
  pivotYawSpring.target = pivotAngle;
  pivotPitchSpring.target = pivotPitch;
  poppedUp = sliding = false;
  Play(popDownSound);
}

// Puts the short delay in place of whatever is left of popUpPeriod, and a further hit starts the
// delay anew.
void ENTTACTICALTARGET::OnHit() {
  gotHit = true;
  if (popDownWhenHit) popTimer = popDownDelay;
  Play(hitSound);
}

void ENTTACTICALTARGET::Play(const Sound& sound) const {
  Ds2Play3d(kSoundGroup, sound.sample, DS2_ONCE, DS2_VOLMAX, pos, kFullVolumeDistance, kSilentDistance);
}

int ENTTACTICALTARGET::Update(float dt) {
  if (behavior == BEH_POPUP || behavior == BEH_SLIDE) {
    pivotYawSpring.Update(dt);
    pivotPitchSpring.Update(dt);
    behavior == BEH_POPUP ? UpdatePopUp(dt) : UpdateSlide(dt);
  }
  Place();
  return kVisitChildren;
}

// With both reasons to fall, the timer runs twice as fast.
void ENTTACTICALTARGET::UpdatePopUp(float dt) {
  // With popDownDelay at 0.5, a hit target that also has autoPopDown loses 2 * dt an update and
  // falls after about 0.25 seconds. If the first countdown ends in PopDown, poppedUp is false by
  // the second test, so the fall and its sound happen once.
  if (poppedUp && autoPopDown) CountDown(dt);
  if (poppedUp && gotHit && popDownWhenHit) CountDown(dt);
}

void ENTTACTICALTARGET::CountDown(float dt) {
  popTimer -= dt;
  if (popTimer <= 0) PopDown();
}

void ENTTACTICALTARGET::UpdateSlide(float dt) {
  if (reviewMode || !sliding) return;
  slideDistance += dt * slideSpeed;
  // With slideDest at (2, 0, 0) and a speed of 0.5 the slide takes 4 seconds. The distance may
  // pass slideLength by part of the last step. A zero slideDest ends the slide on its first
  // update.
  if (slideDistance >= slideLength) {
    sliding = false;
    if (autoPopDown) PopDown();
  }
  // A hit lowers a sliding target at once, without popDownDelay.
  if (poppedUp && gotHit && popDownWhenHit) PopDown();
}

// The order of the steps matters: first the turn about the pivot, then the slide, then the
// target's own heading, then its position. As the slide is added before yaw, pitch and roll,
// slideDest runs along the target's own axes. Scale affects the model but neither pivotOffset nor
// the slide.
void ENTTACTICALTARGET::Place() {
  const VECTOR3 slide = behavior == BEH_SLIDE ? slideDirection * slideDistance : VECTOR3{};
  localMatrix = Mat4Scaling(scale);
  // Brings the pivot to the origin, where a rotation cannot move it. At scale 1 and with
  // pivotOffset (0, 1, 0), the model point (0, 1, 0) goes to the origin, stays there through both
  // turns and returns to (0, 1, 0).
  localMatrix.SetPosition(-pivotOffset);
  Mat4RotateY(localMatrix, pivotYawSpring.current);
  Mat4RotateX(localMatrix, pivotPitchSpring.current);
  localMatrix.SetPosition(localMatrix.Position() + pivotOffset + slide);
  Mat4RotateY(localMatrix, yaw);
  Mat4RotateX(localMatrix, pitch);
  Mat4RotateZ(localMatrix, roll);
  localMatrix.SetPosition(localMatrix.Position() + pos);

  worldMatrix = localMatrix;
  FollowParent();
  modelMatrix = worldMatrix;
  collisionBox = BoxTransform(boundingBox, worldMatrix);
}

// Returns the distance to the hit, or nothing. The flags and the box are tried first, to spare the
// costlier pick for rays that cannot hit.
std::optional<float> ENTTACTICALTARGET::RayHitTest(VECTOR3 origin, VECTOR3 direction) {
  const RAY3 ray{origin, direction};
  if (!TestFlags(EF_DRAW) || !model || !allowHit || !notHit) return {};
  if (!RayHitsBox(collisionBox, ray, 0, kRayLength)) return {};
  // This distance is to pos, not to the point struck, and lastHitPoint, hitU and hitV keep what an
  // earlier hit left in them.
  if (!HasCollisionNodes(*model)) return Vec3Distance(origin, pos);

  MDL3EXPICK pick;
  pick.start = origin;
  pick.end = ray.At(kRayLength);
  pick.world = worldMatrix;
  if (model->PickUv(pick) == 0) return {};
  lastHitPoint = pick.worldHit;
  hitU = pick.u;
  hitV = pick.v;
  return Vec3Distance(origin, pick.worldHit);
}

void ENTTACTICALTARGET::AddHole(VECTOR3 worldPoint) {
  // In model space a hole made in mid-swing stays at the same spot of the target.
  holes[nextHole] = Vec3TransformPoint(worldPoint, Mat4Inverse(worldMatrix));
  // After slot 9 comes (9 + 1) % 10 = 0, so the eleventh hole overwrites the first while holeCount
  // stays at 10.
  nextHole = (nextHole + 1) % kMaxHoles;
  holeCount = std::min(holeCount + 1, kMaxHoles);
}

// The lift is added before worldMatrix, so it points out of the model's face however the target is
// turned, and it grows with scale.z.
MAT4 ENTTACTICALTARGET::HoleMatrix(int hole) const { return Mat4Translation(holes[hole] + kHoleLift) * worldMatrix; }

int ENTTACTICALTARGET::Draw() {
  if (!ShouldDraw() || !model) return kVisitChildren;
  const bool fogBefore = gRenderState.pipeline.fog.enabled;
  // Has to come before the model, because the depth that the spheres write can hold back only what
  // is drawn later.
  PunchHoles();
  D3dUseDepth(true);
  D3dSetFogEnable(fogEnable);
  SetModelSwitches();
  DrawModelAt(worldMatrix);
  for (int hole = 0; holeModel && hole < holeCount; ++hole) {
    D3dSetWorld(HoleMatrix(hole));
    holeModel->Draw();
  }
  D3dSetFogEnable(fogBefore);
  return kVisitChildren;
}

// Clear spheres write only their depth. The model then leaves them out, and what lies behind it shows through.
void ENTTACTICALTARGET::PunchHoles() const {
  const float radius = kHoleRadius * scale.y;
  MatSlotSetColor(0, 0);
  for (int hole = 0; hole < holeCount; ++hole) {
    // Takes just the position from the hole's matrix, so an unevenly scaled target still gets
    // round spheres. At a scale.y of 2 their radius is 0.02.
    D3dSetWorld(Mat4Scaling({radius, radius, radius}) * Mat4Translation(HoleMatrix(hole).Position()));
    DrawWith(holeMaterial, D3dShapeDrawSphere);
  }
}

void ENTTACTICALTARGET::DrawDevOverlay() {
  constexpr VECTOR3 kTrackSize = {0.1f, 0.1f, 0.1f};
  constexpr uint32_t kAxisColors[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

  // Standing, at the start of its slide.
  const MAT4 frame = Mat4RotationY(yaw) * Mat4RotationX(pitch) * Mat4RotationZ(roll) * Mat4Translation(pos);
  if (model) DrawModelAt(Mat4Scaling(scale) * frame);
  for (int axis = 0; axis < 3; ++axis)
    DevDrawLine(Vec3TransformPoint(pivotOffset, frame), frame.Row(axis), 1, kAxisColors[axis]);
  // The added 0.1 keeps the box from being flat: a slideDest of (2, 0, 0) reaches (2.1, 0.1, 0.1).
  if (behavior == BEH_SLIDE) DevDrawBox({}, slideDest + kTrackSize, &frame);
}
