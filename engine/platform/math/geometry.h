#pragma once

#include <optional>

#include "engine/platform/math/matrix.h"

// An axis-aligned box, with min <= max on every axis.
struct BOX3 {
  VECTOR3 min, max;

  constexpr bool operator==(const BOX3&) const = default;
  constexpr VECTOR3 Size() const { return max - min; }
  // Bits 0, 1 and 2 of the index choose max on x, y and z.
  constexpr VECTOR3 Corner(int index) const {
    return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
  }
};

// The parameter t along a ray is a distance only when the direction has unit length.
struct RAY3 {
  VECTOR3 origin, direction;

  constexpr VECTOR3 At(float t) const { return origin + direction * t; }
};

struct SEGMENT3 {
  VECTOR3 start, end;
};

// Boxes

constexpr BOX3 BoxSet(VECTOR3 min, VECTOR3 max) { return {min, max}; }
constexpr BOX3 BoxSetPoint(VECTOR3 point) { return {point, point}; }
// These two are centred on the origin.
constexpr BOX3 BoxSetHalfSize(float half) { return {{-half, -half, -half}, {half, half, half}}; }
constexpr BOX3 BoxSetSize(float x, float y, float z) { return {VECTOR3{x, y, z} / -2, VECTOR3{x, y, z} / 2}; }

constexpr VECTOR3 BoxCenter(const BOX3& box) { return (box.min + box.max) / 2; }

constexpr void BoxAddBox(BOX3& box, const BOX3& other) {
  box = {Vec3Min(box.min, other.min), Vec3Max(box.max, other.max)};
}
constexpr void BoxAddPoint(BOX3& box, VECTOR3 point) { BoxAddBox(box, {point, point}); }
constexpr void BoxAddSphere(BOX3& box, VECTOR3 centre, float radius) {
  const VECTOR3 reach{radius, radius, radius};
  BoxAddBox(box, {centre - reach, centre + reach});
}

// Faces count as inside, and boxes that touch overlap.
constexpr bool BoxContainsPoint(const BOX3& box, VECTOR3 p) {
  return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y && p.z >= box.min.z &&
         p.z <= box.max.z;
}
constexpr bool BoxOverlapsBox(const BOX3& a, const BOX3& b) {
  return !(a.max.x < b.min.x || a.min.x > b.max.x || a.max.y < b.min.y || a.min.y > b.max.y || a.max.z < b.min.z ||
           a.min.z > b.max.z);
}

// The tightest axis-aligned box around the transformed corners.
[[nodiscard]] BOX3 BoxTransform(const BOX3& box, const MAT4& matrix);

// Rays and segments

constexpr RAY3 RaySet(VECTOR3 origin, VECTOR3 direction) { return {origin, direction}; }
constexpr SEGMENT3 SegmentSet(VECTOR3 start, VECTOR3 end) { return {start, end}; }

// Whether the ray is in the box anywhere strictly between t0 and t1. Grazing a face hits.
bool RayHitsBox(const BOX3& box, const RAY3& ray, float t0, float t1);
bool SegmentHitsBox(const BOX3& box, const SEGMENT3& segment);
// Tests a world-space segment against the model-space box of an object that `matrix` places. The world box is a cheap
// first test and the inverse saves inverting the matrix; either may be null.
bool SegmentHitsLocalBox(const SEGMENT3& segment, const BOX3* worldBox, const BOX3& localBox, const MAT4& matrix,
                         const MAT4* inverse = nullptr);

// Where the line meets the plane normal . p = d, which may be behind the origin. None unless it runs against the
// normal.
std::optional<VECTOR3> RayIntersectPlane(VECTOR3 origin, VECTOR3 direction, VECTOR3 normal, float d);

struct TriangleHit {
  float t = 0;  // along the ray; negative behind its origin
  float u = 0;  // the weight of corner b
  float v = 0;  // the weight of corner c
};
// Only the front face is hit: the one whose corners run clockwise as the ray sees them.
std::optional<TriangleHit> RayIntersectTriangle(VECTOR3 origin, VECTOR3 direction, VECTOR3 a, VECTOR3 b, VECTOR3 c);

// Spheres and moving points

// Spheres that only touch do not overlap.
constexpr bool SphereOverlapsSphere(VECTOR3 centre1, float radius1, VECTOR3 centre2, float radius2) {
  return Vec3DistSq(centre1, centre2) < FltSquare(radius1 + radius2);
}
// 1 for concentric spheres, falling towards 0 as they come to touch; -1 when they do not overlap.
float SphereOverlapDepth(VECTOR3 centre1, float radius1, VECTOR3 centre2, float radius2);

// The smallest distance that two steadily moving points will have from now on; -1 when they move alike.
float Vec3ClosestApproach(VECTOR3 positionA, VECTOR3 velocityA, VECTOR3 positionB, VECTOR3 velocityB);

// A uniformly random offset in the ground plane: y is 0.
VECTOR3 RandomPointInDisc(float radius);

// Visibility through a matrix that leads to clip space

// The sides of the view that a point is outside of. There is none for the far plane.
enum ClipCode { kClipLeft = 1, kClipRight = 2, kClipAbove = 4, kClipBelow = 8, kClipNear = 16 };

// Clip x and y divided by w, and clip z undivided. Where w is 0 nothing is divided.
VECTOR3 Vec3ProjectClip(VECTOR3 point, const MAT4& matrix);
int Vec3ClipCode(VECTOR3 point, const MAT4& matrix);
// False only when all corners are outside the same side.
bool BoxIsVisible(const BOX3& box, const MAT4& matrix);
