#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/platform/math/geometry.h"

// Meshes are values in the engine's space (metres; +X right, +Y up, +Z forward). Every operation gives a new mesh with
// its outside still outside, so they chain:
//
//   const Mesh leg = Cylinder(0.03f, 0.7f).TurnedZ(0.1f).Moved({0.4f, 0, 0});
//   const Mesh trestle = leg.Symmetric() + Box({1, 0.05f, 0.3f}).Moved({0, 0.7f, 0});

namespace bake {

// A place in a texture, from its top left corner.
struct Uv {
  float u = 0, v = 0;

  bool operator==(const Uv&) const = default;
};

struct UvRect {
  float left = 0, top = 0, right = 1, bottom = 1;
};

// One cell of a texture that is divided evenly, less a margin (a share of the cell) that keeps its neighbours out.
UvRect AtlasCell(int column, int row, int columns, int rows, float margin = 0.02f);

struct Vertex {
  VECTOR3 position;
  VECTOR3 normal;
  Uv uv;
};

// Vertex numbers, clockwise when seen from outside.
using Triangle = std::array<int, 3>;

struct [[nodiscard]] Mesh {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  Mesh& operator+=(const Mesh& other);
  BOX3 Bounds() const;
  // Points outwards, and is twice as long as the triangle is large.
  VECTOR3 AreaNormal(const Triangle& triangle) const;

  // Placing. Turns and scales are about the origin.
  Mesh Transformed(const MAT4& matrix) const;
  Mesh Moved(VECTOR3 offset) const { return Transformed(Mat4Translation(offset)); }
  Mesh Scaled(float scale) const { return Stretched({scale, scale, scale}); }
  Mesh Stretched(VECTOR3 scale) const { return Transformed(Mat4Scaling(scale)); }
  Mesh TurnedX(float angle) const { return Transformed(Mat4RotationX(angle)); }  // +Y towards +Z
  Mesh TurnedY(float angle) const { return Transformed(Mat4RotationY(angle)); }  // +Z towards +X
  Mesh TurnedZ(float angle) const { return Transformed(Mat4RotationZ(angle)); }  // +X towards +Y
  // Its origin at `base` and its +Y along the direction: a branch on a trunk.
  Mesh Planted(VECTOR3 base, VECTOR3 direction) const;
  // Left and right exchanged.
  Mesh Mirrored() const { return Stretched({-1, 1, 1}); }

  // Copying.
  Mesh Symmetric() const;
  // So many copies, evenly spread about the Y axis.
  Mesh Around(int count) const;
  // So many copies, each a step further.
  Mesh InRow(int count, VECTOR3 step) const;
  Mesh InsideOut() const;
  // With a back that is lit as a back. A two-sided material is cheaper, but lights both sides alike.
  Mesh WithBack() const;

  // Shaping. Edges that were smooth stay smooth, and sharp ones sharp.
  Mesh Warped(const std::function<VECTOR3(VECTOR3 position)>& newPosition) const;
  Mesh Displaced(const std::function<float(VECTOR3 position)>& distanceOutwards) const;
  // Each triangle cut into four, so many times over.
  Mesh Subdivided(int times = 1) const;

  // Shading. Faces that meet at less than the crease angle blend into each other.
  Mesh Smoothed(float creaseAngle = kPi) const;
  Mesh Faceted() const { return Smoothed(0.01f); }
  // Foliage looks best with normals that point up, or away from the middle of the crown.
  Mesh WithNormals(const std::function<VECTOR3(VECTOR3 position)>& direction) const;

  // Texturing. Shapes come with coordinates from 0 to 1.
  Mesh WithUvs(const std::function<Uv(const Vertex& vertex)>& uv) const;
  Mesh UvIn(UvRect region) const;
  Mesh UvTiled(float across, float down) const { return UvIn({0, 0, across, down}); }
  // All of it in the colour of one spot.
  Mesh UvAt(Uv spot) const { return UvIn({spot.u, spot.v, spot.u, spot.v}); }
  // The texture fitted over the mesh as it is seen with these directions to the right and up.
  Mesh UvProjected(VECTOR3 right, VECTOR3 up) const;
  // The texture repeated every so many metres on each face, from the axis that the face is nearest to. For flat faces.
  Mesh UvBoxed(float metres) const;
};

Mesh operator+(Mesh a, const Mesh& b);

// The meshes for 0 to count - 1 as one.
Mesh Merged(int count, const std::function<Mesh(int index)>& part);

}  // namespace bake
