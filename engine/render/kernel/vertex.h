#pragma once

#include <cstdint>

#include "engine/platform/math/vector.h"

// The parts of a vertex. They lie in the order position, normal, diffuse, specular, texture coordinates.
enum VertexFlag {
  VTX_XYZ = 0x01,
  VTX_NORMAL = 0x02,
  VTX_DIFFUSE = 0x04,
  VTX_SPECULAR = 0x08,
  VTX_XYZRHW = 0x10,  // a position in pixels; VTX_XYZ overrules it
  VTX_TEX1 = 0x20,
  VTX_TEX2 = 0x40,  // two pairs; VTX_TEX1 overrules it
};

// The vertices of models and generated meshes.
struct MeshVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_NORMAL | VTX_TEX1;

  VECTOR3 position;
  VECTOR3 normal;
  float u = 0, v = 0;
};

// The vertices of the shared dynamic buffer.
struct ColorVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_NORMAL | VTX_DIFFUSE | VTX_TEX1;

  VECTOR3 position;
  VECTOR3 normal;
  uint32_t color = 0xFFFFFFFF;
  float u = 0, v = 0;
};

struct TwoUvVertex {
  static constexpr int kFlags = VTX_XYZ | VTX_NORMAL | VTX_DIFFUSE | VTX_TEX2;

  VECTOR3 position;
  VECTOR3 normal;
  uint32_t color = 0xFFFFFFFF;
  float u = 0, v = 0;
  float u2 = 0, v2 = 0;
};
