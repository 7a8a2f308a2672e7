#pragma once

#include "engine/render/kernel/buffers.h"
#include "engine/world/sky/dome_shape.h"

// Any number of separate textured quads. They take one draw call for as many as 16-bit indices reach.
class QuadList {
 public:
  static constexpr int kMaxQuads = 1 << 20;

  // The count is limited to 0..kMaxQuads. A dynamic list is meant to be filled anew for every draw.
  void Create(bool dynamic, int quadCount);
  int Count() const { return count; }

  // `corners(quad)` gives the four vertices of each quad, in order around it.
  template <class Corners>
  void Fill(const Corners& corners) {
    const std::span<SkyVertex> locked = vertices.LockAs<SkyVertex>(4 * count);
    if (locked.empty()) return;
    auto next = locked.begin();
    for (int quad = 0; quad < count; ++quad)
      for (const SkyVertex& corner : corners(quad)) *next++ = corner;
    vertices.Unlock();
  }

  void Draw() const;

 private:
  VTXBUFFER vertices;
  IDXBUFFER indices;
  int count = 0;
};
