/*
 * Moves a value towards its target with one shared template for scalars and vectors; the caller
 * keeps the velocity between steps.
 */
#include "engine/platform/math/spring.h"

namespace {

// Below this the step would overflow, and the spring would arrive within any frame anyway.
constexpr float kShortestSmoothTime = 1e-9f;

template <class T>
T Smooth(T current, T target, T& velocity, float smoothTime, float dt) {
  if (smoothTime < kShortestSmoothTime) {
    velocity = {};
    return target;
  }
  // The formula would give the same point at dt = 0, but subtracting and adding the target could
  // round it.
  if (dt == 0) return current;

  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
  const T change = current - target;
  const T push = (velocity + change * omega) * dt;
  velocity = (velocity - push * omega) * decay;
  // From 0 at rest towards 1 with x = 2, decay is 1 / 6.8 and the result 1 - 3 / 6.8, about 0.56.
  return target + (change + push) * decay;
}

}  // namespace

float FltSmoothCD(float current, float target, float& velocity, float smoothTime, float dt) {
  return Smooth(current, target, velocity, smoothTime, dt);
}

VECTOR3 Vec3SmoothCD(VECTOR3 current, VECTOR3 target, VECTOR3& velocity, float smoothTime, float dt) {
  return Smooth(current, target, velocity, smoothTime, dt);
}
