/*
 * Checks overlaps, ray and segment hits, closest approach and visibility, mostly on a cube from -1
 * to 1 that is moved or turned by a matrix. The numbers are chosen at edges, where a shape just
 * touches or just misses, because the functions differ in whether touching counts.
 */
#include "engine/platform/math/geometry.h"

#include "tests/support/near.h"

namespace {

constexpr BOX3 kCube = BoxSetHalfSize(1);

BOX3 CubeAt(VECTOR3 centre) { return BoxTransform(kCube, Mat4Translation(centre)); }

TEST(Geometry, TouchingCountsForBoxesButNotForSpheres) {
  // The second cube begins at x = 1, where the first one ends.
  EXPECT_TRUE(BoxOverlapsBox(kCube, CubeAt({2, 0, 0})));
  EXPECT_FALSE(BoxOverlapsBox(kCube, CubeAt({0, 0, -2.1f})));
  EXPECT_TRUE(BoxContainsPoint(kCube, {1, -1, 1}));
  EXPECT_FALSE(SphereOverlapsSphere({}, 1, {3, 0, 0}, 2));
  // The distance equals the sum of the radii; that is no overlap, and -1 says so.
  EXPECT_EQ(SphereOverlapDepth({}, 1, {3, 0, 0}, 2), -1);
  // The depth is a share of the summed radii: (1 + 3 - 1) / 4.
  EXPECT_EQ(SphereOverlapDepth({}, 1, {1, 0, 0}, 3), 0.75f);
}

TEST(Geometry, BoxesGrowAndTurn) {
  BOX3 box = BoxSetSize(2, 4, 6);
  BoxAddPoint(box, {5, 0, -4});
  BoxAddSphere(box, {0, 2, 0}, 1.5f);
  // The point moves the upper x to 5 and the lower z to -4; the sphere reaches x = -1.5 and y =
  // 3.5. The other sides stay.
  EXPECT_EQ(box, BoxSet({-1.5f, -2, -4}, {5, 3.5f, 3}));
  // The turn comes first in the product, so the cube spins about its own centre and is then
  // lifted. Its corners reach the square root of 2 along x and z.
  const BOX3 turned = BoxTransform(kCube, Mat4RotationY(kPi / 4) * Mat4Translation({0, 10, 0}));
  EXPECT_TRUE(Near(turned.min, {-1.41421f, 9, -1.41421f}));
  EXPECT_TRUE(Near(turned.max, {1.41421f, 11, 1.41421f}));
}

TEST(Geometry, RaysHitBoxesWithinStrictBounds) {
  const struct {
    const char* what;
    RAY3 ray;
    float reach;
    bool hits;
  } cases[] = {
      {"head on", {{0, 0, -5}, kAxisZ}, 10, true},
      {"backwards along x", {{5, 0, 0}, {-1, 0, 0}}, 10, true},
      {"from inside", {{}, kAxisX}, 0.1f, true},
      {"negative zeros", {{0, 0, -5}, {-0.0f, -0.0f, 1}}, 10, true},
      {"along a face", {{1, 0, -5}, kAxisZ}, 10, true},
      {"beside", {{1.1f, 0, -5}, kAxisZ}, 10, false},
      {"past a corner", {{0, 0, -2.1f}, {1, 0, 1}}, 10, false},
      {"away", {{0, 0, -5}, -kAxisZ}, 10, false},
      {"ending on the face", {{0, 0, -5}, kAxisZ}, 4, false},
  };
  // The box is 4 away from z = -5, so a reach of exactly 4 misses, while a ray running within a
  // face hits. Negative zeros matter because dividing by them flips the sign of infinity.
  for (const auto& [what, ray, reach, hits] : cases) EXPECT_EQ(RayHitsBox(kCube, ray, 0, reach), hits) << what;
  // A segment without length is tested as a point.
  EXPECT_TRUE(SegmentHitsBox(kCube, {{1, 0, 0}, {1, 0, 0}}));
  EXPECT_FALSE(SegmentHitsBox(kCube, {{2, 0, 0}, {2, 0, 0}}));
}

TEST(Geometry, SegmentsHitTheTurnedBoxAndNotItsBounds) {
  const MAT4 placed = Mat4RotationY(kPi / 4) * Mat4Translation({10, 0, 0});
  const BOX3 bounds = BoxTransform(kCube, placed);
  // The turned cube's tip reaches x = 11.414 on the axis, so a line at 11.3 passes through it.
  const SEGMENT3 throughTip{{11.3f, 5, 0}, {11.3f, -5, 0}};
  EXPECT_TRUE(SegmentHitsLocalBox(throughTip, &bounds, kCube, placed));
  // The bounds are tested first and must fit the placed box; wrong ones hide a real hit.
  EXPECT_FALSE(SegmentHitsLocalBox(throughTip, &kCube, kCube, placed));
  // At x = 11, z = 1 the line is inside the bounds but beside the turned cube.
  EXPECT_FALSE(SegmentHitsLocalBox({{11, 5, 1}, {11, -5, 1}}, &bounds, kCube, placed));
}

TEST(Geometry, PlanesAndTrianglesAreHitFromTheFrontEvenBehindTheOrigin) {
  EXPECT_EQ(RayIntersectPlane({0, 5, 0}, {1, -1, 0}, kUp, 2), (VECTOR3{3, 2, 0}));
  // The plane lies behind this ray, and the point is still returned, at a distance of -2. The
  // caller has to check the direction.
  EXPECT_EQ(RayIntersectPlane({0, 0, 0}, {1, -1, 0}, kUp, 2), (VECTOR3{-2, 2, 0}));
  EXPECT_FALSE(RayIntersectPlane({0, 5, 0}, kAxisX, kUp, 2));

  constexpr VECTOR3 a{0, 0, 3}, b{0, 4, 3}, c{4, 0, 3};
  const TriangleHit hit = RayIntersectTriangle({2, 1, 0}, kAxisZ, a, b, c).value();
  // u belongs to b and v to c: 0.25 * 4 gives y = 1 and 0.5 * 4 gives x = 2.
  EXPECT_TRUE(Near(VECTOR3{hit.t, hit.u, hit.v}, {3, 0.25f, 0.5f}));
  EXPECT_EQ(RayIntersectTriangle({0, 0, 5}, kAxisZ, a, b, c).value().t, -2);
  // Swapping two corners turns the triangle's back to the ray.
  EXPECT_FALSE(RayIntersectTriangle({2, 1, 0}, kAxisZ, a, c, b));
  // Here u + v is 0.5 + 0.75, beyond the edge between b and c.
  EXPECT_FALSE(RayIntersectTriangle({3, 2, 0}, kAxisZ, a, b, c));
}

TEST(Geometry, ClosestApproachLooksOnlyAhead) {
  // The two close in at speed 2 and are level after 2 seconds, 3 apart.
  EXPECT_FLOAT_EQ(Vec3ClosestApproach({}, kAxisX, {4, 3, 0}, -kAxisX), 3);
  // They are moving apart, so the closest moment is now, at distance 5.
  EXPECT_FLOAT_EQ(Vec3ClosestApproach({}, -kAxisX, {4, 3, 0}, {}), 5);
  // With equal velocities the distance never changes; the answer is then -1, not 5.
  EXPECT_EQ(Vec3ClosestApproach({}, kAxisX, {4, 3, 0}, kAxisX), -1);
}

TEST(Geometry, VisibilityKnowsEverySideButTheFarOne) {
  const MAT4 view = Mat4PerspectiveFovLH(kHalfPi, 1, 1, 100);
  // At depth 5 a right-angled view reaches 5 to each side, so -9 is off to the left and 9 above.
  EXPECT_EQ(Vec3ClipCode({-9, 9, 5}, view), kClipLeft | kClipAbove);
  EXPECT_EQ(Vec3ClipCode({-9, 9, -5}, view), kClipLeft | kClipAbove | kClipNear);
  // The second cube straddles the near plane, and the third starts at x = 10.5 where the view is
  // 11 wide at its back. The last is far beyond 100 and still counts as visible.
  for (const VECTOR3 seen : {VECTOR3{0, 0, 10}, {0, 0, 0.5f}, {11.5f, 0, 10}, {0, 0, 5000}})
    EXPECT_TRUE(BoxIsVisible(CubeAt(seen), view)) << seen.x << " " << seen.z;
  // Behind the eye, then too far right (12 against 11), then too far down.
  for (const VECTOR3 hidden : {VECTOR3{0, 0, -5}, {13, 0, 10}, {0, -13, 10}})
    EXPECT_FALSE(BoxIsVisible(CubeAt(hidden), view)) << hidden.x << " " << hidden.z;
}

}  // namespace
