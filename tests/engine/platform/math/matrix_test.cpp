/*
 * Checks the vector, matrix and quaternion functions against results worked out by hand. The cases
 * pin the conventions these functions share: left-handed turns, +Z forward, +Y up and projected
 * depth from 0 to 1. Degenerate input, such as zero vectors and a singular matrix, has fixed
 * results here too, so changing one breaks a test.
 */
#include "engine/platform/math/matrix.h"

#include "engine/host/debugger.h"
#include "engine/platform/log.h"
#include "engine/platform/math/quaternion.h"
#include "tests/support/near.h"

namespace {

VECTOR3 Projected(VECTOR3 point, const MAT4& projection) {
  const VECTOR4 clip = Vec4Transform({point.x, point.y, point.z, 1}, projection);
  return clip.Xyz() / clip.w;
}

TEST(Vector, NormalisesExactlyOrFastAndLeavesZeroAlone) {
  EXPECT_TRUE(Near(Vec3Normalize({3, 0, 4}), {0.6f, 0, 0.8f}, 1e-6f));
  // The fast versions are about 0.17 percent short, and that error is pinned: length 1 comes out
  // as 0.998307, length 10 as 9.98307.
  EXPECT_NEAR(Vec3NormalizeFast({0, 0, 1}).z, 0.998307f, 1e-6f);
  EXPECT_NEAR(Vec3SetLengthFast({2, 0, 0}, 10).x, 9.98307f, 1e-4f);
  EXPECT_EQ(Vec3Normalize({}), VECTOR3());
  EXPECT_EQ(Vec3NormalizeFast({}), VECTOR3());
}

// Y is ignored, as {1, 5, 1} shows. Two results differ from a plain atan2(x, z): straight back is
// -180, not 180, and the zero vector gives -90.
TEST(Vector, HeadingRunsFromForwardTowardsRight) {
  const std::pair<VECTOR3, float> cases[] = {{{0, 0, 1}, 0},    {{1, 5, 1}, 45},     {{1, 0, 0}, 90},
                                             {{1, 0, -1}, 135}, {{-1, 0, -1}, -135}, {{0, 0, -1}, -180},
                                             {{0, 0, 0}, -90}};
  for (const auto& [v, degrees] : cases) EXPECT_NEAR(ToDegrees(Vec3Heading(v)), degrees, 1e-3f);
}

// The two functions take elevation with opposite signs: 30 degrees at radius 2 adds 1 to y in the
// first and gives y = -1 in the second.
TEST(Vector, SphericalAnglesStartAtTheXAxis) {
  EXPECT_TRUE(Near(Vec3OnSphere({1, 1, 1}, kHalfPi, ToRadians(30), 2), {1, 2, 2.73205f}));
  EXPECT_TRUE(Near(Vec3FromSpherical({2, 0, ToRadians(30)}), {1.73205f, -1, 0}));
}

TEST(Matrix, RotatesLeftHandedAndCarriesThePositionAlong) {
  EXPECT_TRUE(Near(Vec3TransformDir(kAxisY, Mat4RotationX(kHalfPi)), kAxisZ));
  EXPECT_TRUE(Near(Vec3TransformDir(kAxisX, Mat4RotationZ(kHalfPi)), kAxisY));
  // The turn applies after the existing translation, so the position swings from {0, 0, 5} to {5,
  // 0, 0} along with the axes.
  MAT4 matrix = Mat4Translation({0, 0, 5});
  Mat4RotateY(matrix, kHalfPi);
  EXPECT_TRUE(Near(matrix, Mat4FromAxes(-kAxisZ, kAxisY, kAxisX, {5, 0, 0})));
  EXPECT_TRUE(
      Near(Mat4FromRollPitchYaw(0.3f, 0.7f, 1.9f), Mat4RotationX(0.7f) * Mat4RotationZ(0.3f) * Mat4RotationY(1.9f)));
}

TEST(Matrix, ShearsAndMirrors) {
  MAT4 bent = Mat4Identity();
  // X gains 0.5 * y and z gains -1 * y, so {1, 2, 3} becomes {2, 2, 1}.
  Mat4ShearByY(bent, 0.5f, -1);
  EXPECT_TRUE(Near(Vec3TransformPoint({1, 2, 3}, bent), {2, 2, 1}));
  EXPECT_TRUE(Near(Vec3TransformPoint({1, 5, 3}, Mat4Reflect({9, 2, 9}, kUp)), {1, -1, 3}));
}

TEST(Matrix, InversesMultiplyBackToTheIdentity) {
  const MAT4 rigid = Mat4FromRollPitchYaw(0.3f, 0.7f, 1.9f) * Mat4Translation({1, -2, 3});
  for (const MAT4& matrix : {rigid, Mat4Scaling({2, 3, 0.5f}) * rigid, rigid * Mat4PerspectiveFovLH(1, 1.5f, 1, 10)})
    EXPECT_TRUE(Near(matrix * Mat4Inverse(matrix), Mat4Identity()));
  EXPECT_TRUE(Near(rigid * Mat4InverseRigid(rigid), Mat4Identity()));
}

TEST(Matrix, WithoutAnInverseGivesItsAdjugateAndSaysSo) {
  const host::DebuggerRecorder log;
  SlLogSetOutput(SLLOG_TODEBUGGER);
  SlLogSetMask(kLogEverything);
  MAT4 adjugate;
  // With a zero determinant the adjugate comes back undivided. Scaling by 0, 2, 3 leaves one
  // cofactor that is not zero, 2 * 3 = 6.
  adjugate.m[0][0] = 6;
  EXPECT_EQ(Mat4Inverse(Mat4Scaling({0, 2, 3})), adjugate);
  EXPECT_EQ(log.Text(), "Mat4Inverse(): Non-singular matrix, no inverse!\n");
}

TEST(Matrix, FacesATarget) {
  EXPECT_TRUE(Near(Mat4ObjectLookAt({1, 2, 3}, {9, 2, 3}), Mat4FromAxes(-kAxisZ, kAxisY, kAxisX, {1, 2, 3})));
  // Seen from the eye the target point is {8, 1, -2}. Facing +X, right is -Z, hence 2 right, 1 up
  // and 8 ahead.
  EXPECT_TRUE(Near(Vec3TransformPoint({9, 3, 1}, Mat4LookAtLH({1, 2, 3}, {9, 2, 3})), {2, 1, 8}));
  EXPECT_TRUE(Near(Mat4FromDir({0, 0.6f, 0.8f}).Up(), {0, 0.8f, -0.6f}));
  EXPECT_EQ(Mat4FromDirFixedUp({0, 0.6f, 0.8f}).Up(), kUp);
}

// Pitch is measured from straight up, and heading runs to 270 rather than -90. The rows 1.001 and
// -2 long would make an unclamped arc cosine return NaN.
TEST(Matrix, PitchAndHeadingAreDefinedForEveryForwardRow) {
  const struct {
    VECTOR3 forward;
    float pitch, heading;
  } cases[] = {{kAxisZ, 90, 0}, {kAxisX, 90, 90}, {-kAxisX, 90, 270}, {{0, 1.001f, 0}, 0, 0}, {{0, -2, 0}, 180, 0}};
  for (const auto& [forward, pitch, heading] : cases) {
    EXPECT_NEAR(ToDegrees(Mat4GetPitch(Mat4FromAxes({}, {}, forward))), pitch, 1e-3f);
    EXPECT_NEAR(ToDegrees(Mat4GetHeading(Mat4FromAxes({}, {}, forward))), heading, 1e-3f);
  }
}

TEST(Matrix, ProjectionsMapTheirVolumeToDepthZeroToOne) {
  // At depth 1 the view is 2 wide and 1 high to either side; at depth 11 it is 22 wide, so x = -11
  // lands on -0.5.
  const MAT4 perspective = Mat4PerspectiveFovLH(kHalfPi, 2, 1, 11);
  EXPECT_TRUE(Near(Projected({2, 1, 1}, perspective), {1, 1, 0}));
  EXPECT_TRUE(Near(Projected({-11, 0, 11}, perspective), {-0.5f, 0, 1}));
  EXPECT_TRUE(Near(Projected({2, -1, 3}, Mat4OrthoLH(4, 2, 1, 5)), {1, -1, 0.5f}));
  EXPECT_TRUE(Near(Projected({0, 0, 0}, Mat4OrthoPixels(800, 600, 0, 1)), {-1, 1, 0}));
  EXPECT_TRUE(Near(Projected({800, 600, 1}, Mat4OrthoPixels(800, 600, 0, 1)), {1, -1, 1}));
}

TEST(Quaternion, TurnsAPointAboutAnAxis) {
  // A third of a turn about the diagonal takes each axis to the next.
  const QUAT turn = QuatNormalize({1, 1, 1, 1});
  // The point keeps its length only if QuatInverse returns a unit quaternion, {-0.5, -0.5, -0.5,
  // 0.5}, for an argument of length 4.
  const QUAT point = turn * QUAT{1, 2, 3, 0} * QuatInverse({2, 2, 2, 2});
  EXPECT_TRUE(Near(VECTOR3{point.x, point.y, point.z}, {3, 1, 2}));
}

}  // namespace
