/*
 * Writes glyph quads straight into a locked part of the shared dynamic vertex buffer and draws
 * them when that part is full or the text ends. Begin only records the sheet and an upper limit of
 * quads; the first Add takes the lock through Reserve, and End flushes. One text must end before
 * the next begins, as all fonts use the same batch.
 */
#include "engine/render/font/glyph_batch.h"

#include <algorithm>

#include "engine/render/draw/quad_indices.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"

namespace {

constexpr int kIndexedQuads = 1024;

}  // namespace

std::shared_ptr<GlyphBatch> GlyphBatch::Shared() {
  // A weak reference lets the batch go with its last font, and a later font makes a new one.
  static std::weak_ptr<GlyphBatch> living;
  std::shared_ptr<GlyphBatch> batch = living.lock();
  if (!batch) living = batch = std::make_shared<GlyphBatch>();
  return batch;
}

GlyphBatch::GlyphBatch() : material(SHADER1::Find("FontBasic")) { CreateQuadIndices(indices, kIndexedQuads); }

void GlyphBatch::Begin(const I3DTEXTURE2* glyphSheet, size_t mostQuads) {
  texture = glyphSheet;
  quadsToCome = mostQuads;
}

void GlyphBatch::Add(const std::array<ColorVertex, 4>& quad) {
  if (room.empty()) {
    Flush();
    Reserve();
    // Without a vertex buffer or material nothing was locked, so the quad is dropped.
    if (room.empty()) return;
  }
  std::ranges::copy(quad, room.begin());
  room = room.subspan(quad.size());
  ++quadCount;
  --quadsToCome;
}

void GlyphBatch::Reserve() {
  VTXBUFFER* vertices = D3dGetDynamicVB();
  if (!vertices || !material) return;
  // A lock never exceeds what the index buffer covers. Given enough capacity, 3000 quads are drawn
  // as 1024, 1024 and 952.
  const size_t quadsPerDraw = std::min(kIndexedQuads, vertices->Capacity() / 4);
  room = vertices->LockAs<ColorVertex>(4 * static_cast<int>(std::min(quadsToCome, quadsPerDraw)));
}

void GlyphBatch::Flush() {
  if (quadCount == 0) return;
  // The vertices must be unlocked before they are drawn from.
  D3dGetDynamicVB()->Unlock();
  D3dBindBuffers(D3dGetDynamicVB(), &indices);
  gMaterialSlots.textures[0] = texture;
  material->Begin();
  material->Pass(0);
  D3dDrawIndexed(gpu::Primitive::kTriangleList, 2 * quadCount);
  material->End();
  room = {};
  quadCount = 0;
}
