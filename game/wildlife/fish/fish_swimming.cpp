// ENTFISHKVT1: how a fish moves, whatever its state.

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/wildlife/creatures/steering.h"
#include "game/wildlife/fish/fish.h"

namespace {

constexpr float kArrivedSq = 0.0625f;
constexpr float kNearSq = 4;  // within this, moving away counts as having arrived
constexpr float kSteepestPitch = 1.560796f;
constexpr float kLeastDepthSmoothing = 2.5f;

}  // namespace

// The model's box has z up.
float ENTFISHKVT1::FloorAt(VECTOR3 point) const {
  return CachedTerrain() ? GroundHeight(point) - boundingBox.min.z : std::numeric_limits<float>::lowest();
}

float ENTFISHKVT1::FishHeight() const { return 2 * std::abs(boundingBox.min.y) * scale; }

void ENTFISHKVT1::SwimVelocity(float dt) {
  speed.Update(dt);
  velocity = Forward() * speed.current;
}

void ENTFISHKVT1::Move(float dt) {
  pos += velocity * dt;
  pos.y = std::max(pos.y, FloorAt(pos));
}

// The frame of every state that swims towards a target, which `step` chooses.
void ENTFISHKVT1::Swim(float dt, void (ENTFISHKVT1::*step)(float dt)) {
  SwimVelocity(dt);
  Move(dt);
  if (!padDriven || state == FST_THRASH) (this->*step)(dt);
  if (padDriven)
    pitch.Update(dt);
  else
    SteerToTarget(dt);
  BuildModelMatrix();
}

void ENTFISHKVT1::BuildModelMatrix(bool rolled) {
  modelMatrix = Mat4Scaling({scale, scale, scale});
  if (rolled) Mat4RotateZ(modelMatrix, roll.current);
  Mat4RotateX(modelMatrix, pitch.current);
  Mat4RotateY(modelMatrix, heading.current);
  modelMatrix.SetPosition(pos);
}

void ENTFISHKVT1::SteerToTarget(float dt) {
  if (Vec3LengthSq(Vec3Flat(target - pos)) < 0.01f) return;
  heading.current = WrapHeading(heading.current);
  TurnToward(heading, target - pos);
  heading.Update(dt);
  PitchToTarget();
  pitch.Update(dt);
}

void ENTFISHKVT1::PitchToTarget() {
  const float distance = Vec3Distance(target, pos);
  const float sine = distance < 0.0001f ? 0 : std::clamp((target.y - pos.y) / distance, -1.0f, 1.0f);
  pitch.target = std::clamp(-std::asin(sine), -kSteepestPitch, kSteepestPitch);
}

void ENTFISHKVT1::FollowDepth(float dt) {
  depth.Update(dt);
  pos.y = depth.current = std::max(depth.current, FloorAt(pos));
}

// The body bends into a turn of so many radians.
void ENTFISHKVT1::TurnAnimations(float turn) {
  const float weight = std::abs(turn) > 0.05f ? 3 * std::min(std::abs(turn) / kPi, 1.0f) : 0;
  body.Blend(kTurnLeftClip, turn < 0 ? weight : 0, 0.1f);
  body.Blend(kTurnRightClip, turn > 0 ? weight : 0, 0.1f);
}

void ENTFISHKVT1::KeepCourse(float dt) {
  FollowDepth(dt);
  TurnAnimations(heading.target - heading.current);
}

void ENTFISHKVT1::AimAt(VECTOR3 point) {
  target = point;
  depth.SetSmoothTime(std::max(std::abs(point.y - pos.y), kLeastDepthSmoothing));
  depth.target = point.y;
}

// At a point on the way out of the swim area, at least that share of the way there.
void ENTFISHKVT1::AimAlong(VECTOR3 direction, float leastShare, float atSpeed) {
  target = pos;
  const float way = area.ExitDistance(pos, direction);
  if (way <= 0) return;
  VECTOR3 point = pos + direction * SlRandFloatRange(leastShare * way, way);
  point.y =
      std::max({std::min(point.y, area.centre.y + area.height / 2), area.centre.y - area.height / 2, FloorAt(point)});
  AimAt(point);
  speed.target = atSpeed;
}

bool ENTFISHKVT1::IsWithin(VECTOR3 point, float distanceSq) {
  const float now = Vec3DistSq(point, pos);
  const bool approaching = now > kNearSq || (now >= distanceSq && now <= lastDistanceSq);
  if (approaching) lastDistanceSq = std::min(now, kNearSq);
  return !approaching;
}

bool ENTFISHKVT1::ReachedPoint(VECTOR3 point) {
  // Such a swim lasts until it arrives.
  if (state == FST_SWIM && (manner == Manner::kRoam || manner == Manner::kForward)) stateTimer = 7;
  if (!IsWithin(point, kArrivedSq)) return false;
  DecideNextFrame();
  pitch.target = 0;
  return true;
}
