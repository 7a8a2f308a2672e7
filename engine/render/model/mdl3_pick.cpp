/*
 * Walks a node tree with a world-space segment and tests the triangles of each collidable node in
 * that node's own space, keeping the nearest hit. One MDL3EXPICK travels through the whole walk:
 * its nearest shrinks with each accepted hit, so later triangles and nodes must beat what earlier
 * ones found. The caller sets nearest and hitCount beforehand, since neither is reset here.
 */
#include "engine/render/model/mdl3_pick.h"

namespace {

constexpr float kPickReach = 100000;

// Raises a negative coordinate by whole repeats of the texture.
float NotNegative(float coordinate) { return coordinate < 0 ? coordinate - std::floor(coordinate) : coordinate; }

void SetUv(MDL3EXPICK& pick, const TriangleHit& hit) {
  const auto& [a, b, c] = pick.triangle;
  // The hit's u weighs b and its v weighs c, both against a. A sum of -1.25 becomes -1.25 + 2 =
  // 0.75, while 1.25 stays as it is.
  pick.u = NotNegative(a.u + hit.u * (b.u - a.u) + hit.v * (c.u - a.u));
  pick.v = NotNegative(a.v + hit.u * (b.v - a.v) + hit.v * (c.v - a.v));
}

void PickTriangles(const MDL3& model, const MDL3NODE& node, const MAT4& inWorld, MDL3EXPICK& pick) {
  const MAT4 toNode = Mat4Inverse(inWorld);
  const VECTOR3 start = Vec3TransformPoint(pick.start, toNode), end = Vec3TransformPoint(pick.end, toNode);
  const RAY3 ray{start, Vec3Normalize(end - start)};
  const float length = Vec3Distance(start, end);
  // A scaled node measures in units of its own, so hits are compared in the world's.
  const float toWorldUnits = Vec3Distance(pick.start, pick.end) / length;

  bool improved = false;
  const std::span<const uint16_t> indices = model.IndicesOf(node);
  for (size_t i = 0; i < indices.size(); i += 3) {
    const MDL3VERTEX &a = model.vertices[indices[i]], &b = model.vertices[indices[i + 1]],
                     &c = model.vertices[indices[i + 2]];
    const auto hit = RayIntersectTriangle(ray.origin, ray.direction, a.position, b.position, c.position);
    // In a node scaled by 2, a world segment of 10 is 5 long, so toWorldUnits is 2 and a hit at t
    // = 3 counts as 6. Of two equally near hits the first stays.
    if (!hit || !(hit->t > 0 && hit->t < length && hit->t * toWorldUnits < pick.nearest)) continue;
    improved = true;
    pick.nearest = hit->t * toWorldUnits;
    pick.localHit = ray.At(hit->t);
    pick.triangle = {a, b, c};
    SetUv(pick, *hit);
  }
  if (!improved) return;
  ++pick.hitCount;
  pick.node = &node;
  pick.worldHit = Vec3TransformPoint(pick.localHit, inWorld);
}

void PickSubtree(const MDL3& model, const MDL3NODE& node, const MAT4& parentMatrix, MDL3EXPICK& pick) {
  const MAT4 inWorld = node.PlacedIn(parentMatrix);
  // A node that is not tested still passes its matrix on, and its children are tested by their own
  // flags.
  if (node.numTris > 0 && node.flags & COLLISION) PickTriangles(model, node, inWorld, pick);
  for (const MDL3NODE* child = node.firstChild; child; child = child->nextSibling)
    PickSubtree(model, *child, inWorld, pick);
}

}  // namespace

int Mdl3PickUv(const MDL3& model, const MDL3NODE& node, MDL3EXPICK& pick) {
  pick.direction = Vec3Normalize(pick.end - pick.start);
  PickSubtree(model, node, pick.world, pick);
  return pick.hitCount;
}

int Mdl3Pick(const MDL3& model, const MDL3NODE& node, VECTOR3 start, VECTOR3 end, VECTOR3& hit, const MAT4& world) {
  MDL3EXPICK pick{start, end, world, kPickReach};
  if (Mdl3PickUv(model, node, pick) > 0) hit = pick.worldHit;
  return pick.hitCount;
}
