/*
 * Bounds the heights of the ground as drawn, whose shape depends on each patch's level of detail.
 * TerMeasureBlocks stores the lowest and highest post of each block at each level, and
 * TerDrawnHeightRange joins the spans of the blocks under a rectangle, given in cells. The spans
 * are not kept up to date by themselves, so they must be measured again after the heights change.
 * Whenever no sound bound can be given, the answer is unbounded.
 */
#include "engine/world/terrain/terrain_bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/world/terrain/terrain_core.h"
#include "engine/world/terrain/terrain_draw.h"

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr HeightSpan kUnbounded = {-kInfinity, kInfinity};

// In cells: 2 at level 0, 4 at level 1, 8 at level 2.
constexpr int BlockSide(int lod) { return 2 << lod; }

// Of the drawn patches' cells.
int BlocksAcross(int patches, int lod) { return patches * kPatchSize / BlockSide(lod); }

}  // namespace

void TerMeasureBlocks(TERRAINCORE& core) {
  // Cleared before the early returns, since empty spans are what tells TerDrawnHeightRange to
  // answer unbounded.
  for (auto& spans : core.blockSpans) spans.clear();
  if (core.patches.size() > core.vertexPool.size()) return;
  // A NaN would slip through min and max unnoticed and leave a span that looks valid.
  if (!std::ranges::all_of(core.heights, [](float height) { return std::isfinite(height); })) return;

  // The finest blocks from the posts, each coarser one from the four blocks that make it up: neighbours share their
  // edge posts, so the four together hold just the posts of the larger block.
  for (int lod = 0; lod < kLodCount; ++lod) {
    const int acrossX = BlocksAcross(core.patchesX, lod), acrossZ = BlocksAcross(core.patchesZ, lod);
    std::vector<HeightSpan>& spans = core.blockSpans[lod];
    spans.resize(static_cast<size_t>(acrossX) * acrossZ);
    for (int row = 0; row < acrossZ; ++row) {
      for (int col = 0; col < acrossX; ++col) {
        // Inside out, so that the first height taken sets both ends.
        HeightSpan span = {kInfinity, -kInfinity};
        const auto take = [&](float low, float high) { span = {std::min(span.low, low), std::max(span.high, high)}; };
        if (lod == 0) {
          // Two cells have three posts a side: block column 3 reads posts 6 to 8, and the next
          // block starts at 8 again.
          for (int r = 2 * row; r <= 2 * row + 2; ++r)
            for (int c = 2 * col; c <= 2 * col + 2; ++c) take(core.Post(c, r), core.Post(c, r));
        } else {
          const std::vector<HeightSpan>& finer = core.blockSpans[lod - 1];
          const int finerX = BlocksAcross(core.patchesX, lod - 1);
          // Block column 3 is made of the finer columns 6 and 7.
          for (int r = 2 * row; r <= 2 * row + 1; ++r)
            for (int c = 2 * col; c <= 2 * col + 1; ++c) take(finer[r * finerX + c].low, finer[r * finerX + c].high);
        }
        spans[row * acrossX + col] = span;
      }
    }
  }
}

HeightSpan TerDrawnHeightRange(const TERRAINCORE& core, float x0, float z0, float x1, float z1, VECTOR3 eye,
                               float lodDistance) {
  const float sizeX = static_cast<float>(core.patchesX * kPatchSize);
  const float sizeZ = static_cast<float>(core.patchesZ * kPatchSize);
  // Written as a negation so that a NaN distance is refused too.
  if (core.blockSpans[0].empty() || !(lodDistance >= kPatchSize)) return kUnbounded;
  // A rectangle that is reversed, has a NaN corner or reaches past the drawn patches gets no
  // bound, even if part of it lies inside.
  if (!(x0 >= 0 && z0 >= 0 && x1 <= sizeX && z1 <= sizeZ && x0 <= x1 && z0 <= z1)) return kUnbounded;

  // A point on the edge between two blocks or patches lies on the ground of either.
  const auto cell = [](float value, float size) {
    // The far edge belongs to the last cell: with a size of 64, the value 64 gives cell 63.
    return std::min(static_cast<int>(value), static_cast<int>(size) - 1);
  };
  const int firstCol = cell(x0, sizeX), lastCol = cell(x1, sizeX);
  const int firstRow = cell(z0, sizeZ), lastRow = cell(z1, sizeZ);
  HeightSpan range = {kInfinity, -kInfinity};
  // Neighbouring patches may be drawn at different levels, so each is looked up in the spans of
  // its own level.
  for (int patchRow = firstRow / kPatchSize; patchRow <= lastRow / kPatchSize; ++patchRow) {
    for (int patchCol = firstCol / kPatchSize; patchCol <= lastCol / kPatchSize; ++patchCol) {
      const TERRAINPATCH& patch = core.patches[patchRow * core.patchesX + patchCol];
      const float distance = TerPatchDistance(core, patch, eye);
      if (std::isnan(distance)) return kUnbounded;
      const int lod = TerLodAtDistance(core, distance, lodDistance), side = BlockSide(lod);
      const int acrossX = BlocksAcross(core.patchesX, lod);
      const std::vector<HeightSpan>& spans = core.blockSpans[lod];
      // The rectangle is cut to the patch and widened to whole blocks: cells 5 to 9 with 4-cell
      // blocks are columns 1 to 2. The range may thus be wider than the ground under the
      // rectangle.
      const int colFrom = std::max(firstCol, patchCol * kPatchSize) / side;
      const int colTo = std::min(lastCol, patchCol * kPatchSize + kPatchSize - 1) / side;
      const int rowFrom = std::max(firstRow, patchRow * kPatchSize) / side;
      const int rowTo = std::min(lastRow, patchRow * kPatchSize + kPatchSize - 1) / side;
      for (int row = rowFrom; row <= rowTo; ++row) {
        for (int col = colFrom; col <= colTo; ++col) {
          const HeightSpan& span = spans[row * acrossX + col];
          range = {std::min(range.low, span.low), std::max(range.high, span.high)};
        }
      }
    }
  }
  return range;
}
