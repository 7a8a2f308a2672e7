/*
 * Converts between directions and angles, and draws random directions from the shared generator.
 */
#include "engine/platform/math/vector.h"

#include "engine/platform/random.h"

float Vec3Heading(VECTOR3 v) {
  if (v.z == 0) return v.x > 0 ? kHalfPi : -kHalfPi;
  if (v.z > 0) return std::atan(v.x / v.z);
  // For x = 1, z = -1 this is pi - pi/4, or 3/4 pi.
  return (v.x > 0 ? kPi : -kPi) - std::atan(v.x / -v.z);
}

VECTOR3 Vec3OnSphere(VECTOR3 centre, float azimuth, float elevation, float radius) {
  const float level = std::cos(elevation);
  return centre + VECTOR3{level * std::cos(azimuth), std::sin(elevation), level * std::sin(azimuth)} * radius;
}

VECTOR3 Vec3FromSpherical(VECTOR3 spherical) { return Vec3OnSphere({}, spherical.y, -spherical.z, spherical.x); }

VECTOR3 Vec3RandomUnit() {
  const float z = SlRandFloatRange(-1, 1);
  const float angle = SlRandFloatRange(0, kTwoPi);
  // Equal slices of z cover equal areas of a sphere, so a uniform z needs no correction.
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

VECTOR3 Vec3RandomSpread(VECTOR3 direction, float spread) {
  // An offset of length sin(spread) from the tip of a unit vector tilts it by at most spread,
  // reached where the result is tangent to the offset sphere.
  return Vec3NormalizeFast(direction + Vec3SetLengthFast(Vec3RandomUnit(), std::sin(spread)));
}
