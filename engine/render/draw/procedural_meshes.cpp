/*
 * Builds small meshes from arithmetic and returns each as a mesh buffer of its own. The builders
 * add vertices to a MeshBuilder ring by ring or face by face, work out the triangles from the
 * vertex numbers, and hand both over with Finish. The vertex order matters beyond this code,
 * because outlines in dev_draw.cpp name vertices of the box and the cylinder. The clock wipe is
 * different: it has buffers of fixed size, which D3dMeshClockWipeSet rewrites for each new fill.
 */
#include "engine/render/draw/procedural_meshes.h"

#include <array>
#include <numeric>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/math/scalar.h"

namespace {

// Collects vertices and triangles. Indices may name vertices that are added later, as long as they
// are there by Finish.
template <class Vertex>
class MeshBuilder {
 public:
  int VertexCount() const { return static_cast<int>(vertices.size()); }

  void Add(VECTOR3 position, VECTOR3 normal, float u = 0, float v = 0) {
    vertices.push_back({.position = position, .normal = normal, .u = u, .v = v});
  }
  void Triangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<uint16_t>(index));
  }
  // The corners go around the rim. The split runs from a to c, which matters where the outline is
  // not convex.
  void Quad(int a, int b, int c, int d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }

  std::unique_ptr<MESHBUFFER> Finish() const { return MESHBUFFER::From<Vertex>(vertices, indices); }

 private:
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
};

// Needs steps above 0; 0 of 0 would give NaN.
float Fraction(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// The level unit vector to a slice of a ring. Slice 0 is on +Z, and the ring turns towards +X.
VECTOR3 Outwards(int slice, int slices) {
  // Slice number `slices` falls on slice 0 again; with 4 slices, slice 1 is on +X.
  const float angle = kTwoPi * Fraction(slice, slices);
  return {std::sin(angle), 0, std::cos(angle)};
}

// A square of side 1 that spans +X and `along`.
std::unique_ptr<MESHBUFFER> Square(VECTOR3 along, VECTOR3 normal) {
  MeshBuilder<MeshVertex> mesh;
  for (const auto [u, v] : {std::array{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}})
    mesh.Add(kAxisX * (u - 0.5f) + along * (v - 0.5f), normal, u, v);
  mesh.Quad(0, 1, 2, 3);
  return mesh.Finish();
}

void AddCapsuleRings(MeshBuilder<MeshVertex>& mesh, int stacks, int slices) {
  const auto addDomeRing = [&](float latitude, float centreY) {
    for (int k = 0; k <= slices; ++k) {
      const VECTOR3 normal = Outwards(k, slices) * std::cos(latitude) + kUp * std::sin(latitude);
      mesh.Add(normal * 0.5f + kUp * centreY, normal, Fraction(k, slices), latitude / kTwoPi);
    }
  };
  // With 4 stacks the rings are at 67.5, 45 and 22.5 degrees. Latitude 0 is left to the first
  // waist ring, and the pole to the caller.
  for (int r = 1; r < stacks; ++r) addDomeRing(kHalfPi * Fraction(stacks - r, stacks), 0.5f);
  for (const float y : {0.5f, 0.0f, -0.5f})
    for (int k = 0; k <= slices; ++k) mesh.Add(Outwards(k, slices) * 0.5f + kUp * y, Outwards(k, slices));
  for (int r = 1; r < stacks; ++r) addDomeRing(-kHalfPi * Fraction(r, stacks), -0.5f);
}

struct WipeVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_TEX1;

  VECTOR3 position;
  float u = 0, v = 0;
};

constexpr int kWipeQuarters = 4;
constexpr int kWipeCorners = 3 * kWipeQuarters;
// From here on the whole rectangle is drawn. Below it, fill * 4 stays under 4, so the quarter is
// at most 3 and indexes the corner arrays within bounds.
constexpr float kFullWipe = 0.999f;

WipeVertex WipePoint(int x, int y, float u, float v) {
  return {{static_cast<float>(x), static_cast<float>(y), 0}, u, v};
}

// Gives the number of triangles, each of which has vertices of its own.
int WriteWipeTriangles(MESHBUFFER& mesh, std::span<const WipeVertex> vertices) {
  std::array<uint16_t, kWipeCorners> indices;
  // All twelve are written each time, because a full wipe leaves a different pattern in the first
  // six.
  std::iota(indices.begin(), indices.end(), 0);
  mesh.vertexBuffer->Write(vertices);
  mesh.indexBuffer->Write(indices);
  return static_cast<int>(vertices.size()) / 3;
}

}  // namespace

std::unique_ptr<MESHBUFFER> D3dMeshBox() {
  struct Face {
    VECTOR3 normal, up;
  };
  // BoxEdges counts on the front face being first and the back face third. A face has four
  // vertices of its own, since normals differ where faces meet.
  constexpr std::array<Face, 6> kFaces = {
      {{-kAxisZ, kUp}, {kAxisX, kUp}, {kAxisZ, kUp}, {-kAxisX, kUp}, {kUp, kAxisZ}, {kDown, -kAxisZ}}};

  MeshBuilder<MeshVertex> mesh;
  for (const auto& [normal, up] : kFaces) {
    const int first = mesh.VertexCount();
    const VECTOR3 right = Vec3Cross(normal, up);
    for (const auto [u, v] : {std::array{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}})
      mesh.Add(normal * 0.5f + right * (u - 0.5f) + up * (0.5f - v), normal, u, v);
    mesh.Quad(first, first + 1, first + 2, first + 3);
  }
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshPlane() { return Square(kAxisZ, kUp); }

std::unique_ptr<MESHBUFFER> D3dMeshQuadXY() { return Square(kAxisY, kAxisZ); }

std::unique_ptr<MESHBUFFER> D3dMeshGrid(int columns, int rows) {
  MeshBuilder<MeshVertex> mesh;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const int k = mesh.VertexCount();
      const float u = Fraction(column, columns);
      const float v = Fraction(row, rows);
      mesh.Add({u - 0.5f, 0, v - 0.5f}, kUp, u, v);
      // The next row's vertex is columns + 1 further on: with 2 columns the first quad is 0, 3, 4,
      // 1. The last row and column start no quad.
      if (row < rows && column < columns) mesh.Quad(k, k + columns + 1, k + columns + 2, k + 1);
    }
  }
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshCylinder(int slices) {
  MeshBuilder<MeshVertex> mesh;
  const auto rim = [&](int k, float y) { return Outwards(k, slices) * 0.5f + kUp * y; };
  mesh.Add(kUp * 0.5f, kUp);
  for (int k = 0; k < slices; ++k) mesh.Add(rim(k, 0.5f), kUp);
  // The rims exist twice, here with outward normals and in the cap rings with vertical ones, so
  // that the edges stay sharp.
  for (const float y : {0.5f, 0.0f, -0.5f})
    for (int k = 0; k < slices; ++k) mesh.Add(rim(k, y), Outwards(k, slices));
  for (int k = 0; k < slices; ++k) mesh.Add(rim(k, -0.5f), kDown);
  const int bottom = mesh.VertexCount();
  mesh.Add(kDown * 0.5f, kDown);

  const auto at = [&](int ring, int k) { return 1 + ring * slices + k % slices; };
  for (int k = 0; k < slices; ++k) mesh.Triangle(0, at(0, k), at(0, k + 1));
  for (const int r : {1, 2})
    for (int k = 0; k < slices; ++k) mesh.Quad(at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1));
  // The slices are taken in the opposite order from the top cap, so this one faces down.
  for (int k = 0; k < slices; ++k) mesh.Triangle(bottom, at(4, k + 1), at(4, k));
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshCone(int slices) {
  MeshBuilder<ColorVertex> mesh;
  mesh.Add(kUp, kUp);
  // The side slopes at 45 degrees, so outwards plus up is at right angles to it.
  for (int k = 0; k <= slices; ++k) mesh.Add(Outwards(k, slices), Outwards(k, slices) + kUp);
  for (int k = 0; k <= slices; ++k) mesh.Add(Outwards(k, slices), kDown);
  const int baseCentre = mesh.VertexCount();
  mesh.Add({}, kDown);

  for (int k = 1; k <= slices; ++k) mesh.Triangle(0, k, k + 1);
  // The base has a ring of its own after the side's: with 4 slices the side is 1 to 5, the base 6
  // to 10 and the centre 11.
  for (int k = 1; k <= slices; ++k) mesh.Triangle(baseCentre, slices + k + 2, slices + k + 1);
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshCapsule(int stacks, int slices) {
  MeshBuilder<MeshVertex> mesh;
  mesh.Add(kUp, kUp);
  AddCapsuleRings(mesh, stacks, slices);
  const int bottom = mesh.VertexCount();
  mesh.Add(kDown, kDown);

  // Rings count from 1; the waist is the three from number `stacks` on.
  const int lastRing = 2 * stacks + 1;
  // With 4 stacks there are 9 rings: 1 to 3 in the upper dome, 4 to 6 in the waist and 7 to 9
  // below.
  const auto at = [&](int ring, int k) { return 1 + (ring - 1) * (slices + 1) + k; };
  for (int k = 0; k < slices; ++k) mesh.Triangle(0, at(1, k), at(1, k + 1));
  for (int r = 1; r < stacks; ++r)
    for (int k = 0; k < slices; ++k) mesh.Quad(at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1));
  for (const int r : {stacks, stacks + 1})
    for (int k = 0; k < slices; ++k) mesh.Quad(at(r, k + 1), at(r, k), at(r + 1, k), at(r + 1, k + 1));
  for (int k = slices; k > 0; --k) mesh.Triangle(bottom, at(lastRing, k), at(lastRing, k - 1));
  for (int r = lastRing; r > stacks + 2; --r)
    for (int k = slices; k > 0; --k) mesh.Quad(at(r, k), at(r - 1, k), at(r - 1, k - 1), at(r, k - 1));
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshTorus(int rings, int sides, float tubeDiameter) {
  MeshBuilder<ColorVertex> mesh;
  for (int ring = 0; ring <= rings; ++ring) {
    const float phi = kTwoPi * Fraction(ring, rings);
    const VECTOR3 outwards = {std::cos(phi), 0, std::sin(phi)};
    for (int side = 0; side <= sides; ++side) {
      const int k = mesh.VertexCount();
      const float theta = kTwoPi * Fraction(side, sides);
      const VECTOR3 normal = outwards * std::cos(theta) + kUp * std::sin(theta);
      // A tube diameter of 0.2 gives an inner radius of 0.4 and an outer one of 0.6.
      mesh.Add(outwards * 0.5f + normal * (tubeDiameter / 2), normal, Fraction(side, sides), Fraction(ring, rings));
      if (ring < rings && side < sides) mesh.Quad(k, k + 1, k + sides + 2, k + sides + 1);
    }
  }
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshArrowMarker() {
  constexpr std::array<VECTOR3, 4> kOutline = {{{0, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 0, -0.333f}, {-0.5f, 0, -0.5f}}};
  // The outline has a notch at point 2. Listing top and bottom from the tip makes Quad split them
  // from tip to notch; the other diagonal would lie outside the shape.
  constexpr int kQuads[][4] = {{0, 4, 5, 1}, {2, 1, 5, 6}, {3, 2, 6, 7}, {0, 3, 7, 4}, {0, 1, 2, 3}, {4, 7, 6, 5}};

  MeshBuilder<MeshVertex> mesh;
  for (const VECTOR3 normal : {kUp, kDown})
    for (const VECTOR3 point : kOutline) mesh.Add(point + normal * 0.5f, normal);
  for (const auto& [a, b, c, d] : kQuads) mesh.Quad(a, b, c, d);
  return mesh.Finish();
}

std::unique_ptr<MESHBUFFER> D3dMeshClockWipeCreate(int x, int y) {
  auto mesh = std::make_unique<MESHBUFFER>();
  mesh->Create(WipeVertex::kFlags, kWipeCorners, kWipeQuarters);
  // Starts as one triangle without area, so nothing shows until D3dMeshClockWipeSet gives it a
  // fill.
  const WipeVertex point = WipePoint(x, y, 0, 0);
  WriteWipeTriangles(*mesh, std::array{point, point, point});
  return mesh;
}

int D3dMeshClockWipeSet(MESHBUFFER& mesh, int x, int y, int width, int height, float fill) {
  // Written this way round, the test also catches NaN.
  if (!(fill >= 0)) {
    SlDebugString("Cannot have negative fill %!!! \n");
    return 0;
  }

  // The centre lies on a whole unit, so an odd size loses one.
  const int right = x + width / 2 * 2;
  const int bottom = y + height / 2 * 2;
  const std::array corners = {WipePoint(x, y, 0, 0), WipePoint(right, y, 1, 0), WipePoint(right, bottom, 1, 1),
                              WipePoint(x, bottom, 0, 1)};
  if (fill >= kFullWipe) {
    mesh.vertexBuffer->Write<WipeVertex>(corners);
    mesh.indexBuffer->Write(std::array<uint16_t, 6>{0, 1, 2, 0, 2, 3});
    return 2;
  }

  // Each side of the rectangle takes a quarter of the fill, whatever its length. Fill 0.6 gives
  // 2.4: the top and right sides are swept, and the hand is 0.4 along the bottom, for 3 triangles.
  const int quarter = static_cast<int>(fill * kWipeQuarters);
  const float reach = fill * kWipeQuarters - quarter;
  const int across = static_cast<int>(reach * width);
  const int down = static_cast<int>(reach * height);
  const std::array handTips = {WipePoint(x + across, y, reach, 0), WipePoint(right, y + down, 1, reach),
                               WipePoint(right - across, bottom, 1 - reach, 1),
                               WipePoint(x, bottom - down, 0, 1 - reach)};

  std::array<WipeVertex, kWipeCorners> vertices;
  for (int i = 0; i <= quarter; ++i) {
    vertices[3 * i] = WipePoint(x + width / 2, y + height / 2, 0.5f, 0.5f);
    vertices[3 * i + 1] = corners[i];
    vertices[3 * i + 2] = i < quarter ? corners[i + 1] : handTips[i];
  }
  return WriteWipeTriangles(mesh, std::span(vertices).first(3 * (quarter + 1)));
}
