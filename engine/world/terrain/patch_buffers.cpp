/*
 * Builds the index lists for a square patch of terrain and manages a fixed pool of vertex buffers
 * for such patches. The lists of one PatchLayouts number the vertices alike, row by row, so they
 * can all be used with the same vertex buffer. TerReserveVertexBuffers fills empty slots ahead of
 * need, TerAcquireVertexBuffer marks a slot as used and makes its buffer if none fits, and
 * TerReleaseVertexBuffer only clears the mark.
 */
#include "engine/world/terrain/patch_buffers.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

struct GridPoint {
  int col = 0;
  int row = 0;
};

class TriangleList {
 public:
  // A row has one vertex more than it has quads.
  explicit TriangleList(int quadsPerSide) : pitch(quadsPerSide + 1) {}

  // In any order: it comes out clockwise, seen from above.
  void Add(GridPoint a, GridPoint b, GridPoint c) {
    // Compares the two halves of a cross product. With a = (0, 0), b = (1, 1) and c = (0, 1) it is
    // 1 > 0, and b and c change places.
    if ((b.col - a.col) * (c.row - a.row) > (b.row - a.row) * (c.col - a.col)) std::swap(b, c);
    // At 32 quads a side the highest index is 33 * 33 - 1 = 1088, which fits 16 bits.
    for (const GridPoint corner : {a, b, c}) indices.push_back(corner.row * pitch + corner.col);
  }

  void Append(const TriangleList& other) { indices.insert(indices.end(), other.indices.begin(), other.indices.end()); }

  void WriteTo(IDXBUFFER& buffer) const {
    buffer.Create(false, static_cast<int>(indices.size()));
    buffer.Write(indices);
  }

 private:
  int pitch = 0;
  std::vector<uint16_t> indices;
};

// The diagonals alternate like a chequerboard, as the height queries expect.
TriangleList Quads(int quadsPerSide, int margin) {
  TriangleList list(quadsPerSide);
  // A margin of 1 leaves out the outer ring of quads, which Strip fills side by side.
  for (int r = margin; r < quadsPerSide - margin; ++r) {
    for (int c = margin; c < quadsPerSide - margin; ++c) {
      // Even cells are cut from (c, r) to (c + 1, r + 1), odd ones from (c, r + 1) to (c + 1, r).
      if ((c + r) % 2 == 0) {
        list.Add({c, r}, {c, r + 1}, {c + 1, r + 1});
        list.Add({c, r}, {c + 1, r + 1}, {c + 1, r});
      } else {
        list.Add({c, r + 1}, {c + 1, r}, {c, r});
        list.Add({c, r + 1}, {c + 1, r + 1}, {c + 1, r});
      }
    }
  }
  return list;
}

// A row of fans, each around the inner vertex beside an odd outer one.
TriangleList Strip(int quadsPerSide, int side, bool stitched) {
  // Sides 0 and 1 fix the row, 2 and 3 the column; even sides lie at the high end. With 8 quads,
  // at(3, 1) is column 3, row 7 on side 0, and column 1, row 3 on side 3.
  const auto at = [&](int along, int inwards) {
    const int across = side % 2 == 0 ? quadsPerSide - inwards : inwards;
    return side < 2 ? GridPoint{along, across} : GridPoint{across, along};
  };
  TriangleList list(quadsPerSide);
  // Steps over pairs of quads, so quadsPerSide must be even.
  for (int i = 1; i < quadsPerSide; i += 2) {
    const GridPoint centre = at(i, 1), before = at(i - 1, 0), after = at(i + 1, 0);
    // At both ends this triangle is left out, because it belongs to the strip of the adjoining
    // side. The two strips meet along the corner's diagonal.
    if (i > 1) list.Add(centre, at(i - 1, 1), before);
    if (stitched) {
      // Skips the odd outer vertex. A coarser neighbour has none there, and using it would open
      // cracks between the two.
      list.Add(centre, before, after);
    } else {
      list.Add(centre, before, at(i, 0));
      list.Add(centre, at(i, 0), after);
    }
    if (i < quadsPerSide - 1) list.Add(centre, after, at(i + 1, 1));
  }
  return list;
}

// A free slot that fits, or else an empty one, or else any free one.
TERRAINVBSLOT* FindSlot(PatchVertexPool& pool, int vertexCount) {
  TERRAINVBSLOT *empty = nullptr, *misfit = nullptr;
  for (TERRAINVBSLOT& slot : pool) {
    if (slot.inUse) continue;
    if (slot.buffer.Capacity() == vertexCount) return &slot;
    TERRAINVBSLOT*& other = slot.buffer.Capacity() == 0 ? empty : misfit;
    if (!other) other = &slot;
  }
  // An empty slot goes first, since taking a misfit gives up a buffer that a patch of another
  // level could reuse.
  return empty ? empty : misfit;
}

// Patches whose centre can lie within that distance of one eye: those of a square around it, at most.
int PatchesWithin(float distance, int patchCount) {
  // A distance of 128 gives 256 / 32 + 1 = 9 patches across, so 81 at most.
  const int across = static_cast<int>(2 * distance / kPatchSize) + 1;
  return static_cast<int>(std::min<int64_t>(int64_t{across} * across, patchCount));
}

}  // namespace

void PatchLayouts::Build(int quadsPerSide) {
  Quads(quadsPerSide, 0).WriteTo(full);
  Quads(quadsPerSide, 1).WriteTo(interior);
  for (int side = 0; side < kPatchSides; ++side) {
    Strip(quadsPerSide, side, false).WriteTo(plain[side]);
    Strip(quadsPerSide, side, true).WriteTo(stitched[side]);
  }
  Quads(quadsPerSide, 0).WriteTo(joined[0]);
  for (int set = 1; set < kSideSets; ++set) {
    TriangleList list = Quads(quadsPerSide, 1);
    // Set 5 has bits 0 and 2, so sides +z and +x are stitched and the other two plain.
    for (int side = 0; side < kPatchSides; ++side) list.Append(Strip(quadsPerSide, side, (set & SideBit(side)) != 0));
    list.WriteTo(joined[set]);
  }
}

void TerReserveVertexBuffers(PatchVertexPool& pool, int patchCount, float lodDistance) {
  // Carried on from level to level: the slots before it are already filled, so no search starts
  // over.
  auto empty = pool.begin();
  for (int lod = 0; lod < kLodCount; ++lod) {
    // A patch is at a level finer than the last while it is within lod + 2 rings.
    const int wanted = lod == kLodCount - 1 ? patchCount : PatchesWithin((lod + 2) * lodDistance, patchCount);
    const int vertexCount = PatchVertexCount(lod);
    // Buffers already there count, in use or not, so calling this again only makes up the
    // difference.
    int made = static_cast<int>(
        std::ranges::count_if(pool, [&](const TERRAINVBSLOT& slot) { return slot.buffer.Capacity() == vertexCount; }));
    for (; made < wanted; ++made) {
      empty = std::find_if(empty, pool.end(), [](const TERRAINVBSLOT& slot) { return slot.buffer.Capacity() == 0; });
      // The levels are served from fine to coarse, so when slots run out it is the coarser ones
      // that go short.
      if (empty == pool.end()) return;
      empty->buffer.Create(false, MeshVertex::kFlags, vertexCount);
    }
  }
}

int TerAcquireVertexBuffer(PatchVertexPool& pool, int vertexCount) {
  TERRAINVBSLOT* const slot = FindSlot(pool, vertexCount);
  if (!slot) return -1;
  // An empty or misfit slot gets its buffer made here, at the cost that reserving is meant to
  // avoid.
  if (slot->buffer.Capacity() != vertexCount) slot->buffer.Create(false, MeshVertex::kFlags, vertexCount);
  slot->inUse = true;
  return static_cast<int>(slot - pool.data());
}

void TerReleaseVertexBuffer(PatchVertexPool& pool, int slot) {
  if (slot >= 0) pool[slot].inUse = false;
}
