/*
 * Sets up the materials that the terrain is drawn with, as lists of passes that set device states
 * and texture stages or feed an effect's parameters. The passes read textures and matrices from
 * gMaterialSlots when they run, so the slots must be filled before drawing. For splatting,
 * TerSetSplatTextures fills them and keeps the composite, TerSplatMaterial then picks the material
 * that suits it, and TerFeedSplatPatch refreshes two transforms between patches. The materials are
 * shared: the first acquire creates them and the last release drops them.
 */
#include "engine/world/terrain/terrain_materials.h"

#include <vector>

#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/effect_parameters.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/world/terrain/ground_composite.h"

namespace {

using enum gpu::Arg;

struct Materials {
  int users = 0;
  ResRef<SHADER1> wire;
  ResRef<SHADER1> tile;
  ResRef<SHADER1> splat;
  ResRef<SHADER1> layerPasses;  // the same without its effect
  std::vector<ResRef<SHADER1>> byNameOnly;
};
Materials materials;

// The texture slots in splat mode. The last is the projected texture, or for the effect the combined mask.
constexpr std::array<int, kLayerCount> kDiffuseSlots = {0, 1, 3, 5};
// The first layer's mask has slot 7, the same as kSplatProjectedSlot. They can share it because
// SetUpLayer<0> draws opaque and reads no mask, so only FeedTextures looks for one there.
constexpr std::array<int, kLayerCount> kMaskSlots = {7, 2, 4, 6};
constexpr int kSplatProjectedSlot = 7;
bool effectProjects = false;
// Borrowed from the caller of TerSetSplatTextures and read again when the effect's pass starts, so
// it must live until then.
const GroundComposite* ground = nullptr;

// Fixed function

void UseLitGround() {
  D3dSetAlphaTest(false);
  D3dSetAlphaBlend(false);
  D3dUseDepth(true);
  D3dUseSolid(D3dBackFaceCull());
  D3dUseLit(kColorWhite, kColorWhite, kColorWhite, kColorBlack);
  D3dSetSpecularEnable(false);
}

D3dStage MappedStage(int stage, const I3DTEXTURE2* texture, int matrixSlot) {
  return D3dStage(stage)
      .Texture(texture)
      .Uv0()
      .Transform(gMaterialSlots.matrices[matrixSlot])
      .Wrap()
      .Linear()
      .NoAlpha();
}

D3dStage PlainStage(int stage, gpu::Combine color) {
  return D3dStage(stage).Texture(nullptr).Uv0().NoTransform().Color(color).NoAlpha();
}

void UseTile(int stage) {
  MappedStage(stage, gMaterialSlots.textures[kTileSlot], kDiffuseMatrix).Clamp().Color(Select(kTexture));
}

// AddSigned takes away a half after adding, so a detail value of 0.5 leaves the tile's colour as
// it is. Without a detail texture the stage just hands the colour on.
void UseDetail(int stage) {
  const I3DTEXTURE2* const detail = gMaterialSlots.textures[kDetailSlot];
  MappedStage(stage, detail, kDetailMatrix).Color(detail ? AddSigned(kTexture, kCurrent) : Select(kCurrent));
}

void UseProjected(int stage, int slot) {
  D3dStage projected = PlainStage(stage, Select(kCurrent));
  if (const I3DTEXTURE2* const texture = gMaterialSlots.textures[slot]) {
    projected.Texture(texture).CameraPosition().Transform(EnvGetProjectedTexMatrix()).Wrap().Linear();
    projected.Color(BlendByTextureAlpha(kTexture, kCurrent));
  }
}

void UseClouds(int stage) { UseProjected(stage, kTileProjectedSlot); }

// The first of the static shadow's two stages leaves its darkness in the alpha, and the second blends black by that.
void MeasureShadow(int stage) {
  // With the factor's alpha at 1 - intensity, the product of the two inverses is intensity * (1 -
  // texture alpha). At intensity 0.6 and a texture alpha of 0.25 that is 0.6 * 0.75 = 0.45, so
  // ApplyShadow keeps 55% of the colour.
  D3dSetTextureFactor(PackArgb({0, 0, 0, 1 - gEnvShadowIntensity}));
  D3dStage shadow = MappedStage(stage, gEnvStaticShadowTex, kShadowMatrix).Clamp().Color(Select(kCurrent));
  if (gEnvStaticShadowTex) shadow.Alpha(Modulate(kInvFactor, kInvTexture));
}

// Must follow MeasureShadow directly, because it reads the darkness from the current alpha and the
// black from the factor set there. Afterwards it puts the diffuse alpha back.
void ApplyShadow(int stage) {
  PlainStage(stage, gEnvStaticShadowTex ? BlendByCurrentAlpha(kFactor, kCurrent) : Select(kCurrent))
      .Alpha(Select(kDiffuse));
}

void UseLight(int stage) { PlainStage(stage, Modulate(kDiffuse, kCurrent)); }

// A pass in tile mode: the tile, these stages, and the light.
template <void (*... kStages)(int)>
void SetUpTile() {
  UseLitGround();
  // The fold runs the stages from left to right. With UseDetail, MeasureShadow and ApplyShadow,
  // the tile is stage 0, those three are 1 to 3, the light is 4, and 5 is turned off.
  int stage = 0;
  UseTile(stage++);
  (kStages(stage++), ...);
  UseLight(stage++);
  D3dStage(stage).Off();
}

void SetUpReflection() {
  UseLitGround();
  D3dUseAdditiveBlend();
  D3dStageFromSlot(0, kReflectionSlot).CameraReflection().NoTransform().Clamp().Linear().Color(Select(kTexture));
  MappedStage(1, gMaterialSlots.textures[kReflectionWeightSlot], kDiffuseMatrix)
      .Color(Select(kCurrent))
      .Alpha(Select(kTexture));
  D3dStage(2).Off();
}

void SetUpWire() {
  UseLitGround();
  // These calls replace the lighting and the solid fill that UseLitGround has just set, so they
  // must come after it.
  D3dUseUnlit();
  D3dSetFillMode(gpu::Fill::kWireframe);
  D3dUseSlotFactor();
  D3dUseFactorOnly();
}

// Draws one layer. The first is the opaque base and the others are blended over it by their mask's
// alpha, so the base has to be drawn before them.
template <int kLayer>
void SetUpLayer() {
  UseLitGround();
  MappedStage(0, gMaterialSlots.textures[kDiffuseSlots[kLayer]], kDiffuseMatrix).Color(Modulate(kDiffuse, kTexture));
  UseProjected(1, kSplatProjectedSlot);
  MeasureShadow(2);
  ApplyShadow(3);
  if (kLayer == 0) {
    if (gD3d.anisotropicFilter) D3dSetMinFilter(0, gpu::Filter::kAnisotropic);
    D3dSetMaxAnisotropy(0, gD3d.maxAnisotropy);
    return D3dStage(4).Off();
  }
  D3dUseAlphaBlend();
  MappedStage(4, gMaterialSlots.textures[kMaskSlots[kLayer]], kMaskMatrix)
      .Clamp()
      .Color(Select(kCurrent))
      .Alpha(Select(kTexture));
  D3dStage(5).Off();
}

// The effect

enum SplatParameter {
  // The indexes by which the D3dFxSet calls reach the effect's parameters. A name with "First"
  // starts a run: the four layers take 7 to 10, and the means 44 to 47.
  kWorldViewProj = 0,
  kWorld = 1,
  kView = 2,
  kDiffuseTransform = 3,
  kMaskTransform = 4,
  kProjectedFromWorld = 5,
  kShadowTransform = 6,
  kFirstLayer = 7,
  kCombinedMask = 11,
  kSkyCube = 12,
  kProjected = 13,
  kShadowMap = 14,
  kShadowIntensity = 15,
  kProjectedOn = 16,
  kAmbient = 17,
  kSunColor = 18,
  kSunDirection = 19,
  kFogRange = 20,
  kFogColor = 21,
  kEye = 22,
  kSunOn = 23,
  kFogOn = 25,
  kShadowOn = 26,
  kFirstLamp = 27,
  kCover = 42,
  kGrain = 43,
  kFirstMean = 44,
  kFirstAxis = 48,
};

// Packs a matrix from TerUvTransform into one vector, the scales first and then the offsets. The
// other entries are dropped, so a rotation in the slot would not reach the effect.
void FeedTransform(int parameter, int matrixSlot) {
  const auto& m = gMaterialSlots.matrices[matrixSlot].m;
  D3dFxSetVector4(parameter, {m[0][0], m[1][1], m[2][0], m[2][1]});
}

// Needs a composite. TerSplatMaterial sees to that, as it gives no material with an effect while
// ground is null.
void FeedTextures() {
  for (int i = 0; i < kLayerCount; ++i) D3dFxSetTexture(kFirstLayer + i, gMaterialSlots.textures[kDiffuseSlots[i]]);
  FeedTransform(kDiffuseTransform, kDiffuseMatrix);
  D3dFxSetTexture(kCombinedMask, gMaterialSlots.textures[kMaskSlots[0]]);
  D3dFxSetTexture(kCover, ground->cover);
  D3dFxSetTexture(kGrain, ground->grain);
  for (int i = 0; i < kLayerCount; ++i) {
    D3dFxSetVec3(kFirstMean + i, ground->means[i]);
    D3dFxSetVec3(kFirstAxis + i, ground->axes[i]);
  }
  FeedTransform(kMaskTransform, kMaskMatrix);
  D3dFxSetTexture(kSkyCube, gEnvCubeTex);

  D3dFxSetBool(kProjectedOn, effectProjects);
  D3dFxSetTexture(kProjected, effectProjects ? EnvGetProjectedTexture() : nullptr);
  // The caustics' matrix starts from camera space, even for an effect.
  D3dFxSetMatrix(kProjectedFromWorld, gEnvUnderwater ? gTransforms.view * gEnvCausticMat : gEnvCloudMatWorld);

  D3dFxSetBool(kShadowOn, gEnvStaticShadowTex != nullptr);
  D3dFxSetTexture(kShadowMap, gEnvStaticShadowTex);
  D3dFxSetFloat(kShadowIntensity, gEnvShadowIntensity);
  FeedTransform(kShadowTransform, kShadowMatrix);
}

// The lamps are the three lights after the sun, as far as there are that many enabled ones.
void FeedLights() {
  D3dFxSetVec3(kAmbient, gRenderState.ambient);
  D3dFxSetBool(kSunOn, gLights[0].enabled);
  D3dFxSetVec3(kSunColor, gLights[0].diffuse);
  D3dFxSetVec3(kSunDirection, gLights[0].direction);

  std::array<const D3DLIGHTINFO*, 3> nearest = {};
  D3dLightsNearest(gView.cameraPos, nearest);
  // Each lamp takes five parameters, so they start at 27, 32 and 37, and the last ends at 41, just
  // before kCover.
  int parameter = kFirstLamp;
  for (size_t i = 0; i < nearest.size(); ++i) {
    const D3DLIGHTINFO& lamp = gLights[i + 1];
    D3dFxSetPoint3(parameter++, lamp.position);
    D3dFxSetVec3(parameter++, lamp.diffuse);
    D3dFxSetVec3(parameter++, lamp.attenuation);
    D3dFxSetFloat(parameter++, lamp.range);
    D3dFxSetBool(parameter++, nearest[i] && lamp.allocated && lamp.enabled);
  }
}

void SetUpFirstSplatPass() {
  if (!D3dEffectActive) return SetUpLayer<0>();
  UseLitGround();
  D3dFxSetMatrix(kWorldViewProj, gTransforms.worldViewProj);
  D3dFxSetMatrix(kWorld, gTransforms.world);
  D3dFxSetMatrix(kView, gTransforms.view);
  D3dFxSetPoint3(kEye, gView.cameraPos);
  D3dFxSetFog(kFogRange, kFogColor, kFogOn);
  FeedTextures();
  FeedLights();
}

void TerCreateMaterials() {
  materials.wire = SHADER1::Create("TerWire", {SetUpWire});
  materials.tile = SHADER1::Create("TerDiffuseDetailShadow", {SetUpTile<UseDetail, MeasureShadow, ApplyShadow>});
  materials.splat = SHADER1::Create("Ter4Layer", {SetUpFirstSplatPass, SetUpLayer<1>, SetUpLayer<2>, SetUpLayer<3>},
                                    "Shaders\\TerrainSplat");
  materials.layerPasses =
      SHADER1::Create("Ter4LayerPasses", {SetUpLayer<0>, SetUpLayer<1>, SetUpLayer<2>, SetUpLayer<3>});
  materials.byNameOnly = {
      SHADER1::Create("TerDiffuse", {SetUpTile<>}),
      SHADER1::Create("TerDiffuseCloud", {SetUpTile<UseClouds>}),
      SHADER1::Create("TerDiffuseDetail", {SetUpTile<UseDetail>}),
      SHADER1::Create("TerDiffuseDetailCloud", {SetUpTile<UseDetail, UseClouds>}),
      SHADER1::Create("TerDiffuseDetailRef", {SetUpTile<UseDetail>, SetUpReflection}),
  };
}

}  // namespace

void TerMaterialsAcquire() {
  if (materials.users++ == 0) TerCreateMaterials();
}

void TerMaterialsRelease() {
  // Each acquire needs one release. The empty value drops all references and leaves the count at
  // 0, so a later acquire creates the materials anew.
  if (--materials.users == 0) materials = {};
}

void TerFeedSplatPatch() {
  FeedTransform(kMaskTransform, kMaskMatrix);
  FeedTransform(kShadowTransform, kShadowMatrix);
}

SHADER1* TerWireMaterial() { return materials.wire; }

SHADER1* TerTileMaterial() { return materials.tile; }

// The effect's pass reads the composite, so without one the plain layer passes are given instead.
// The answer depends on the last TerSetSplatTextures, so ask after that call.
SHADER1* TerSplatMaterial() {
  return !materials.splat || (materials.splat->HasEffect() && !ground) ? materials.layerPasses : materials.splat;
}

void TerSetSplatTextures(const TerrainLayers& layers, const I3DTEXTURE2* projected, const GroundComposite* composite) {
  ground = composite;
  for (int i = 0; i < kLayerCount; ++i) {
    MatSlotSetTexture(kDiffuseSlots[i], layers[i].diffuse);
    MatSlotSetTexture(kMaskSlots[i], layers[i].mask);
  }
  // The loop has put the first layer's mask into slot 7. The effect needs it there, but the layer
  // passes read the projected texture from that slot, so for them it is overwritten, even with
  // null.
  if (!materials.splat->HasEffect() || !ground) MatSlotSetTexture(kSplatProjectedSlot, projected);
  effectProjects = projected != nullptr;
}
