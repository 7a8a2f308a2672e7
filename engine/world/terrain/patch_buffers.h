#pragma once

#include <array>

#include "engine/render/kernel/buffers.h"

// The buffers that terrain patches are drawn from.

constexpr int kPatchSize = 32;  // cells a side
constexpr int kLodCount = 4;
constexpr int kPatchSides = 4;  // always in the order +z, -z, +x, -x

constexpr int QuadsPerSide(int lod) { return kPatchSize >> lod; }

// Bit `side` of a set of a patch's sides.
constexpr int SideBit(int side) { return 1 << side; }
constexpr int kSideSets = 1 << kPatchSides;

// The triangles of one level of detail. The interior and the four plain strips make up the full layout. A stitched
// strip uses only every other vertex of its edge, as a coarser neighbour does.
struct PatchLayouts {
  void Build(int quadsPerSide);

  IDXBUFFER full;
  IDXBUFFER interior;
  std::array<IDXBUFFER, kPatchSides> plain;
  std::array<IDXBUFFER, kPatchSides> stitched;
  // The interior and a strip of each side, stitched on the sides of the set, so that a patch is one draw: indexed by
  // the set of its sides whose neighbours are coarser. The empty set is the full layout.
  std::array<IDXBUFFER, kSideSets> joined;
};

struct TERRAINVBSLOT {
  VTXBUFFER buffer;
  bool inUse = false;
};

using PatchVertexPool = std::array<TERRAINVBSLOT, 600>;

// Vertices of a patch at that level.
constexpr int PatchVertexCount(int lod) { return (QuadsPerSide(lod) + 1) * (QuadsPerSide(lod) + 1); }

// Makes the buffers up front that patches coming into view will ask for, so that a frame makes none: of each finer
// level as many as can lie within its ring around one eye, and of the coarsest one for every patch, while slots last.
// lodDistance is the ring's base in grid units.
void TerReserveVertexBuffers(PatchVertexPool& pool, int patchCount, float lodDistance);

// The slot of a buffer of just that many vertices; -1 when all are in use.
int TerAcquireVertexBuffer(PatchVertexPool& pool, int vertexCount);
// The buffer stays for the next patch. Ignores -1.
void TerReleaseVertexBuffer(PatchVertexPool& pool, int slot);
