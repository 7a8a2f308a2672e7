#pragma once

#include <span>

#include "engine/platform/math/vector.h"

// The point at t on the uniform Catmull-Rom segment from p1 (t = 0) to p2 (t = 1).
constexpr VECTOR3 Vec3CatmullRom(VECTOR3 p0, VECTOR3 p1, VECTOR3 p2, VECTOR3 p3, float t) {
  return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * (t * t) +
                 (3 * p1 - p0 - 3 * p2 + p3) * (t * t * t));
}

// The length of that segment, measured by one chord for each entry of the table. Each entry receives the length up to
// the end of its chord; a table of one entry is left untouched.
float Vec3CatmullRomLengths(VECTOR3 p0, VECTOR3 p1, VECTOR3 p2, VECTOR3 p3, std::span<float> table);
