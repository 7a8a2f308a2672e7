#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/byte_stream.h"
#include "engine/platform/math/vector.h"
#include "engine/world/terrain/ground_composite.h"
#include "engine/world/terrain/patch_buffers.h"
#include "engine/world/terrain/terrain_bounds.h"
#include "engine/world/terrain/terrain_layer.h"

// A square of kPatchSize cells, which is culled, given a level of detail and drawn as one.
struct TERRAINPATCH {
  int col = 0;
  int row = 0;
  std::array<const TERRAINPATCH*, kPatchSides> neighbours = {};  // null at the grid's border
  float minHeight = 0;
  float maxHeight = 0;
  ResRef<I3DTEXTURE2> tileTexture;

  bool visible = false;
  float distance = 0;  // from the eye
  int lod = 0;
  int builtLod = -1;  // of its vertices; -1 when there are none, or stale ones
  int vbSlot = -1;
};

// The grid that the terrain entities share. In grid units post (col, row) lies at (col, height, row).
struct TERRAINCORE {
  static constexpr int kMaxCells = 8192;  // a side

  TERRAINCORE();
  ~TERRAINCORE();
  TERRAINCORE(const TERRAINCORE&) = delete;
  TERRAINCORE& operator=(const TERRAINCORE&) = delete;

  float Post(int col, int row) const { return heights[row * postsX + col]; }
  float& Post(int col, int row) { return heights[row * postsX + col]; }

  int cellsX = 0;
  int cellsZ = 0;
  int postsX = 0;
  int postsZ = 0;
  std::vector<float> heights;
  float elvScale = 1;  // what the file's values were multiplied by
  float minHeight = 0;
  float maxHeight = 0;
  // The lowest and highest post of each block of 2 << lod cells a side within the patches, by level of detail, row
  // after row; empty where no bound is kept.
  std::array<std::vector<HeightSpan>, kLodCount> blockSpans;
  float waterLevel = 0;
  float scale = 1;
  float invScale = 1;

  // Cells beyond the last whole patch answer queries, but are not drawn.
  int patchesX = 0;
  int patchesZ = 0;
  std::vector<TERRAINPATCH> patches;
  std::vector<TERRAINPATCH*> drawList;
  std::array<PatchLayouts, kLodCount> indexBuffers;
  PatchVertexPool vertexPool;
  float reservedFor = 0;  // the LOD distance that the pool has buffers for

  // The owner sets these before it draws.
  VECTOR3 position;
  VECTOR3 eye;
  float lodDistance = 48;
  bool wireframe = false;
  bool cloudShadows = true;
  bool splatMode = false;

  // Tile mode.
  std::string texturePath;
  ResRef<I3DTEXTURE2> baseTexture;
  ResRef<I3DTEXTURE2> detailTexture;
  float detailUTile = 1;
  float detailVTile = 1;

  // Splat mode.
  TerrainLayers layers;
  int diffuseTiling = 1;  // repeats to a patch
  GroundComposite ground;
};

// A tile texture covers so many patches each way.
constexpr int kPatchesPerTile = 4;

// A flat grid.
std::unique_ptr<TERRAINCORE> TerCreate(int cellsX, int cellsZ);
void TerSetScale(TERRAINCORE& core, float scale);

// From "<map> Elevation.elv", or else "<map> elevation.tga"; without either the grid is flat.
void TerLoadElevation(TERRAINCORE& core, std::string_view mapPath, float elvScale);
// The elevation file holds a float for each post, from the last row to the first. False for one of another size.
bool TerDecodeElevation(TERRAINCORE& core, ByteSpan file);
// An elevation file that is there but holds no heights of this grid, or cannot be read, is kept.
[[nodiscard]] bool TerSaveElevation(const TERRAINCORE& core, std::string_view mapPath);
// After posts have changed: their bounds are measured again, and the next draw rebuilds the vertices.
void TerInvalidatePatches(TERRAINCORE& core);

// A patch whose file is missing is left without one.
void TerLoadTileTextures(TERRAINCORE& core);
