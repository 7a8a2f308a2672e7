#pragma once

#include "engine/platform/math/vector.h"

// A row-major matrix for row vectors: v' = v * M, and A * B applies A first. All zero until it is set.
struct MAT4 {
  float m[4][4] = {};

  constexpr bool operator==(const MAT4&) const = default;

  // The first three columns of a row.
  constexpr VECTOR3 Row(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
  constexpr void SetRow(int row, VECTOR3 v) { m[row][0] = v.x, m[row][1] = v.y, m[row][2] = v.z; }

  constexpr VECTOR3 Right() const { return Row(0); }
  constexpr VECTOR3 Up() const { return Row(1); }
  constexpr VECTOR3 Forward() const { return Row(2); }
  constexpr VECTOR3 Position() const { return Row(3); }
  constexpr void SetPosition(VECTOR3 position) { SetRow(3, position); }
};

// Building

constexpr MAT4 Mat4FromAxes(VECTOR3 right, VECTOR3 up, VECTOR3 forward, VECTOR3 position = {}) {
  return {{{right.x, right.y, right.z, 0},
           {up.x, up.y, up.z, 0},
           {forward.x, forward.y, forward.z, 0},
           {position.x, position.y, position.z, 1}}};
}
constexpr MAT4 Mat4Identity() { return Mat4FromAxes(kAxisX, kAxisY, kAxisZ); }
constexpr MAT4 Mat4Translation(VECTOR3 offset) { return Mat4FromAxes(kAxisX, kAxisY, kAxisZ, offset); }
constexpr MAT4 Mat4Scaling(VECTOR3 scale) { return Mat4FromAxes({scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}); }

// A positive angle about X turns +Y towards +Z, about Y +Z towards +X, about Z +X towards +Y.
MAT4 Mat4RotationX(float angle);
MAT4 Mat4RotationY(float angle);
MAT4 Mat4RotationZ(float angle);
// Pitch applies first, then roll, then yaw.
MAT4 Mat4FromRollPitchYaw(float roll, float pitch, float yaw);

// The rotation that faces along a unit direction.
MAT4 Mat4FromDir(VECTOR3 direction, VECTOR3 up = kUp);
// The same, with `up` as its second row even where that is not square to the direction.
MAT4 Mat4FromDirFixedUp(VECTOR3 direction, VECTOR3 up = kUp);
// The world matrix of an object that faces a target.
MAT4 Mat4ObjectLookAt(VECTOR3 position, VECTOR3 target, VECTOR3 up = kUp);
// The view matrix of an eye that faces a target.
MAT4 Mat4LookAtLH(VECTOR3 eye, VECTOR3 target, VECTOR3 up = kUp);
// The mirror in the plane through a point with a unit normal.
MAT4 Mat4Reflect(VECTOR3 point, VECTOR3 normal);

// Projections. Depth runs from 0 at zNear to 1 at zFar.
MAT4 Mat4PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar);
MAT4 Mat4OrthoLH(float width, float height, float zNear, float zFar);
// For pixel coordinates: the origin is the top left corner and y grows downwards.
MAT4 Mat4OrthoPixels(float width, float height, float zNear, float zFar);

// Changing in place. These apply after what the matrix already does, so they move its position too.

void Mat4RotateX(MAT4& matrix, float angle);
void Mat4RotateY(MAT4& matrix, float angle);
void Mat4RotateZ(MAT4& matrix, float angle);
// Adds kx * y to x and kz * y to z, as wind bends a plant.
void Mat4ShearByY(MAT4& matrix, float kx, float kz);

// Combining and inverting

[[nodiscard]] constexpr MAT4 Mat4Multiply(const MAT4& a, const MAT4& b) {
  MAT4 product;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      product.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
  return product;
}
constexpr MAT4 operator*(const MAT4& a, const MAT4& b) { return Mat4Multiply(a, b); }
constexpr MAT4& operator*=(MAT4& a, const MAT4& b) { return a = a * b; }

[[nodiscard]] constexpr MAT4 Mat4Transpose(const MAT4& matrix) {
  MAT4 transposed;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) transposed.m[i][j] = matrix.m[j][i];
  return transposed;
}

[[nodiscard]] MAT4 Mat4Adjugate(const MAT4& matrix);
float Mat4Determinant(const MAT4& matrix);
// A matrix without an inverse is logged and gives its adjugate.
[[nodiscard]] MAT4 Mat4Inverse(const MAT4& matrix);
// Undoes a rotation and a translation, but no scale: a camera's view matrix from its world matrix.
[[nodiscard]] MAT4 Mat4InverseRigid(const MAT4& matrix);

// Reading

constexpr bool Mat4IsIdentity(const MAT4& matrix) { return matrix == Mat4Identity(); }
// The angle between the forward row and +Y: 0 faces up, pi/2 is level.
float Mat4GetPitch(const MAT4& matrix);
// The forward row's angle from +Z towards +X, in [0, 2 pi); 0 for a vertical row.
float Mat4GetHeading(const MAT4& matrix);

// Transforming

// Without the translation: for directions and normals.
[[nodiscard]] constexpr VECTOR3 Vec3TransformDir(VECTOR3 v, const MAT4& matrix) {
  return matrix.Row(0) * v.x + matrix.Row(1) * v.y + matrix.Row(2) * v.z;
}
// With the translation, and no division by w.
[[nodiscard]] constexpr VECTOR3 Vec3TransformPoint(VECTOR3 v, const MAT4& matrix) {
  return Vec3TransformDir(v, matrix) + matrix.Row(3);
}
[[nodiscard]] constexpr VECTOR4 Vec4Transform(VECTOR4 v, const MAT4& matrix) {
  const auto column = [&](int j) {
    return v.x * matrix.m[0][j] + v.y * matrix.m[1][j] + v.z * matrix.m[2][j] + v.w * matrix.m[3][j];
  };
  return {column(0), column(1), column(2), column(3)};
}
