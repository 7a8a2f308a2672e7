/*
 * Drives a camera that hangs about its target on randomly moving springs. Recalc settles the
 * target and, when it has changed, reports it and puts the springs at the start of a flight. From
 * then on Update picks new random offsets, turns them into a place and a facing in the target's
 * frame, and last lifts the result clear of ground and water.
 */
#include "game/player/cameras/results_camera.h"

#include <utility>

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/platform/random.h"
#include "engine/world/water/water_plane.h"

namespace {

constexpr size_t kNameSize = 256;
constexpr float kFlightTime = 0.75f;
constexpr float kCutTime = 0.0125f;  // without an origin to fly in from
constexpr VECTOR3 kAboveOrigin = {0, 1, 0};
constexpr float kLookAside = 0.85f;
constexpr float kClearance = 0.1f;  // above ground and water

}  // namespace

void ENTKVT1CAMRESULTS::RegisterProperties(PropertyList<ENTKVT1CAMRESULTS>& props) {
  props.Inherit<Super>();
  props.String("targetName", &Self::targetName, kNameSize);
  props.Float("distToEnt", &Self::distToEnt, 2);
  props.String("originName", &Self::originName, kNameSize);
  props.Bool("reset", &Self::reset, true);
}

int ENTKVT1CAMRESULTS::Init() {
  smoothPos = smoothLook = false;
  return Super::Init();
}

int ENTKVT1CAMRESULTS::Start() {
  Super::Start();
  orbitTimer = 0;
  orbitSide.Reset(SlRandFloatRange(-orbitRange, orbitRange));
  orbitHeight.Reset(SlRandFloatRange(-orbitRange, orbitRange));
  // The base's Start has already called this override; a second call with the same target ends at
  // the comparison there, so the flight is not started twice.
  Recalc();
  return 0;
}

int ENTKVT1CAMRESULTS::Recalc() {
  if (!targetName.empty()) lookTarget = EntFindName(GetRoot(), targetName);
  // Both are null at first, so nothing is sent or looked up until there is a target. Losing one
  // later counts as a change too.
  if (lookTarget.Get() == reportedTarget.Get()) return 0;
  reportedTarget = lookTarget;
  GeSendResultsTarget(lookTarget);
  StartFlight();
  return 0;
}

void ENTKVT1CAMRESULTS::StartFlight() {
  if (!origin) origin = EntFindName(GetRoot(), originName);
  posSpring.smoothTime = lookSpring.smoothTime = origin ? kFlightTime : kCutTime;
  if (!origin) return;

  if (reset) originPos = origin->CopyPos();
  // Used up here: later flights begin at the stored position even if the origin has moved since.
  reset = false;
  posSpring.target = originPos + kAboveOrigin;
  posSpring.Snap();
  if (lookTarget) {
    lookSpring.target = lookTarget->CopyPos();
    lookSpring.Snap();
  }
}

int ENTKVT1CAMRESULTS::Update(float dt) {
  dt = TimeStep(dt);
  if (lookTarget) {
    Drift(dt);
    Watch(*lookTarget, dt);
  }
  // StayAbove only ever raises the camera, so after both calls the higher of ground and water
  // decides. The box comes last because it needs the final matrix.
  if (CachedTerrain()) StayAbove(GroundHeight(worldMatrix.Position()));
  if (const ENTWATERPLANE2* water = EntFirstInstance<ENTWATERPLANE2>()) StayAbove(water->pos.y);
  collisionBox = BoxTransform(boundingBox, worldMatrix);
  return kVisitChildren;
}

void ENTKVT1CAMRESULTS::Drift(float dt) {
  orbitSide.smoothTime = orbitHeight.smoothTime = orbitPeriod;
  orbitTimer += dt;
  if (orbitTimer > orbitPeriod) {
    orbitTimer = 0;
    orbitSide.target = SlRandFloatRange(-orbitRange, orbitRange);
    // Not below the target's own height, unlike the first offset from Start: with a range of 1
    // that lies in -1..1, this in 0..2.
    orbitHeight.target = SlRandFloatRange(0, 2 * orbitRange);
  }

  sway.smoothTime = swayPeriod;
  swayTimer += dt;
  if (swayTimer > swayPeriod) {
    swayTimer = 0;
    sway.target = SlRandFloatRange(-swayRange, swayRange);
  }
  for (FLTSPRING* spring : {&orbitSide, &orbitHeight, &sway}) spring->Update(dt);
}

void ENTKVT1CAMRESULTS::Watch(const ENTBASE& target, float dt) {
  const MAT4& frame = target.GetWorldMatrix();
  // The side changes with the sign of distToEnt, since a camera on the other side of the target
  // sees its x axis reversed.
  lookSpring.target = Vec3TransformPoint({distToEnt > 0 ? kLookAside : -kLookAside, 0, 0}, frame);
  posSpring.target = Vec3TransformPoint({orbitSide.current, orbitHeight.current, distToEnt}, frame);

  prevPos = std::exchange(pos, posSpring.current);
  posSpring.Update(dt);
  lookSpring.Update(dt);
  worldMatrix = Mat4RotationX(sway.current) * Mat4ObjectLookAt(posSpring.current, lookSpring.current);
}

// With the ground at 3, an eye at 3.05 goes up to 3.1. Only the matrix is corrected, not the
// spring, so the height target is raised as well and gets a full period to take effect.
void ENTKVT1CAMRESULTS::StayAbove(float height) {
  const VECTOR3 eye = worldMatrix.Position();
  if (eye.y >= height + kClearance) return;
  orbitTimer = 0;
  orbitHeight.target = orbitRange;
  worldMatrix.SetPosition({eye.x, height + kClearance, eye.z});
}
