/*
 * Builds the height grid, fills it from disk, writes it back and keeps the patches' bounds in step
 * with the posts. TerCreate fixes the size, against which the files are then checked. Loading
 * multiplies the file's values by elvScale and saving divides by it, so it must not change in
 * between. Whatever alters posts has to end in TerInvalidatePatches, as loading does.
 */
#include "engine/world/terrain/terrain_core.h"

#include <algorithm>

#include "engine/host/files.h"
#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"
#include "engine/platform/progress.h"
#include "engine/render/image/tga.h"
#include "engine/world/terrain/terrain_materials.h"

namespace {

std::string ElevationPath(std::string_view mapPath) { return std::string(mapPath) + " Elevation.elv"; }

// The links point into core.patches, so that vector must have its final size before this runs and
// must not be resized afterwards.
void LinkPatches(TERRAINCORE& core) {
  const auto patchAt = [&](int col, int row) {
    const bool inside = col >= 0 && col < core.patchesX && row >= 0 && row < core.patchesZ;
    return inside ? &core.patches[row * core.patchesX + col] : nullptr;
  };
  for (int row = 0; row < core.patchesZ; ++row) {
    for (int col = 0; col < core.patchesX; ++col) {
      TERRAINPATCH& patch = *patchAt(col, row);
      patch.col = col;
      patch.row = row;
      // Drawing turns an index in this array into a side's bit to pick the stitched index buffer,
      // so the order (next row, previous row, next column, previous column) must match the sides
      // of those layouts.
      patch.neighbours = {patchAt(col, row + 1), patchAt(col, row - 1), patchAt(col + 1, row), patchAt(col - 1, row)};
    }
  }
}

// The lowest and highest post of a block of cells. Posts that are no numbers do not count.
std::pair<float, float> HeightRange(const TERRAINCORE& core, int firstCol, int firstRow, int cellsX, int cellsZ) {
  // The running value has to be the first argument of min and max: a comparison with NaN is false,
  // so they then return the first. A block with no number at all gives (inf, -inf).
  float low = INFINITY, high = -INFINITY;
  // The far edge is included: 16 cells have 17 posts a side, and adjoining blocks share the posts
  // between them.
  for (int row = firstRow; row <= firstRow + cellsZ; ++row) {
    for (int col = firstCol; col <= firstCol + cellsX; ++col) {
      low = std::min(low, core.Post(col, row));
      high = std::max(high, core.Post(col, row));
    }
  }
  return {low, high};
}

bool ReadElevationFile(TERRAINCORE& core, const std::string& path) {
  const std::optional<Bytes> file = SlLoadFile(path);
  return file && TerDecodeElevation(core, *file);
}

bool ReadElevationImage(TERRAINCORE& core, const std::string& path) {
  IMGRASTER image;
  if (ImgRasterReadTga(image, path) != 0 || image.width != core.postsX || image.height != core.postsZ) return false;
  if (image.format != IMGFMT_L8 && image.format != IMGFMT_R8G8B8) return false;
  for (int row = 0; row < core.postsZ; ++row) {
    // The picture's top row belongs to the last row of posts, so row 0 reads pixel row cellsZ.
    const uint8_t* const pixels = &image.pixels[(core.cellsZ - row) * image.pitch];
    // Only the first byte of a pixel counts, even in a colour picture. With an elvScale of 0.5 a
    // byte of 200 becomes a height of 100.
    for (int col = 0; col < core.postsX; ++col) core.Post(col, row) = core.elvScale * pixels[col * image.bytesPerPixel];
  }
  return true;
}

// Why an elevation file that is there cannot have been read into this grid; empty for one that can, or is missing. The
// grid then came from the picture or is flat, and the file may be all that is left of the heights.
std::string UnreadElevationProblem(const TERRAINCORE& core, const std::string& path) {
  if (!host::FileExists(path)) return {};
  int error = 0;
  const std::optional<Bytes> file = host::ReadFile(path, &error);
  if (!file) return host::KeptReason(error);
  // The same test as in TerDecodeElevation, so a file that could have been loaded may be
  // overwritten. The two must change together.
  if (file->size() / sizeof(float) == core.heights.size()) return {};
  return host::KeptReason(Format("it is not %i x %i posts", core.postsX, core.postsZ));
}

}  // namespace

TERRAINCORE::TERRAINCORE() { TerMaterialsAcquire(); }

TERRAINCORE::~TERRAINCORE() { TerMaterialsRelease(); }

std::unique_ptr<TERRAINCORE> TerCreate(int cellsX, int cellsZ) {
  auto core = std::make_unique<TERRAINCORE>();
  // A negative size becomes 0 cells, which still leaves one post. At the upper limit there are
  // 8193 x 8193 = 67,125,249 posts, which an int still holds.
  core->cellsX = std::clamp(cellsX, 0, TERRAINCORE::kMaxCells);
  core->cellsZ = std::clamp(cellsZ, 0, TERRAINCORE::kMaxCells);
  core->postsX = core->cellsX + 1;
  core->postsZ = core->cellsZ + 1;
  core->heights.resize(core->postsX * core->postsZ);

  core->patchesX = core->cellsX / kPatchSize;
  core->patchesZ = core->cellsZ / kPatchSize;
  core->patches.resize(core->patchesX * core->patchesZ);
  // A patch is listed at most once a frame, so the list never has to grow while drawing.
  core->drawList.reserve(core->patches.size());
  LinkPatches(*core);
  for (int lod = 0; lod < kLodCount; ++lod) core->indexBuffers[lod].Build(QuadsPerSide(lod));
  return core;
}

void TerSetScale(TERRAINCORE& core, float scale) {
  core.scale = scale;
  core.invScale = 1 / scale;
}

bool TerDecodeElevation(TERRAINCORE& core, ByteSpan file) {
  // Checked before any post is written, so a refused file leaves the grid as it was.
  if (file.size() / sizeof(float) != core.heights.size()) return false;
  ByteReader reader(file);
  for (int row = core.cellsZ; row >= 0; --row)
    for (int col = 0; col < core.postsX; ++col) core.Post(col, row) = reader.F32() * core.elvScale;
  return true;
}

void TerLoadElevation(TERRAINCORE& core, std::string_view mapPath, float elvScale) {
  // Set first, because both readers multiply by it.
  core.elvScale = elvScale;
  const std::string path = ElevationPath(mapPath);
  if (!ReadElevationFile(core, path) && !ReadElevationImage(core, std::string(mapPath) + " elevation.tga")) {
    SlLog(SLLOG_GENERAL, "(WARN) %s is missing or not %i x %i posts\n", path.c_str(), core.postsX, core.postsZ);
    // The failed readers have left the posts alone, so heights from an earlier load would
    // otherwise remain.
    std::fill(core.heights.begin(), core.heights.end(), 0.0f);
  }
  TerInvalidatePatches(core);
}

bool TerSaveElevation(const TERRAINCORE& core, std::string_view mapPath) {
  if (core.elvScale == 0) return true;  // the posts say nothing of the file's values, so those stay
  ByteWriter file;
  for (int row = core.cellsZ; row >= 0; --row)
    for (int col = 0; col < core.postsX; ++col) file.F32(core.Post(col, row) / core.elvScale);

  const std::string path = ElevationPath(mapPath);
  // Checked before writing, since the save would replace the very file that is to be kept.
  if (const std::string problem = UnreadElevationProblem(core, path); !problem.empty()) {
    host::FileProblems::Note(path, problem);
    SlLog(SLLOG_GENERAL, "(WARN) Could not write %s: %s\n", path.c_str(), problem.c_str());
    return false;
  }
  if (SlSaveFile(path, file.Written()) == 0) return true;
  SlLog(SLLOG_GENERAL, "(WARN) Could not write %s\n", path.c_str());
  return false;
}

void TerInvalidatePatches(TERRAINCORE& core) {
  for (TERRAINPATCH& patch : core.patches) {
    // No level of detail equals -1, so the next draw gives back the patch's old vertex buffer and,
    // if the patch is in view, builds a new one.
    patch.builtLod = -1;
    std::tie(patch.minHeight, patch.maxHeight) =
        HeightRange(core, patch.col * kPatchSize, patch.row * kPatchSize, kPatchSize, kPatchSize);
  }
  // Measured over all cells rather than gathered from the patches, which leave out those beyond
  // the last whole patch.
  std::tie(core.minHeight, core.maxHeight) = HeightRange(core, 0, 0, core.cellsX, core.cellsZ);
  TerMeasureBlocks(core);
}

void TerLoadTileTextures(TERRAINCORE& core) {
  for (TERRAINPATCH& patch : core.patches) {
    SlProgress(1, "Loading textures...");
    // The 4 x 4 patches of a tile arrive at the same name: patch (5, 2) lies in tile (1, 0) and
    // asks for "Tex01x00.dds".
    const std::string path = Format("%sTex%02ix%02i.dds", core.texturePath.c_str(), patch.col / kPatchesPerTile,
                                    patch.row / kPatchesPerTile);
    // Tiles are optional, so a missing one is not worth the loader's warning.
    if (!patch.tileTexture && SlFileExists(path))
      patch.tileTexture = I3DTEXTURE2::Load(path, kTexReuse | kTexNoDefault);
  }
  SlProgress(1, "Done.");
}
