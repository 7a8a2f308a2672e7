/*
 * Walks the node tree from the root, each parent before its children, and derives flags, box and
 * sphere from the corners of a node's own triangles. On the way it widens the root's box with
 * every corner, carried into model space. Links and indices must have been checked before, because
 * nothing here tests them.
 */
#include "engine/render/model/mdl3_bounds.h"

#include <algorithm>

#include "engine/render/model/mdl3.h"

namespace {

// Gives one point for each index, so a shared vertex comes up repeatedly, which changes no bounds.
std::vector<VECTOR3> CornersOf(const MDL3& model, const MDL3NODE& node) {
  std::vector<VECTOR3> corners;
  for (const uint16_t index : model.IndicesOf(node)) corners.push_back(model.vertices[index].position);
  return corners;
}

// Of the three pairs of points that are extreme along an axis, the one that is farthest apart.
SEGMENT3 WidestPair(const std::vector<VECTOR3>& points) {
  // A point paired with itself gives a valid result even when all points coincide.
  SEGMENT3 widest{points[0], points[0]};
  for (int axis = 0; axis < 3; ++axis) {
    const auto lower = [axis](VECTOR3 a, VECTOR3 b) { return a[axis] < b[axis]; };
    const VECTOR3 low = *std::min_element(points.begin(), points.end(), lower);
    const VECTOR3 high = *std::max_element(points.begin(), points.end(), lower);
    if (Vec3DistSq(low, high) > Vec3DistSq(widest.start, widest.end)) widest = {low, high};
  }
  return widest;
}

// Ritter's method: a sphere on the widest pair grows towards each point that it misses.
VECTOR3 BoundingSphereCenter(const std::vector<VECTOR3>& points) {
  const SEGMENT3 diameter = WidestPair(points);
  VECTOR3 center = (diameter.start + diameter.end) / 2;
  float radius = Vec3Distance(diameter.start, diameter.end) / 2;
  for (const VECTOR3 point : points) {
    if (Vec3DistSq(point, center) <= radius * radius) continue;
    const float distance = Vec3Distance(point, center);
    radius = (distance + radius) / 2;
    // With centre 0, radius 1 and a point at 3, the distance is 3, the new radius 2 and the new
    // centre 1: the sphere now spans -1 to 3. The distance exceeds the old radius here, so it is
    // never 0.
    center = (center * radius + point * (distance - radius)) / distance;
  }
  return center;
}

void SetFlags(MDL3NODE& node) {
  // Only these two are worked out afresh; flags such as CASTSHADOW keep what the file gave.
  node.ClearFlags(VISIBLE | NODETRANSFORM);
  node.SetFlags(COLLISION);
  if (node.numTris > 0) node.SetFlags(VISIBLE);
  if (!Mat4IsIdentity(node.matrix)) node.SetFlags(NODETRANSFORM);
}

void SetBounds(MDL3NODE& node, const std::vector<VECTOR3>& corners) {
  // A node without triangles has no first corner to start from, so it gets default values.
  node.box = corners.empty() ? BOX3{} : BoxSetPoint(corners[0]);
  for (const VECTOR3 corner : corners) BoxAddPoint(node.box, corner);
  node.sphereCenter = corners.empty() ? VECTOR3{} : BoundingSphereCenter(corners);
  node.sphereRadius = std::max(Vec3Length(node.box.min), Vec3Length(node.box.max));
}

void PrepareSubtree(MDL3& model, MDL3NODE& node, const MAT4& parentMatrix) {
  const std::vector<VECTOR3> corners = CornersOf(model, node);
  SetFlags(node);
  SetBounds(node, corners);
  const MAT4 inModel = node.matrix * parentMatrix;
  // Must follow SetBounds, which for the root overwrites the box that is being widened here.
  for (const VECTOR3 corner : corners) BoxAddPoint(model.Root().box, Vec3TransformPoint(corner, inModel));
  for (MDL3NODE* child = node.firstChild; child; child = child->nextSibling) PrepareSubtree(model, *child, inModel);
}

}  // namespace

void Mdl3PrepareNodes(MDL3& model) { PrepareSubtree(model, model.Root(), Mat4Identity()); }
