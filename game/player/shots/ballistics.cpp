/*
 * Integrates a flight in fixed sub-steps of 1/700 second. The orientation stays the same for a
 * whole call, so the caller has to turn it to the new velocity afterwards.
 */
#include "game/player/shots/ballistics.h"

#include "engine/platform/convert.h"

namespace {

constexpr float kStepsPerSecond = 700;
constexpr float kAirDensity = 1.196f;
constexpr VECTOR3 kDragByAxis = {11.1f, 11.1f, 0.02f};
constexpr float kMass = 1.1f;
constexpr VECTOR3 kWeight = {0, -10.78f, 0};

VECTOR3 Drag(VECTOR3 velocity, const MAT4& orientation) {
  const float speed = Vec3Length(velocity);
  VECTOR3 force;
  if (speed == 0) return force;
  for (int axis = 0; axis < 3; ++axis) {
    const float along = Vec3Dot(velocity, orientation.Row(axis));
    // The cube keeps the sign, so the force opposes the motion on each axis. For motion along one
    // axis alone the term comes to speed squared.
    force -= orientation.Row(axis) * (kDragByAxis[axis] * (kAirDensity / 2) * along * along * along / speed);
  }
  return force;
}

}  // namespace

void FlyProjectile(VECTOR3& position, VECTOR3& velocity, const MAT4& orientation, float dt) {
  constexpr float h = 1 / kStepsPerSecond;
  // A dt of 1/60 gives 11.67, hence 12 sub-steps.
  const int steps = ToInt(dt * kStepsPerSecond + 0.5f);
  for (int step = 0; step < steps; ++step) {
    const VECTOR3 acceleration = (Drag(velocity, orientation) + kWeight) / kMass;
    velocity += h * acceleration;
    position += h * velocity + (h * h / 2) * acceleration;
  }
}
