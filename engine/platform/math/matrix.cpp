/*
 * Builds, inverts and reads back the matrices for object poses, views and projections. Points are
 * row vectors: the first three rows hold the axes, the fourth holds the position, and the left
 * factor of a product acts first. The views come from inverting a camera's pose, and the general
 * inverse from cofactors. Angles are in radians.
 */
#include "engine/platform/math/matrix.h"

#include "engine/platform/log.h"

namespace {

constexpr float kSmallestDeterminant = 1e-8f;

// Turns every row in the plane of two of its columns, from the first towards the second.
void RotateColumns(MAT4& matrix, int from, int to, float angle) {
  // Changing columns multiplies from the right, so the turn comes after whatever the matrix
  // already does. The fourth row is turned too, which swings the position around the origin.
  const float c = std::cos(angle), s = std::sin(angle);
  for (auto& row : matrix.m) {
    const float a = row[from], b = row[to];
    row[from] = a * c - b * s;
    row[to] = a * s + b * c;
  }
}

MAT4 RotatedIdentity(void (*rotate)(MAT4&, float), float angle) {
  MAT4 rotation = Mat4Identity();
  rotate(rotation, angle);
  return rotation;
}

float Cofactor(const MAT4& matrix, int row, int column) {
  // Drops the given row and column and takes the 3x3 determinant of the rest as a triple product.
  // For row 0, column 1 it reads columns 0, 2 and 3 of rows 1 to 3, and the odd sum negates the
  // result.
  constexpr int kOthers[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  const auto minorRow = [&](int i) {
    const float* from = matrix.m[kOthers[row][i]];
    return VECTOR3{from[kOthers[column][0]], from[kOthers[column][1]], from[kOthers[column][2]]};
  };
  const float minor = Vec3Dot(minorRow(0), Vec3Cross(minorRow(1), minorRow(2)));
  return (row + column) % 2 == 0 ? minor : -minor;
}

// Rounding and scaled matrices put a cosine just outside [-1, 1].
float SafeAcos(float cosine) { return std::acos(FltClamp(cosine, -1, 1)); }

}  // namespace

void Mat4RotateX(MAT4& matrix, float angle) { RotateColumns(matrix, 1, 2, angle); }
// From z towards x, so a positive angle turns forward towards +x, the same sense in which
// Mat4GetHeading measures.
void Mat4RotateY(MAT4& matrix, float angle) { RotateColumns(matrix, 2, 0, angle); }
void Mat4RotateZ(MAT4& matrix, float angle) { RotateColumns(matrix, 0, 1, angle); }

MAT4 Mat4RotationX(float angle) { return RotatedIdentity(Mat4RotateX, angle); }
MAT4 Mat4RotationY(float angle) { return RotatedIdentity(Mat4RotateY, angle); }
MAT4 Mat4RotationZ(float angle) { return RotatedIdentity(Mat4RotateZ, angle); }

void Mat4ShearByY(MAT4& matrix, float kx, float kz) {
  for (auto& row : matrix.m) {
    row[0] += kx * row[1];
    row[2] += kz * row[1];
  }
}

MAT4 Mat4FromRollPitchYaw(float roll, float pitch, float yaw) {
  const float cr = std::cos(roll), sr = std::sin(roll);
  const float cp = std::cos(pitch), sp = std::sin(pitch);
  const float cy = std::cos(yaw), sy = std::sin(yaw);
  // The product of three turns written out: pitch about x first, then roll about z, then yaw about
  // y. Another order gives other terms.
  return Mat4FromAxes({cr * cy, sr, -cr * sy}, {sp * sy - cp * sr * cy, cp * cr, sp * cy + cp * sr * sy},
                      {cp * sy + sp * sr * cy, -sp * cr, cp * cy - sp * sr * sy});
}

// The direction becomes the forward axis as it is, so it must have unit length, and it must not be
// parallel to up, which would leave no right axis. Up need not be perpendicular; the second cross
// product straightens it.
MAT4 Mat4FromDir(VECTOR3 direction, VECTOR3 up) {
  const VECTOR3 right = Vec3Normalize(Vec3Cross(up, direction));
  return Mat4FromAxes(right, Vec3Cross(direction, right), direction);
}

// Keeps up exactly as given, so the axes are at right angles only if the direction is
// perpendicular to it.
MAT4 Mat4FromDirFixedUp(VECTOR3 direction, VECTOR3 up) {
  return Mat4FromAxes(Vec3Normalize(Vec3Cross(up, direction)), up, direction);
}

MAT4 Mat4ObjectLookAt(VECTOR3 position, VECTOR3 target, VECTOR3 up) {
  const MAT4 facing = Mat4FromDir(Vec3Normalize(target - position), up);
  return Mat4FromAxes(facing.Right(), Vec3Normalize(facing.Up()), facing.Forward(), position);
}

MAT4 Mat4LookAtLH(VECTOR3 eye, VECTOR3 target, VECTOR3 up) {
  return Mat4InverseRigid(Mat4ObjectLookAt(eye, target, up));
}

// Needs a unit normal. For the plane y = 3 facing up, y becomes 6 - y, so a point at 5 lands at 1.
MAT4 Mat4Reflect(VECTOR3 point, VECTOR3 normal) {
  const VECTOR3 twice = normal * 2;
  return Mat4FromAxes(kAxisX - twice * normal.x, kAxisY - twice * normal.y, kAxisZ - twice * normal.z,
                      twice * Vec3Dot(point, normal));
}

MAT4 Mat4PerspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  const float zoom = std::cos(fovY / 2) / std::sin(fovY / 2);
  const float depth = zFar - zNear;
  // The 1 in the third row copies view z into w. With zNear 1 and zFar 5, z = 1 gives depth 0, and
  // z = 5 gives 5, which is 1 after the division by w.
  return {{{zoom / aspect, 0, 0, 0}, {0, zoom, 0, 0}, {0, 0, zFar / depth, 1}, {0, 0, -zNear * zFar / depth, 0}}};
}

MAT4 Mat4OrthoLH(float width, float height, float zNear, float zFar) {
  const float depth = zFar - zNear;
  return Mat4FromAxes({2 / width, 0, 0}, {0, 2 / height, 0}, {0, 0, 1 / depth}, {0, 0, -zNear / depth});
}

MAT4 Mat4OrthoPixels(float width, float height, float zNear, float zFar) {
  // The negative height makes y grow downwards, and the offsets put pixel (0, 0) in the top left
  // corner. At 800 by 600, pixel (800, 600) lands on (1, -1).
  MAT4 projection = Mat4OrthoLH(width, -height, zNear, zFar);
  projection.m[3][0] = -1;
  projection.m[3][1] = 1;
  return projection;
}

MAT4 Mat4Adjugate(const MAT4& matrix) {
  MAT4 adjugate;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) adjugate.m[j][i] = Cofactor(matrix, i, j);
  return adjugate;
}

float Mat4Determinant(const MAT4& matrix) {
  float determinant = 0;
  for (int j = 0; j < 4; ++j) determinant += matrix.m[0][j] * Cofactor(matrix, 0, j);
  return determinant;
}

MAT4 Mat4Inverse(const MAT4& matrix) {
  MAT4 inverse = Mat4Adjugate(matrix);
  const float determinant = Mat4Determinant(matrix);
  // Here the caller gets the adjugate undivided. Scale counts as well: a uniform scale of 0.002
  // has determinant 8e-9 and ends up here.
  if (std::abs(determinant) < kSmallestDeterminant) {
    SlLog(SLLOG_D3D, "Mat4Inverse(): Non-singular matrix, no inverse!\n");
    return inverse;
  }
  for (auto& row : inverse.m)
    for (float& element : row) element /= determinant;
  return inverse;
}

MAT4 Mat4InverseRigid(const MAT4& matrix) {
  // Transposing undoes a rotation only while the axes are perpendicular and of unit length, so
  // scaled matrices need Mat4Inverse. Rebuilding from the axes first keeps the position out of the
  // transpose.
  MAT4 inverse = Mat4Transpose(Mat4FromAxes(matrix.Right(), matrix.Up(), matrix.Forward()));
  inverse.SetPosition(Vec3TransformDir(-matrix.Position(), inverse));
  return inverse;
}

// Measured from straight up, not from the horizon: 0 is up, pi / 2 level and pi straight down.
float Mat4GetPitch(const MAT4& matrix) { return SafeAcos(matrix.Forward().y); }

float Mat4GetHeading(const MAT4& matrix) {
  const VECTOR3 forward = matrix.Forward();
  const float level = Vec3Length(Vec3Flat(forward));
  // Straight up or down has no heading, and the division below would be by 0.
  if (level == 0) return 0;
  const float heading = SafeAcos(forward.z / level);
  // The largest float below 2 pi, so that a full turn is never reached.
  constexpr float kFullTurn = 6.283185f;
  // The arc cosine covers only half a turn, so the sign of x picks the side. Forward (-1, 0, 0)
  // gives 1.5708 and thus 4.7124.
  return forward.x < 0 ? kFullTurn - heading : heading;
}
