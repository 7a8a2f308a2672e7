#pragma once

#include <cmath>

// Turns a point p about an axis as q * p * QuatInverse(q). The identity until it is set.
struct QUAT {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr bool operator==(const QUAT&) const = default;
};

// The Hamilton product.
[[nodiscard]] constexpr QUAT QuatMultiply(QUAT a, QUAT b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr QUAT operator*(QUAT a, QUAT b) { return QuatMultiply(a, b); }

// q must not be zero.
[[nodiscard]] inline QUAT QuatNormalize(QUAT q) {
  const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / length, q.y / length, q.z / length, q.w / length};
}

// The inverse of the normalised q.
[[nodiscard]] inline QUAT QuatInverse(QUAT q) { return QuatNormalize({-q.x, -q.y, -q.z, q.w}); }
