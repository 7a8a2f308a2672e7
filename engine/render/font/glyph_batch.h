#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/platform/managed_res.h"
#include "engine/render/kernel/buffers.h"

class I3DTEXTURE2;
class SHADER1;

// Gathers the quads of one text in the shared dynamic vertex buffer and draws them with "FontBasic": in one call,
// unless there are more than that buffer holds.
class GlyphBatch {
 public:
  // The one batch, which lives while a font holds it.
  static std::shared_ptr<GlyphBatch> Shared();
  GlyphBatch();

  void Begin(const I3DTEXTURE2* glyphSheet, size_t mostQuads);
  void Add(const std::array<ColorVertex, 4>& quad);
  void End() { Flush(); }

 private:
  void Reserve();
  void Flush();

  IDXBUFFER indices;
  ResRef<SHADER1> material;
  const I3DTEXTURE2* texture = nullptr;
  size_t quadsToCome = 0;
  std::span<ColorVertex> room;  // what is left of the lock
  int quadCount = 0;            // in the lock
};
