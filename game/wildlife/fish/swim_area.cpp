/*
 * Works out, for the upright cylinder a fish swims in, how far a path runs before leaving it, and
 * picks random points within it.
 */
#include "game/wildlife/fish/swim_area.h"

#include <cmath>

#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"

float CylinderExitDistance(VECTOR3 direction, VECTOR3 point, VECTOR3 centre, float radiusSq) {
  const VECTOR3 offset = Vec3Flat(point - centre);
  const float a = Vec3LengthSq(Vec3Flat(direction));
  const float b = Vec3Dot(offset, direction);
  const float discriminant = b * b - a * (Vec3LengthSq(offset) - radiusSq);
  if (a == 0 || discriminant < 0) return -1;
  // The larger root is the way out. From 3 off the axis, heading outward in radius 5, b is 3, the
  // discriminant 25 and the result 2.
  const float distance = (std::sqrt(discriminant) - b) / a;
  return distance > 0 ? distance : -1;
}

VECTOR3 SwimArea::RandomPoint() const {
  const float distance = SlRandFloat(radius);
  const float angle = SlRandFloat(kTwoPi);
  return centre +
         VECTOR3{distance * std::sin(angle), SlRandFloatRange(-height / 2, height / 2), distance * std::cos(angle)};
}
