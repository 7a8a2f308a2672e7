/*
 * Moves the main camera along a chain of waypoints and composes its view from path, aim and
 * effects. Update steps the head, speed and effect springs, lets Travel find the eye and the look
 * point, and ends with ComposeView, whose world matrix GetView inverts. SetWaypoint is the one
 * place where a new segment is laid, and it renews the speed according to speedMode. Reaching a
 * waypoint notifies listeners, which may redirect the camera in the middle of the update.
 */
#include "game/player/cameras/main_camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/platform/head_tracking.h"
#include "engine/platform/input/input_event.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "engine/scene/cameras/pick_view.h"

namespace {

constexpr size_t kNameSize = 32;
constexpr int kCommaKey = 51;
constexpr int kPeriodKey = 52;

// Smooth times.
constexpr float kOffsetTime = 0.2f;
constexpr float kHeadTime = 0.075f;
constexpr float kSpeedChangeTime = 0.25f;
constexpr float kPathEndTime = 0.2f;

constexpr float kGlanceAhead = 0.01f;  // of the segment

// Tries the wanted branch, then link 0, then the waypoint itself. The result is a reference, so
// the end of a chain shows as a waypoint that succeeds itself.
ENTCAMERAWAYPOINT2& Successor(ENTCAMERAWAYPOINT2& waypoint, int branch) {
  if (ENTCAMERAWAYPOINT2* chosen = waypoint.NextLink(branch)) return *chosen;
  return waypoint.NextLink(0) ? *waypoint.NextLink(0) : waypoint;
}

ENTCAMERAWAYPOINT2& Predecessor(ENTCAMERAWAYPOINT2& waypoint) {
  return waypoint.PrevLink(0) ? *waypoint.PrevLink(0) : waypoint;
}

// Cuts towards zero, so slight jitter such as 0.008 or -0.008 becomes exactly 0, which TrackHead
// compares against.
float CutToHundredths(float value) { return std::trunc(value * 100) / 100; }

}  // namespace

void ENTKVT1CAMERA::RegisterProperties(PropertyList<ENTKVT1CAMERA>& props) {
  AddName(props);
  props.Vector3("pos", &Self::pos);
  props.Float("speed", &Self::speed, 10).Range(0, 1000);
  props.Bool("entRelative", &Self::entRelative);
  props.String("targetName", &Self::targetName, kNameSize);
  props.Int("branch", &Self::branch).Range(0, 100);
  props.String("initWaypoint", &Self::initWaypoint, kNameSize);
  props.Command("Next Wpt", &Self::NextWaypoint);
  props.Command("Prev Wpt", &Self::PrevWaypoint);
  props.Bool("alwaysDrawDev", &Self::alwaysDrawDev);

  props.Caption("Effects:");
  props.Bool("bobEnable", &Self::bobEnable);
  props.Float("bobRate", &Self::bobRate, 4.1f).Range(-10, 10, 0.1f);
  props.Float("bobPitchMag", &Self::bobPitchMag, 0.02f).Range(0, 2, 0.001f);
  props.Float("bobRollMag", &Self::bobRollMag, 0.02f).Range(0, 2, 0.001f);
  props.Bool("canWobble", &Self::canWobble);
  props.Float("wobbleFreq", &Self::wobbleFreq, 0.15f).Range(0.001f, 1, 0.01f);
  props.Float("wobbleMagMin", &Self::wobbleMagMin).Range(0, 1, 0.01f);
  props.Float("wobbleMagMax", &Self::wobbleMagMax, 0.2f).Range(0, 1, 0.01f);
  props.Float("wobbleRampTime", &Self::wobbleRampTime, 1).Range(0, 1, 0.01f);
  props.Float("breathFreq", &Self::breathFreq, 0.5f).Range(0.001f, 1, 0.01f);
  props.Float("breathMag", &Self::breathMag, 0.05f).Range(0, 1, 0.01f);
  props.Vector3("posOffset.target", PROP_FIELD(posOffset.target));
  props.Float("posOffset.time", PROP_FIELD(posOffset.smoothTime), 1);
  props.Float("cursorTiltFact", &Self::cursorTiltFact, 0.05f);
  props.Float("cursorPanFact", &Self::cursorPanFact, 0.05f);
  props.Float("yaw", &Self::yaw);
  props.Float("pitch", &Self::pitch);
  props.Entity("entCurWaypoint", &Self::entCurWaypoint).Flags(0);
  props.Entity("entPrevWaypoint", &Self::entPrevWaypoint).Flags(0);

  props.Caption("Head Tracking:");
  props.Bool("HeadTrackEnable", &Self::headTrackEnable);
  props.Float("HeadXTransFact", &Self::headXTransFact, 3);
  props.Float("HeadYTransFact", &Self::headYTransFact, 3);
  props.Float("HeadXRotFact", &Self::headXRotFact, -1);
  props.Float("HeadYRotFact", &Self::headYRotFact, 1);
}

int ENTKVT1CAMERA::Init() {
  Super::Init();
  SetDefaults();
  ClearFlags(EF_PICKUPABLE);
  // These smooth times are set after SetDefaults so that it cannot replace them.
  posOffset.smoothTime = kOffsetTime;
  head.smoothTime = kHeadTime;
  return 0;
}

int ENTKVT1CAMERA::Start() {
  Super::Start();
  StartFov(fovSpring);
  Recalc();
  return 0;
}

int ENTKVT1CAMERA::Recalc() {
  // The wobble works on its own copies, so a change to these properties takes effect at the next
  // Recalc.
  wobble.period = wobbleFreq;
  wobble.magMin = wobbleMagMin;
  wobble.magMax = wobbleMagMax;
  wobble.rampTime = wobbleRampTime;
  collisionBox = BoxTransform(boundingBox, worldMatrix);
  if (entRelative) target = EntFindName(GetRoot(), targetName);
  return 0;
}

void ENTKVT1CAMERA::SetTarget(const ENTBASE& entity) {
  // The target is kept by name and looked up again in each Recalc, so the entity needs a name that
  // no other shares.
  targetName = entity.GetName();
  entRelative = true;
  Recalc();
}

int ENTKVT1CAMERA::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_KEYDOWN && event.value == kCommaKey) PrevWaypoint();
  if (event.type == SLEV_KEYDOWN && event.value == kPeriodKey) NextWaypoint();
  return kInputPassOn;
}

int ENTKVT1CAMERA::Update(float dt) {
  prevPos = pos;
  TrackHead(dt);
  // Done on the first update rather than in Start. A jump made before then marks the path as
  // started, and initWaypoint is not used.
  if (!pathStarted) StartPath();
  speedSpring.Update(dt);
  UpdateEffects(dt);
  // Read before ComposeView, so yaw and pitch describe the view of the previous update.
  yaw = Mat4GetHeading(worldMatrix);
  pitch = Mat4GetPitch(worldMatrix);
  if (entCurWaypoint) Travel(dt);
  ComposeView();
  // Points straight at the next waypoint, unlike GetTravelDirection, which follows the curve.
  if (entCurWaypoint) travelDirection = Vec3Normalize(entCurWaypoint->pos - pos);
  return kVisitChildren;
}

int ENTKVT1CAMERA::Draw() {
  if (!alwaysDrawDev) return kVisitChildren;
  if (entCurWaypoint) entCurWaypoint->DrawDev();
  DrawDev();
  return kVisitChildren;
}

std::optional<ENTVIEWINFO> ENTKVT1CAMERA::GetView() {
  return ShareWithPicking({.fov = fovSpring.current, .view = Mat4InverseRigid(worldMatrix), .eye = pos});
}

ENTVIEWINFO ENTKVT1CAMERA::ViewAimedAt(float yaw, float pitch) const {
  // The arguments hide the members of the same name. The view is worked out for that aim without
  // changing the camera.
  const MAT4 world = ComposeWorldMatrix(yaw, pitch);
  return {.fov = fovSpring.current, .view = Mat4InverseRigid(world), .eye = pos};
}

// The path

void ENTKVT1CAMERA::StartPath() {
  JumpToWaypoint(EntFind<ENTCAMERAWAYPOINT2>(GetRoot(), initWaypoint));
  Recalc();
}

void ENTKVT1CAMERA::JumpToWaypoint(ENTCAMERAWAYPOINT2* waypoint) {
  // Set even when the waypoint is null, so a missing initWaypoint is looked up once and not on
  // every update.
  pathStarted = true;
  travelled = 0;
  // The last waypoint of a chain succeeds itself, so that the camera stays on it.
  entCurWaypoint = waypoint && !waypoint->NextLink(0) ? waypoint : nullptr;
  // In a chain A, B, C a jump to A makes B the current waypoint. With none current before it,
  // SetWaypoint takes B's predecessor as the start, which is A when the links run both ways.
  if (waypoint) SetWaypoint(Successor(*waypoint, 0));
}

void ENTKVT1CAMERA::SetWaypoint(ENTCAMERAWAYPOINT2& waypoint) {
  entPrevWaypoint = std::exchange(entCurWaypoint, &waypoint);
  segment.Lay(entPrevWaypoint ? *entPrevWaypoint : Predecessor(waypoint), waypoint);
  progress = {};
  // A speed set through SetSpeed is left alone here and lasts across waypoints until another mode
  // is chosen.
  if (speedMode == SpeedMode::kFromWaypoints) SetSpeedFromWaypoints(kSpeedChangeTime);
  if (speedMode == SpeedMode::kFromData) SetSpeedFromData(kSpeedChangeTime);
}

void ENTKVT1CAMERA::NextWaypoint() {
  if (entCurWaypoint) SetWaypoint(Successor(*entCurWaypoint, branch));
}

void ENTKVT1CAMERA::PrevWaypoint() {
  if (entCurWaypoint) SetWaypoint(Predecessor(*entCurWaypoint));
}

void ENTKVT1CAMERA::SetSpeed(float unitsPerSecond, float smoothTime) {
  speedMode = SpeedMode::kExplicit;
  SteerSpring(speedSpring, unitsPerSecond, smoothTime);
}

void ENTKVT1CAMERA::SetSpeedFromWaypoints(float smoothTime) {
  speedMode = SpeedMode::kFromWaypoints;
  // With no current waypoint the spring keeps its target, and the mode takes effect at the next
  // SetWaypoint.
  SteerSpring(speedSpring, entCurWaypoint ? entCurWaypoint->speed : speedSpring.target, smoothTime);
}

void ENTKVT1CAMERA::SetSpeedFromData(float smoothTime) {
  speedMode = SpeedMode::kFromData;
  SteerSpring(speedSpring, speed, smoothTime);
}

void ENTKVT1CAMERA::Travel(float dt) {
  travelled += dt * speedSpring.current;
  progress = segment.DistanceToParam(travelled);
  if (progress.t >= 1) ReachWaypoint(*entCurWaypoint);

  // Comes after ReachWaypoint, which may have laid another segment, so the points used below are
  // those of the segment now travelled.
  segment.FollowWaypoints();
  const float t = std::min(progress.t, 1.0f);  // a step may be longer than the whole next segment
  pos = segment.EyeAt(t);
  // When the target is not found the camera looks along the path again.
  lookPoint = entRelative && target ? target->CopyPos() : segment.LookPointAt(t);
}

void ENTKVT1CAMERA::ReachWaypoint(ENTCAMERAWAYPOINT2& waypoint) {
  GeSendWaypointReached(&waypoint);
  if (entCurWaypoint != &waypoint) return;  // a listener has moved the camera or destroyed the waypoint

  // The overshoot counts towards the next segment, so the speed does not hitch at waypoints: 10.4
  // travelled on a segment of 10 starts the next one at 0.4.
  travelled = progress.leftOver;
  SetWaypoint(Successor(waypoint, branch));
  // SetWaypoint has cleared the progress. At the end of a chain the new segment is a single point
  // whose t stays 0, so the last waypoint is not reported again on every update.
  progress = segment.DistanceToParam(travelled);

  // After SetWaypoint, which sets the speed for the next segment.
  if (stopWaypoint == &waypoint)
    speedSpring.target = 0;
  else if (&Successor(waypoint, 0) == &waypoint)
    SteerSpring(speedSpring, 0, kPathEndTime);
}

std::optional<VECTOR3> ENTKVT1CAMERA::GetTravelDirection() const {
  if (!entCurWaypoint) return {};
  // The difference is not normalized and serves as a direction only. On a segment that is a single
  // point it is zero, which tells a follower to keep its heading.
  return segment.EyeAt(progress.t + kGlanceAhead) - pos;
}

// The view

void ENTKVT1CAMERA::TrackHead(float dt) {
  // With tracking off the target stays zero, so the head offset eases back to the centre.
  head.target = {};
  if (headTrackEnable) {
    const VECTOR3 seen = SlHeadTrackGet();
    head.target = {CutToHundredths(seen.x), CutToHundredths(seen.y), seen.z};
    const bool lost = head.target == VECTOR3{};
    // Finding the head takes three values that are not zero, losing it takes three zeros. A mixed
    // reading such as (0, 0.12, 0.8) changes neither, which keeps the event from flickering.
    const bool found = head.target.x != 0 && head.target.y != 0 && head.target.z != 0;
    if (headFound ? lost : found) {
      headFound = !headFound;
      GeSendHeadTracking(headFound);
    }
  }
  head.Update(dt);
}

void ENTKVT1CAMERA::UpdateEffects(float dt) {
  shaker.Update(dt);
  for (FLTSPRING* spring : {&pan, &tilt, &roll, &fovSpring}) spring->Update(dt);
  posOffset.Update(dt);
  if (bobEnable) bobTime += dt;
  // A cosine of 0 removes the bob from both pitch and roll. The time stands still while bobbing is
  // off, so it resumes at the same phase.
  bobCosine = bobEnable ? std::cos(bobTime * bobRate) : 0;
  if (canWobble) wobble.Update(dt);
}

// All that moves the view within the frame of the path.
MAT4 ENTKVT1CAMERA::EffectsMatrix(float pitch) const {
  const float sway = wobble.magnitude.current;
  // The absolute value makes the pitch bob twice for each roll cycle: at cosines of 1 and -1 the
  // default pitch is 0.02 both times, while the roll goes from 0.02 to -0.02.
  MAT4 matrix = Mat4RotationX(pitch - shaker.pitchSpring.current - cursorTiltFact * cursorTilt +
                              std::abs(bobPitchMag * bobCosine) + wobble.swayX.current * sway);
  Mat4RotateZ(matrix, bobRollMag * bobCosine - shaker.rollSpring.current);
  Mat4RotateY(matrix, wobble.swayY.current * sway + shaker.yawSpring.current + cursorPanFact * cursorPan);
  // The head's depth is left out, so leaning closer does not move the eye.
  matrix.SetPosition(VECTOR3{head.current.x * headXTransFact, head.current.y * headYTransFact, 0} + posOffset.current);
  return matrix;
}

MAT4 ENTKVT1CAMERA::ComposeWorldMatrix(float yaw, float pitch) const {
  MAT4 world = EffectsMatrix(pitch) * facing * Mat4RotationX(-tilt.current) * Mat4RotationY(yaw - pan.current);
  // At this point the matrix holds just the effects' offset, turned by the rotations. The path
  // position is added afterwards, as including it earlier would swing it around the world's
  // origin. The aim shift is turned into the final view's frame.
  world.SetPosition(world.Position() + pos + Vec3TransformDir(aimShift, world));
  return world;
}

void ENTKVT1CAMERA::ComposeView() {
  // Built at the origin from the direction alone, because ComposeWorldMatrix adds the position
  // itself.
  PlaceFacing(facing, {}, lookPoint - pos);
  worldMatrix = ComposeWorldMatrix(aimYaw, aimPitch);
  modelMatrix = worldMatrix;
  collisionBox = BoxTransform(boundingBox, worldMatrix);
}
