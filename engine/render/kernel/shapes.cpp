/*
 * Builds spheres, arrows, circles and arcs as vertex and index lists and has MESHBUFFER::From turn
 * them into meshes. The D3dMesh functions give the caller a mesh of its own. The debug sphere and
 * arrow are shared instead: D3dShapesInit builds them for the first user, D3dShapesFree drops them
 * with the last, and outside that span drawing them does nothing. The index lists rely on the
 * order in which the vertices are pushed, so the two must change together.
 */
#include "engine/render/kernel/shapes.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

// So that a sphere's vertices stay within 16-bit indices.
constexpr int kMaxSphereDivisions = 255;
// The longest arc has 65000 + 2 vertices with its centre, which 16-bit indices can still reach.
constexpr int kMaxFanSegments = 65000;

constexpr int kDebugSphereStacks = 8;
constexpr int kDebugSphereSlices = 16;

constexpr float kPrismShaft = 0.2f;  // half widths
constexpr float kFlatShaft = 0.3f;
constexpr std::array<uint16_t, 9> kFlatArrowIndices = {0, 1, 2, 3, 4, 5, 3, 5, 6};
// clang-format off
constexpr std::array<uint16_t, 60> kPrismArrowIndices = {
    1, 0, 7,   1, 7, 8,    4, 1, 8,   4, 8, 11,   5, 4, 11,  5, 11, 12,  6, 5, 12,   // the sides
    6, 12, 13, 3, 6, 13,   3, 13, 10, 2, 3, 10,   2, 10, 9,  0, 2, 9,    0, 9, 7,
    0, 1, 2,   3, 4, 5,    3, 5, 6,                                                  // the top
    7, 9, 8,   10, 13, 12, 10, 12, 11};                                              // the bottom
// clang-format on

struct DebugShapes {
  int users = 0;
  std::unique_ptr<MESHBUFFER> sphere;
  std::unique_ptr<MESHBUFFER> arrow;
};
DebugShapes gShapes;

// The top pole, the rings from the top down with their seam doubled, and the bottom pole.
template <class Vertex>
std::vector<Vertex> SphereVertices(int stacks, int slices, VECTOR3 radius) {
  std::vector<Vertex> vertices = {{.position = kUp * radius.y, .normal = kUp}};
  for (int ring = 1; ring < stacks; ++ring) {
    // With 8 stacks, ring 1 lies at 90 - 22.5 = 67.5 degrees and ring 4 on the equator.
    const float latitude = kHalfPi - static_cast<float>(ring) * kPi / static_cast<float>(stacks);
    // The last vertex has the place of the first, but its u is 1 instead of 0, so a texture does
    // not run backwards across the seam.
    for (int slice = 0; slice <= slices; ++slice) {
      const float longitude = static_cast<float>(slice) * kTwoPi / static_cast<float>(slices);
      const float across = std::cos(latitude);
      const VECTOR3 position =
          Vec3MulComponents(radius, {std::sin(longitude) * across, std::sin(latitude), std::cos(longitude) * across});
      vertices.push_back({.position = position,
                          .normal = Vec3NormalizeFast(position),
                          .u = longitude / kTwoPi,
                          .v = latitude / kTwoPi});
    }
  }
  vertices.push_back({.position = kDown * radius.y, .normal = kDown});
  return vertices;
}

std::vector<uint16_t> SphereIndices(int stacks, int slices) {
  std::vector<uint16_t> indices;
  const auto triangle = [&indices](int a, int b, int c) {
    for (const int corner : {a, b, c}) indices.push_back(static_cast<uint16_t>(corner));
  };
  // Vertex 0 is the top pole and each ring has slices + 1 vertices: with 16 slices, ring 2 starts
  // at 1 + 17 = 18.
  const auto at = [slices](int ring, int slice) { return 1 + (ring - 1) * (slices + 1) + slice; };

  for (int slice = 0; slice < slices; ++slice) triangle(0, at(1, slice), at(1, slice + 1));
  for (int ring = 1; ring < stacks - 1; ++ring) {
    for (int slice = 0; slice < slices; ++slice) {
      triangle(at(ring, slice), at(ring + 1, slice), at(ring + 1, slice + 1));
      triangle(at(ring, slice), at(ring + 1, slice + 1), at(ring, slice + 1));
    }
  }
  // The place just past the last ring, where the bottom pole was pushed: for 8 stacks and 16
  // slices, 1 + 7 * 17 = 120.
  const int bottomPole = at(stacks, 0);
  // The slice corners are swapped against the top cap, which keeps the winding the same seen from
  // outside.
  for (int slice = 0; slice < slices; ++slice) triangle(bottomPole, at(stacks - 1, slice + 1), at(stacks - 1, slice));
  return indices;
}

template <class Vertex>
std::unique_ptr<MESHBUFFER> Sphere(int stacks, int slices, VECTOR3 radius) {
  return MESHBUFFER::From<Vertex>(SphereVertices<Vertex>(stacks, slices, radius), SphereIndices(stacks, slices));
}

// The head's three corners, then the shaft's four.
template <class Vertex>
void AddArrowOutline(std::vector<Vertex>& vertices, float shaft, float y, VECTOR3 normal) {
  const std::array<VECTOR3, 7> outline = {{{0, y, 0.5f},
                                           {0.5f, y, 0.1f},
                                           {-0.5f, y, 0.1f},
                                           {-shaft, y, 0.1f},
                                           {shaft, y, 0.1f},
                                           {shaft, y, -0.5f},
                                           {-shaft, y, -0.5f}}};
  for (const VECTOR3 position : outline) vertices.push_back({.position = position, .normal = normal});
}

// The centre and then the rim. Its indices run through them all and end on `lastIndex`.
std::unique_ptr<MESHBUFFER> Fan(int triangles, int rimPoints, float step, uint16_t lastIndex) {
  std::vector<ColorVertex> vertices = {{.normal = kUp}};
  for (int i = 0; i < rimPoints; ++i) {
    const float x = std::sin(static_cast<float>(i) * step), z = std::cos(static_cast<float>(i) * step);
    vertices.push_back({.position = {x, 0, z}, .normal = kUp, .u = x, .v = z});
  }
  // A sector of one triangle needs four indices for its outline.
  std::vector<uint16_t> indices(3 * std::max(triangles, 2));
  // A fan of n triangles reads n + 2 indices. An arc's n + 2 vertices supply them all; a circle
  // has n + 1, and its last index, 1, closes the rim. An arc's last index, 0, leads its outline
  // back to the centre.
  std::iota(indices.begin(), indices.begin() + std::ssize(vertices), uint16_t{0});
  indices[vertices.size()] = lastIndex;

  std::unique_ptr<MESHBUFFER> mesh = MESHBUFFER::From<ColorVertex>(vertices, indices);
  // From counts a third of the indices, which would be 2 for an arc of one triangle.
  mesh->triangleCount = triangles;
  return mesh;
}

}  // namespace

std::unique_ptr<MESHBUFFER> D3dMeshSphere(int stacks, int slices, VECTOR3 size) {
  // The limits allow at most 2 + 254 * 256 = 65026 vertices. The size is the full extent, so it is
  // halved to give radii.
  return Sphere<MeshVertex>(std::clamp(stacks, 2, kMaxSphereDivisions), std::clamp(slices, 3, kMaxSphereDivisions),
                            size / 2);
}

std::unique_ptr<MESHBUFFER> D3dMeshArrow() {
  std::vector<MeshVertex> vertices;
  AddArrowOutline(vertices, kPrismShaft, 0.5f, kUp);
  // These become vertices 7 to 13. The sides have none of their own and share the upward and
  // downward normals.
  AddArrowOutline(vertices, kPrismShaft, -0.5f, kDown);
  return MESHBUFFER::From<MeshVertex>(vertices, kPrismArrowIndices);
}

std::unique_ptr<MESHBUFFER> D3dMeshCircle(int segments) {
  segments = std::clamp(segments, 3, kMaxFanSegments);
  return Fan(segments, segments, kTwoPi / static_cast<float>(segments), 1);
}

std::unique_ptr<MESHBUFFER> D3dMeshArc(int segments, float angle) {
  segments = std::clamp(segments, 1, kMaxFanSegments);
  // An open sector needs one rim point more than it has segments: 3 segments over 90 degrees have
  // 4, 30 degrees apart.
  return Fan(segments, segments + 1, angle / static_cast<float>(segments), 0);
}

void D3dShapesInit() {
  if (gShapes.users++ > 0) return;
  gShapes.sphere = Sphere<TwoUvVertex>(kDebugSphereStacks, kDebugSphereSlices, {1, 1, 1});
  std::vector<TwoUvVertex> arrow;
  AddArrowOutline(arrow, kFlatShaft, 0, kUp);
  gShapes.arrow = MESHBUFFER::From<TwoUvVertex>(arrow, kFlatArrowIndices);
}

void D3dShapesFree() {
  // Clearing the whole record also puts the count back to 0, should there be more frees than
  // inits.
  if (--gShapes.users <= 0) gShapes = {};
}

void D3dShapeDrawSphere() {
  if (gShapes.sphere) gShapes.sphere->Draw();
}

void D3dShapeDrawArrow() {
  if (gShapes.arrow) gShapes.arrow->Draw();
}
