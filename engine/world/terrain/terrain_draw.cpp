#include "engine/world/terrain/terrain_draw.h"

#include <algorithm>

#include "engine/entity/view_steps.h"
#include "engine/render/draw/quads.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/terrain/terrain_materials.h"

namespace {

constexpr uint32_t kWireColor = 0xFF00FF00;

VECTOR3 PatchCorner(const TERRAINPATCH& patch) {
  return {static_cast<float>(patch.col * kPatchSize), 0, static_cast<float>(patch.row * kPatchSize)};
}

bool IsInView(const TERRAINPATCH& patch) {
  const VECTOR3 corner = PatchCorner(patch);
  return D3dIsBoxVisibleMinMax(corner + kUp * patch.minHeight,
                               corner + VECTOR3{kPatchSize, patch.maxHeight, kPatchSize});
}

void TerSelectLod(const TERRAINCORE& core, TERRAINPATCH& patch) {
  patch.distance = TerPatchDistance(core, patch, core.eye);
  patch.lod = TerLodAtDistance(core, patch.distance, core.lodDistance);
}

// For lighting only. It leans far more than the ground does, and an eighth of a turn aside.
VECTOR3 TerPostNormal(const TERRAINCORE& core, int col, int row) {
  if (col == 0 || col == core.cellsX || row == 0 || row == core.cellsZ) return kUp;
  const float fallZ = core.Post(col, row - 1) - core.Post(col, row + 1);
  const float riseX = core.Post(col + 1, row) - core.Post(col - 1, row);
  return Vec3NormalizeFast({fallZ - riseX, 0.5f, fallZ + riseX});
}

// Without a free buffer the patch stays unbuilt, and tries again in the next frame.
void TerBuildPatchVertices(TERRAINCORE& core, TERRAINPATCH& patch) {
  const int side = QuadsPerSide(patch.lod) + 1, step = 1 << patch.lod;
  patch.vbSlot = TerAcquireVertexBuffer(core.vertexPool, PatchVertexCount(patch.lod));
  if (patch.vbSlot < 0) return;
  patch.builtLod = patch.lod;

  VTXBUFFER& buffer = core.vertexPool[patch.vbSlot].buffer;
  MeshVertex* vertex = buffer.LockAs<MeshVertex>(side * side).data();
  for (int r = 0; r <= kPatchSize; r += step) {
    for (int c = 0; c <= kPatchSize; c += step) {
      const int col = patch.col * kPatchSize + c, row = patch.row * kPatchSize + r;
      *vertex++ = {{static_cast<float>(col), core.Post(col, row), static_cast<float>(row)},
                   TerPostNormal(core, col, row),
                   static_cast<float>(c) / kPatchSize,
                   static_cast<float>(r) / kPatchSize};
    }
  }
  buffer.Unlock();
}

// Lists what is in view and has vertices. The nearest come first, so that hidden hills cost no shading.
void PreparePatches(TERRAINCORE& core) {
  if (core.lodDistance > core.reservedFor) {
    TerReserveVertexBuffers(core.vertexPool, static_cast<int>(core.patches.size()), core.lodDistance);
    core.reservedFor = core.lodDistance;
  }
  for (TERRAINPATCH& patch : core.patches) {
    patch.visible = IsInView(patch);
    if (patch.visible) TerSelectLod(core, patch);
    if (patch.lod == patch.builtLod) continue;
    TerReleaseVertexBuffer(core.vertexPool, std::exchange(patch.vbSlot, -1));
    patch.builtLod = -1;
  }

  core.drawList.clear();
  for (TERRAINPATCH& patch : core.patches) {
    if (!patch.visible || std::isnan(patch.distance)) continue;
    if (patch.vbSlot < 0) TerBuildPatchVertices(core, patch);
    if (patch.vbSlot >= 0) core.drawList.push_back(&patch);
  }
  std::sort(core.drawList.begin(), core.drawList.end(), [](auto* a, auto* b) { return a->distance < b->distance; });
}

// One draw: the strips toward coarser neighbours are stitched.
void TerDrawPatch(const TERRAINCORE& core, const TERRAINPATCH& patch) {
  int coarser = 0;
  for (int side = 0; side < kPatchSides; ++side) {
    const TERRAINPATCH* const neighbour = patch.neighbours[side];
    if (neighbour && neighbour->lod > patch.lod) coarser |= SideBit(side);
  }
  const IDXBUFFER& layout = core.indexBuffers[patch.lod].joined[coarser];
  D3dBindBuffers(&core.vertexPool[patch.vbSlot].buffer, &layout);
  D3dDrawIndexed(gpu::Primitive::kTriangleList, layout.Capacity() / 3);
}

// Onto the patch's part of a texture that covers so many patches each way.
MAT4 PatchTransform(const TERRAINPATCH& patch, float across, float down) {
  return TerUvTransform(1 / across, 1 / down, std::fmod(static_cast<float>(patch.col), across) / across,
                        std::fmod(static_cast<float>(patch.row), down) / down);
}

void TerDrawTilePatch(const TERRAINCORE& core, const TERRAINPATCH& patch) {
  if (!patch.tileTexture && !core.baseTexture) return;
  const MAT4 transform = patch.tileTexture ? PatchTransform(patch, kPatchesPerTile, kPatchesPerTile)
                                           : PatchTransform(patch, core.patchesX, core.patchesZ);
  MatSlotSetTexture(kTileSlot, patch.tileTexture ? patch.tileTexture : core.baseTexture);
  MatSlotSetMatrix(kDiffuseMatrix, transform);
  MatSlotSetMatrix(kShadowMatrix, transform);
  DrawWith(TerTileMaterial(), [&] { TerDrawPatch(core, patch); });
}

void SetSplatPatchTransforms(const TERRAINCORE& core, const TERRAINPATCH& patch) {
  // The masks have their top row at the largest z, and the static shadow at the smallest.
  constexpr MAT4 kUpsideDown = TerUvTransform(1, -1, 0, 1);
  const MAT4 transform =
      PatchTransform(patch, static_cast<float>(core.cellsX) / kPatchSize, static_cast<float>(core.cellsZ) / kPatchSize);
  MatSlotSetMatrix(kMaskMatrix, transform * kUpsideDown);
  MatSlotSetMatrix(kShadowMatrix, transform);
}

void TerDrawSplatPatch(const TERRAINCORE& core, const TERRAINPATCH& patch) {
  SetSplatPatchTransforms(core, patch);
  DrawWith(TerSplatMaterial(), [&] { TerDrawPatch(core, patch); });
}

// Nearest first. The nearest patches hold most of the ground's pixels in few of its triangles, and a software
// rasteriser waits while the main thread sets up triangles, so those go to it as soon as they are asked for: it fills
// them while the rest of the ground, and then what follows it, is set up.
template <typename DrawPatch>
void DrawEachPatch(const TERRAINCORE& core, DrawPatch draw) {
  const size_t first = TerPatchesHandedOnFirst(core.drawList);
  for (size_t i = 0; i < core.drawList.size(); ++i) {
    if (i == first) D3dSubmit();
    draw(*core.drawList[i]);
  }
}

void DrawTiles(const TERRAINCORE& core) {
  MatSlotSetTexture(kDetailSlot, core.detailTexture);
  MatSlotSetMatrix(kDetailMatrix, TerUvTransform(core.detailUTile, core.detailVTile));
  MatSlotSetTexture(kTileProjectedSlot, EnvGetProjectedTexture());
  DrawEachPatch(core, [&](const TERRAINPATCH& patch) { TerDrawTilePatch(core, patch); });
}

void DrawLayers(TERRAINCORE& core) {
  const bool composed = TerRefreshGround(core.ground, core.layers, gEnvStaticShadowTex);
  TerSetSplatTextures(core.layers, core.cloudShadows ? EnvGetProjectedTexture() : nullptr,
                      composed ? &core.ground : nullptr);
  MatSlotSetMatrix(kDiffuseMatrix, TerUvTransform(core.diffuseTiling, core.diffuseTiling));
  if (!composed || !TerSplatMaterial()->HasEffect()) {
    DrawEachPatch(core, [&](const TERRAINPATCH& patch) { TerDrawSplatPatch(core, patch); });
    return;
  }
  // The effect's one pass for all of them: the patches differ only in where the masks lie.
  DrawWith(TerSplatMaterial(), [&] {
    DrawEachPatch(core, [&](const TERRAINPATCH& patch) {
      SetSplatPatchTransforms(core, patch);
      TerFeedSplatPatch();
      TerDrawPatch(core, patch);
    });
  });
}

void DrawWireframe(const TERRAINCORE& core) {
  MatSlotSetColor(0, kWireColor);
  DrawWith(TerWireMaterial(), [&] {
    for (const TERRAINPATCH* patch : core.drawList) TerDrawPatch(core, *patch);
  });
  D3dSetFillMode(gpu::Fill::kSolid);
}

}  // namespace

void TerDraw(TERRAINCORE& core) {
  D3dSetWorld(Mat4Scaling({core.scale, core.scale, core.scale}) * Mat4Translation(core.position));
  PreparePatches(core);
  if (core.splatMode)
    DrawLayers(core);
  else
    DrawTiles(core);
  if (core.wireframe) DrawWireframe(core);
  D3dSubmit();
}

float TerPatchDistance(const TERRAINCORE& core, const TERRAINPATCH& patch, VECTOR3 eye) {
  const VECTOR3 centre = PatchCorner(patch) + VECTOR3{kPatchSize / 2, 0, kPatchSize / 2};
  return Vec3Distance(centre * core.scale, eye);
}

int TerLodAtDistance(const TERRAINCORE& core, float distance, float lodDistance) {
  const float ring = lodDistance * core.scale;
  return distance > 4 * ring ? 3 : distance > 3 * ring ? 2 : distance > 2 * ring ? 1 : 0;
}

size_t TerPatchesHandedOnFirst(std::span<const TERRAINPATCH* const> nearestFirst) {
  // A fifth or a third does as well on every stage; a half leaves the rasteriser waiting longer.
  constexpr int64_t kOneIn = 4;  // the first part's share of the triangles
  const auto triangles = [](const TERRAINPATCH* patch) {
    return 2 * QuadsPerSide(patch->lod) * QuadsPerSide(patch->lod);
  };
  int64_t total = 0;
  for (const TERRAINPATCH* patch : nearestFirst) total += triangles(patch);
  int64_t drawn = 0;
  for (size_t i = 0; i < nearestFirst.size(); ++i) {
    drawn += triangles(nearestFirst[i]);
    if (kOneIn * drawn >= total) return i + 1;
  }
  return nearestFirst.size();
}

void TerDrawLodMap(const TERRAINCORE& core) {
  constexpr std::array<uint32_t, kLodCount> kLodColors = {0xFFC0C0FF, 0xFF8080BF, 0xFF40407F, 0xFF00003F};
  constexpr uint32_t kUnseenColor = 0x60808080;
  constexpr float kMargin = 0.3f, kPitch = 0.02f, kSquare = 0.018f, kDepth = 0.1f;

  const ClipSpaceScope flat;
  D3dSetProjection(D3dOrthoUnitHeight());
  D3dUseSolid(gpu::Cull::kNone);
  D3dSetLighting(false);
  D3dSetZFunc(gpu::Compare::kAlways);
  D3dUseAlphaBlend();
  D3dUseFactorOnly();
  for (const TERRAINPATCH& patch : core.patches) {
    const float x = kMargin * D3dGetAspect() + kPitch * patch.col;
    const float y = kMargin + kPitch * (core.patchesZ - 1 - patch.row);
    D3dSetTextureFactor(patch.visible ? kLodColors[patch.lod] : kUnseenColor);
    D3dDrawQuad(x, y, x + kSquare, y + kSquare, kDepth);
  }
  D3dSetLighting(true);
}
