/*
 * Computes points on the unit sphere and joins rings of them into triangles. The indices rely on
 * the vertex order that DomeShape describes, so whoever fills the vertices must keep to it.
 */
#include "engine/world/sky/dome_shape.h"

namespace {

void AddTriangle(std::vector<uint16_t>& indices, int a, int b, int c) {
  for (const int corner : {a, b, c}) indices.push_back(static_cast<uint16_t>(corner));
}

}  // namespace

VECTOR3 DomePoint(float elevation, float heading) {
  const float level = std::cos(elevation);
  return {std::sin(heading) * level, std::sin(elevation), std::cos(heading) * level};
}

MAT4 DomeMatrix(VECTOR3 radii, float yaw, VECTOR3 centre) {
  // Scaling comes first, so unequal radii turn along with the yaw.
  return Mat4Scaling(radii) * Mat4RotationY(yaw) * Mat4Translation(centre);
}

void AddRingQuad(std::vector<uint16_t>& indices, int left, int right, int ringStride) {
  AddTriangle(indices, left, left + ringStride, right + ringStride);
  AddTriangle(indices, left, right + ringStride, right);
}

// Staying below 65535 leaves room for the floor's index, one above the top. The product is taken
// in 64 bits so that it cannot overflow.
bool DomeShape::IsValid() const { return rings > 0 && segments > 0 && int64_t{rings} * segments < UINT16_MAX; }

std::vector<uint16_t> DomeShape::Indices(bool withFloor) const {
  std::vector<uint16_t> indices;
  const int lastRing = Top() - segments;
  for (int left = 0; left < segments; ++left) {
    // The last segment joins up with the first: of 12, segment 11 has 0 on its right.
    const int right = (left + 1) % segments;
    for (int ring = 0; ring < lastRing; ring += segments) AddRingQuad(indices, ring + left, ring + right, segments);
    AddTriangle(indices, Top(), lastRing + right, lastRing + left);
    if (withFloor) AddTriangle(indices, Floor(), left, right);
  }
  return indices;
}
