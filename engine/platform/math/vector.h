#pragma once

#include <cmath>

#include "engine/platform/math/scalar.h"

// Space is left-handed: +X right, +Y up, +Z forward.

// A position, direction, scale or colour.
struct VECTOR3 {
  float x = 0, y = 0, z = 0;

  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr bool operator==(const VECTOR3&) const = default;

  constexpr VECTOR3 operator-() const { return {-x, -y, -z}; }
  constexpr VECTOR3 operator+(VECTOR3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr VECTOR3 operator-(VECTOR3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr VECTOR3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr VECTOR3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr VECTOR3& operator+=(VECTOR3 v) { return *this = *this + v; }
  constexpr VECTOR3& operator-=(VECTOR3 v) { return *this = *this - v; }
  constexpr VECTOR3& operator*=(float s) { return *this = *this * s; }
  constexpr VECTOR3& operator/=(float s) { return *this = *this / s; }

  // Vec3Normalize in place.
  void Normalize();
};

constexpr VECTOR3 operator*(float s, VECTOR3 v) { return v * s; }

// A homogeneous point or a plane.
struct VECTOR4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr bool operator==(const VECTOR4&) const = default;
  constexpr VECTOR3 Xyz() const { return {x, y, z}; }
};

inline constexpr VECTOR3 kAxisX{1, 0, 0};
inline constexpr VECTOR3 kAxisY{0, 1, 0};
inline constexpr VECTOR3 kAxisZ{0, 0, 1};
inline constexpr VECTOR3 kUp{0, 1, 0};
inline constexpr VECTOR3 kDown{0, -1, 0};

constexpr float Vec3Dot(VECTOR3 a, VECTOR3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr VECTOR3 Vec3Cross(VECTOR3 a, VECTOR3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr VECTOR3 Vec3MulComponents(VECTOR3 a, VECTOR3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr VECTOR3 Vec3Lerp(VECTOR3 from, VECTOR3 to, float t) { return from + (to - from) * t; }
constexpr VECTOR3 Vec3Min(VECTOR3 a, VECTOR3 b) {
  return {b.x < a.x ? b.x : a.x, b.y < a.y ? b.y : a.y, b.z < a.z ? b.z : a.z};
}
constexpr VECTOR3 Vec3Max(VECTOR3 a, VECTOR3 b) {
  return {b.x > a.x ? b.x : a.x, b.y > a.y ? b.y : a.y, b.z > a.z ? b.z : a.z};
}
// The part of v that lies in the ground plane.
constexpr VECTOR3 Vec3Flat(VECTOR3 v) { return {v.x, 0, v.z}; }

constexpr float Vec3LengthSq(VECTOR3 v) { return Vec3Dot(v, v); }
constexpr float Vec3DistSq(VECTOR3 a, VECTOR3 b) { return Vec3LengthSq(a - b); }
inline float Vec3Length(VECTOR3 v) { return std::sqrt(Vec3LengthSq(v)); }
inline float Vec3Distance(VECTOR3 a, VECTOR3 b) { return Vec3Length(a - b); }

// Exact. In all three a zero vector stays zero.
[[nodiscard]] inline VECTOR3 Vec3Normalize(VECTOR3 v) {
  const float length = Vec3Length(v);
  return length == 0 ? v : v / length;
}
// Up to 0.2 % short.
[[nodiscard]] constexpr VECTOR3 Vec3NormalizeFast(VECTOR3 v) { return v * FltInvSqrt(Vec3LengthSq(v)); }
[[nodiscard]] constexpr VECTOR3 Vec3SetLengthFast(VECTOR3 v, float length) {
  return v * (length * FltInvSqrt(Vec3LengthSq(v)));
}

inline void VECTOR3::Normalize() { *this = Vec3Normalize(*this); }

// The angle in the ground plane from +Z towards +X, in [-pi, pi). Straight behind is -pi and the zero vector -pi/2.
float Vec3Heading(VECTOR3 v);

// Azimuth 0 is +X and turns towards +Z; elevation 0 is level and pi/2 straight up.
VECTOR3 Vec3OnSphere(VECTOR3 centre, float azimuth, float elevation, float radius);
// From (radius, azimuth, angle below the horizon).
VECTOR3 Vec3FromSpherical(VECTOR3 spherical);

// Uniform on the unit sphere.
VECTOR3 Vec3RandomUnit();
// A direction within the angle `spread` of a unit vector, denser towards the rim.
VECTOR3 Vec3RandomSpread(VECTOR3 direction, float spread);
