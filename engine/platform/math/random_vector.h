#pragma once

#include "engine/platform/math/vector.h"
#include "engine/platform/random.h"

// Each component drawn by itself, in the order x, y, z.
inline VECTOR3 Vec3RandomRange(VECTOR3 low, VECTOR3 high) {
  return {SlRandFloatRange(low.x, high.x), SlRandFloatRange(low.y, high.y), SlRandFloatRange(low.z, high.z)};
}
inline VECTOR3 Vec3RandomRange(float low, float high) { return Vec3RandomRange({low, low, low}, {high, high, high}); }
