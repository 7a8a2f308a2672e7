#pragma once

#include "engine/platform/math/matrix.h"
#include "engine/world/terrain/terrain_layer.h"

struct GroundComposite;

class SHADER1;

// The terrain's materials exist from the first acquire to the last release.
void TerMaterialsAcquire();
void TerMaterialsRelease();

SHADER1* TerWireMaterial();
// "TerDiffuseDetailShadow".
SHADER1* TerTileMaterial();
// "Ter4Layer", whose effect draws the ground's composite. Without one, the layers' four passes.
SHADER1* TerSplatMaterial();

// The material slots that they read. The projected texture is the cloud shadow or the caustics.
enum TerrainTileSlot {
  kTileSlot = 0,
  kDetailSlot = 1,
  kTileProjectedSlot = 2,
  kReflectionSlot = 3,
  kReflectionWeightSlot = 4,
};
enum TerrainMatrixSlot { kDiffuseMatrix = 0, kDetailMatrix = 1, kMaskMatrix = 1, kShadowMatrix = 3 };

// Fills the texture slots for "Ter4Layer". The projected texture may be null, and so may the composite, which the
// effect needs: without it, TerSplatMaterial gives the four passes.
void TerSetSplatTextures(const TerrainLayers& layers, const I3DTEXTURE2* projected, const GroundComposite* ground);

// Within the effect's pass, after the mask and shadow transforms of the next patch were set.
void TerFeedSplatPatch();

// u' = scaleU * u + offsetU, and the same for v.
constexpr MAT4 TerUvTransform(float scaleU, float scaleV, float offsetU = 0, float offsetV = 0) {
  return Mat4FromAxes({scaleU, 0, 0}, {0, scaleV, 0}, {offsetU, offsetV, 1});
}
