/*
 * Measures a curve by summing straight chords, so the result is at most the true arc length, short
 * of rounding.
 */
#include "engine/platform/math/spline.h"

float Vec3CatmullRomLengths(VECTOR3 p0, VECTOR3 p1, VECTOR3 p2, VECTOR3 p3, std::span<float> table) {
  if (table.size() <= 1) return Vec3Distance(p1, p2);
  const float step = 1.0f / static_cast<float>(table.size());
  VECTOR3 previous = p1;
  float total = 0, t = 0;
  for (float& length : table) {
    // With four entries t takes 0.25, 0.5, 0.75 and 1, so the last entry equals the returned
    // total.
    t += step;
    const VECTOR3 point = Vec3CatmullRom(p0, p1, p2, p3, t);
    length = total += Vec3Distance(point, previous);
    previous = point;
  }
  return total;
}
