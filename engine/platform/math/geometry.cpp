/*
 * Answers hit, overlap and visibility questions about boxes, rays, triangles, spheres and moving
 * points. The segment tests lead down to RayHitsBox, handing it a unit direction so that its
 * parameters are distances. For a placed object the segment is moved into model space, where the
 * box is still axis-aligned. Visibility goes through clip space instead, from one point's code to
 * the codes shared by a box's corners.
 */
#include "engine/platform/math/geometry.h"

#include <algorithm>
#include <limits>

#include "engine/platform/random.h"

namespace {

constexpr float kSmallestTriangleDeterminant = 0.00001f;
constexpr float kSmallestRelativeSpeed = 0.0001f;

constexpr int SideCode(float coordinate, int above, int below) {
  return coordinate > 1 ? above : coordinate < -1 ? below : 0;
}

}  // namespace

BOX3 BoxTransform(const BOX3& box, const MAT4& matrix) {
  BOX3 bounds = BoxSetPoint(matrix.Position());
  for (int axis = 0; axis < 3; ++axis) {
    // Each matrix row adds its own smaller and larger product, which bounds all eight corners
    // without visiting them. With x from -1 to 2 and a row of (-3, 0, 0) the products are 3 and
    // -6, so the bounds grow by -6 and 3.
    const VECTOR3 low = matrix.Row(axis) * box.min[axis], high = matrix.Row(axis) * box.max[axis];
    bounds.min += Vec3Min(low, high);
    bounds.max += Vec3Max(low, high);
  }
  return bounds;
}

bool RayHitsBox(const BOX3& box, const RAY3& ray, float t0, float t1) {
  float entry = -std::numeric_limits<float>::infinity(), exit = -entry;
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis], toMax = box.max[axis] - ray.origin[axis];
    const float step = ray.direction[axis];
    if (step == 0) {
      // A ray parallel to these two faces never crosses them, and dividing by its zero step would
      // be meaningless. It can hit only if it already runs between them.
      if (!(toMin <= 0 && toMax >= 0)) return false;
      continue;
    }
    const float slabEntry = (step > 0 ? toMin : toMax) / step, slabExit = (step > 0 ? toMax : toMin) / step;
    // The ray is inside the box only while it is between all three pairs of faces, so the spans
    // are intersected: latest entry, earliest exit. Equality passes, which lets a ray through an
    // edge count.
    if (!(slabExit >= entry && exit >= slabEntry)) return false;
    entry = std::max(entry, slabEntry);
    exit = std::min(exit, slabExit);
  }
  return entry < t1 && exit > t0;
}

bool SegmentHitsBox(const BOX3& box, const SEGMENT3& segment) {
  const VECTOR3 span = segment.end - segment.start;
  const float length = Vec3Length(span);
  // A segment without length has no direction to divide out, so it is tested as a point.
  if (length == 0) return BoxContainsPoint(box, segment.start);
  return RayHitsBox(box, {segment.start, span / length}, 0, length);
}

bool SegmentHitsLocalBox(const SEGMENT3& segment, const BOX3* worldBox, const BOX3& localBox, const MAT4& matrix,
                         const MAT4* inverse) {
  if (worldBox && !SegmentHitsBox(*worldBox, segment)) return false;
  const MAT4 toLocal = inverse ? *inverse : Mat4Inverse(matrix);
  return SegmentHitsBox(localBox,
                        {Vec3TransformPoint(segment.start, toLocal), Vec3TransformPoint(segment.end, toLocal)});
}

std::optional<VECTOR3> RayIntersectPlane(VECTOR3 origin, VECTOR3 direction, VECTOR3 normal, float d) {
  const float approach = Vec3Dot(direction, normal);
  if (approach >= 0) return std::nullopt;
  // Height above the plane over the speed towards it gives t. From y = 10 with direction y = -2
  // and the plane y = 4, t is 6 / 2 = 3.
  return origin + direction * (-(Vec3Dot(normal, origin) - d) / approach);
}

std::optional<TriangleHit> RayIntersectTriangle(VECTOR3 origin, VECTOR3 direction, VECTOR3 a, VECTOR3 b, VECTOR3 c) {
  const VECTOR3 edge1 = b - a, edge2 = c - a;
  const VECTOR3 p = Vec3Cross(direction, edge2);
  const float determinant = Vec3Dot(edge1, p);
  // Negative for a back face and near 0 for an edge-on ray. It also grows with the triangle's area
  // and the direction's length, so the limit drops very small triangles too. Until the division at
  // the end, u and v are still multiplied by it.
  if (!(determinant >= kSmallestTriangleDeterminant)) return std::nullopt;

  // Without a little slack, rounding lets a ray through the seam between two triangles.
  constexpr float kSeamShare = 0.0002f;
  const float slack = kSeamShare * determinant;
  const VECTOR3 fromA = origin - a;
  const float u = Vec3Dot(fromA, p);
  if (u < -slack || u > determinant + slack) return std::nullopt;

  const VECTOR3 q = Vec3Cross(fromA, edge1);
  const float v = Vec3Dot(direction, q);
  if (v < -slack || u + v > determinant + slack) return std::nullopt;

  const float scale = 1 / determinant;
  return TriangleHit{Vec3Dot(edge2, q) * scale, u * scale, v * scale};
}

float SphereOverlapDepth(VECTOR3 centre1, float radius1, VECTOR3 centre2, float radius2) {
  const float distance = Vec3Distance(centre1, centre2), reach = radius1 + radius2;
  // Radii 2 and 3 at distance 4 give 1 - 4 / 5 = 0.2. Two zero radii at one point fail the
  // comparison, so reach is never 0 in the division.
  return reach > distance ? 1 - distance / reach : -1;
}

float Vec3ClosestApproach(VECTOR3 positionA, VECTOR3 velocityA, VECTOR3 positionB, VECTOR3 velocityB) {
  const VECTOR3 closing = velocityA - velocityB;
  if (Vec3Length(closing) < kSmallestRelativeSpeed) return -1;
  // Points that are moving apart were closest in the past; the clamp to 0 then gives their present
  // distance.
  const float time = std::max(0.0f, Vec3Dot(positionB - positionA, closing) / Vec3LengthSq(closing));
  return Vec3Distance(positionA + velocityA * time, positionB + velocityB * time);
}

VECTOR3 RandomPointInDisc(float radius) {
  const float angle = SlRandFloat(kTwoPi);
  // Area grows with the square of the radius, so a plain draw would crowd the centre. The root
  // turns 0.25 into half the radius, within which a quarter of the disc lies.
  const float distance = radius * std::sqrt(SlRandFloat(1));
  return {distance * std::cos(angle), 0, distance * std::sin(angle)};
}

VECTOR3 Vec3ProjectClip(VECTOR3 point, const MAT4& matrix) {
  const VECTOR4 clip = Vec4Transform({point.x, point.y, point.z, 1}, matrix);
  if (clip.w == 0) return clip.Xyz();
  return {clip.x / clip.w, clip.y / clip.w, clip.z};
}

int Vec3ClipCode(VECTOR3 point, const MAT4& matrix) {
  const VECTOR3 clip = Vec3ProjectClip(point, matrix);
  // Behind the eye w is negative, which mirrors x and y.
  if (clip.z <= 0)
    return kClipNear | SideCode(clip.x, kClipLeft, kClipRight) | SideCode(clip.y, kClipBelow, kClipAbove);
  return SideCode(clip.x, kClipRight, kClipLeft) | SideCode(clip.y, kClipAbove, kClipBelow);
}

bool BoxIsVisible(const BOX3& box, const MAT4& matrix) {
  int shared = ~0;
  // A bit survives only if every corner has it, so codes 1 and 5 leave 1 and a later 0 ends the
  // loop. A box whose corners are outside different sides counts as visible even if it misses the
  // view.
  for (int corner = 0; corner < 8 && shared != 0; ++corner) shared &= Vec3ClipCode(box.Corner(corner), matrix);
  return shared == 0;
}
