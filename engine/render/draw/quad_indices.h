#pragma once

#include <cstdint>
#include <span>

#include "engine/render/kernel/buffers.h"

// Quads of four consecutive vertices, drawn as a list of two triangles each.

inline constexpr int kQuadIndexCount = 6;
inline constexpr int kMostIndexedQuads = 0x10000 / 4;

inline void WriteQuadIndices(std::span<uint16_t> indices, int firstVertex) {
  constexpr int kCorners[kQuadIndexCount] = {0, 1, 2, 0, 2, 3};
  for (int i = 0; i < kQuadIndexCount; ++i) indices[i] = static_cast<uint16_t>(firstVertex + kCorners[i]);
}

// Makes the buffer a static one for that many quads.
inline void CreateQuadIndices(IDXBUFFER& buffer, int quads) {
  if (!buffer.Create(false, kQuadIndexCount * quads) || !buffer.Lock(buffer.Capacity())) return;
  for (int quad = 0; quad < quads; ++quad) WriteQuadIndices(buffer.Locked().subspan(kQuadIndexCount * quad), 4 * quad);
  buffer.Unlock();
}
