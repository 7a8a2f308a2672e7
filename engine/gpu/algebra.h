#pragma once

#include <cmath>

#include "engine/gpu/types.h"

// The little arithmetic that the device needs to prepare a draw.
namespace gpu {

// v * m
constexpr Vec4 Transform(const Vec4& v, const Matrix& m) {
  Vec4 result = {};
  for (int i = 0; i < 4; ++i) result[i] = v[0] * m[0][i] + v[1] * m[1][i] + v[2] * m[2][i] + v[3] * m[3][i];
  return result;
}

constexpr Matrix Multiply(const Matrix& a, const Matrix& b) {
  return {Transform(a[0], b), Transform(a[1], b), Transform(a[2], b), Transform(a[3], b)};
}

constexpr Matrix Transpose(const Matrix& m) {
  Matrix result = {};
  for (int i = 0; i < 4; ++i) result[i] = {m[0][i], m[1][i], m[2][i], m[3][i]};
  return result;
}

constexpr Vec4 Extend(const Vec3& v, float w) { return {v[0], v[1], v[2], w}; }
constexpr Vec4 Scale(const Vec4& v, float factor) {
  return {v[0] * factor, v[1] * factor, v[2] * factor, v[3] * factor};
}

// These take the first three parts only.
constexpr float Dot3(const Vec4& a, const Vec4& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
constexpr Vec4 Cross3(const Vec4& a, const Vec4& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0], 0};
}
inline Vec4 Normalize3(const Vec4& v) {
  const float length = std::sqrt(Dot3(v, v));
  return length > 0 ? Scale(v, 1 / length) : v;
}

// The inverse transpose of the first three rows and columns, which keeps normals square to their surface.
constexpr Matrix NormalMatrix(const Matrix& m) {
  const Vec4 first = Cross3(m[1], m[2]);
  const float determinant = Dot3(m[0], first);
  const float factor = determinant != 0 ? 1 / determinant : 1;
  return {Scale(first, factor), Scale(Cross3(m[2], m[0]), factor), Scale(Cross3(m[0], m[1]), factor), Vec4{}};
}

}  // namespace gpu
