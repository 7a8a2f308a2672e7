/*
 * Draws long lists in batches that share one index buffer: each batch moves the base vertex
 * instead of using larger indices.
 */
#include "engine/world/sky/quad_list.h"

#include <algorithm>

#include "engine/render/draw/quad_indices.h"

void QuadList::Create(bool dynamic, int quadCount) {
  // At the upper limit there are 4194304 vertices, well within an int. A negative request gives an
  // empty list, for which Draw's loop does not run.
  count = std::clamp(quadCount, 0, kMaxQuads);
  vertices.Create(dynamic, SkyVertex::kFlags, 4 * count);
  CreateQuadIndices(indices, std::min(count, kMostIndexedQuads));
}

void QuadList::Draw() const {
  D3dBindBuffers(&vertices, &indices);
  for (int first = 0; first < count; first += kMostIndexedQuads)
    D3dDrawIndexed(gpu::Primitive::kTriangleList, 2 * std::min(count - first, kMostIndexedQuads), 0, 4 * first);
}
