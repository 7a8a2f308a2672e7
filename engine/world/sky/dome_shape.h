#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/math/matrix.h"
#include "engine/render/kernel/vertex.h"

// The geometry that the domes and the horizon share: rings of points on the unit sphere, to be seen from within.

struct SkyVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_TEX1;

  VECTOR3 position;
  float u = 0, v = 0;
};

// The heading turns from +Z towards +X.
VECTOR3 DomePoint(float elevation, float heading);
MAT4 DomeMatrix(VECTOR3 radii, float yaw, VECTOR3 centre);

// Vertex ring * segments + segment, from the horizon up; then the top, and then the centre of the floor.
struct DomeShape {
  // Whether there is anything to build, and 16-bit indices can reach it all.
  bool IsValid() const;
  int Top() const { return rings * segments; }
  int Floor() const { return Top() + 1; }
  float Elevation(int ring) const { return ring * kHalfPi / rings; }
  VECTOR3 Point(int ring, int segment) const { return DomePoint(Elevation(ring), segment * kTwoPi / segments); }
  std::vector<uint16_t> Indices(bool withFloor) const;

  bool operator==(const DomeShape&) const = default;

  int rings = 0;
  int segments = 0;
};

// The two triangles between an edge of one ring and that of the ring above.
void AddRingQuad(std::vector<uint16_t>& indices, int left, int right, int ringStride);
