/*
 * Defines the shaders of models as lists of set-up functions, one for each pass, and looks up the
 * others by name. A set-up function takes no arguments: it reads gMaterialSlots and the global
 * transforms, view and lights, so all of these must be filled before the pass begins. TexEnv also
 * feeds the parameters of an effect while one is active.
 */
#include "engine/render/model/model_materials.h"

#include "engine/render/environment.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/effect_parameters.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_library.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

using enum gpu::Arg;

constexpr std::string_view kTextured = "Shaders\\Textured";

// The parameters of TexturedEnviro.fx.
enum EnviroParameter {
  // The values are the parameters' positions in the effect, so a name added or moved here shifts
  // those that follow it up to kShadowOn.
  kWorldViewProj,
  kWorld,
  kView,
  kShadowMatrix,
  kDiffuseMap,
  kSpecMap,
  kEmitMap,
  kCubeMap,
  kShadowMap,
  kMaterialColor,
  kAmbientLight,
  kSunColor,
  kSunDirection,
  kSunPosition,
  kFogRange,
  kFogColor,
  kEye,
  kSunOn,
  kFogOn,
  kShadowOn,
  // Three lamps of five parameters take 22 to 36, which puts kEmissive at 37.
  kFirstLamp = 22,
  kEmissive = 37,
};
enum LampParameter { kLampPosition, kLampColor, kLampAttenuation, kLampRange, kLampOn, kLampParameterCount };
constexpr int kLampCount = 3;

// Call this before a set-up's own states: SetUpTexEnv and SetUpClrEnvBase, for example, switch off
// the alpha test that it switches on.
void UseLitSurface() {
  D3dUseAlphaTest(2);
  D3dSetZWrite(true);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  D3dUseSolid(gpu::Cull::kCounterClockwise);
  D3dUseLitFromSlots();
  D3dUseAlphaBlend();
}

D3dStage MapStage(int stage, int slot) { return D3dStageFromSlot(stage, slot).Uv0().NoTransform().Wrap().Linear(); }
D3dStage LitDiffuseStage() { return MapStage(0, kDiffuseMapSlot).ColorAndAlpha(Modulate(kDiffuse, kTexture)); }

void SetUpClr() {
  UseLitSurface();
  D3dStage(0).ColorAndAlpha(Select(kDiffuse));
  D3dStage(1).Off();
}

void SetUpDifEmi() {
  UseLitSurface();
  LitDiffuseStage();
  // The map is added to the lit result of stage 0, so it shines where no light falls. Alpha stays
  // that of stage 0.
  MapStage(1, kEmitMapSlot).Color(Add(kTexture, kCurrent)).NoAlpha();
  D3dStage(2).Off();
  D3dSetTextureFactor(gMaterialSlots.colors[4]);
}

void FeedLamps() {
  std::array<const D3DLIGHTINFO*, kLampCount> lamps = {};
  // The lamps are chosen by the position in the current world matrix, so the node's matrix must be
  // set before the pass. Entries that stay null are switched off below.
  D3dLightsNearest(gTransforms.world.Position(), lamps);
  for (int i = 0; i < kLampCount; ++i) {
    // The second lamp starts at 22 + 5 = 27, and its on flag is 27 + 4 = 31.
    const int first = kFirstLamp + i * kLampParameterCount;
    D3dFxSetBool(first + kLampOn, lamps[i] != nullptr);
    if (!lamps[i]) continue;
    D3dFxSetPoint3(first + kLampPosition, lamps[i]->position);
    D3dFxSetVec3(first + kLampColor, lamps[i]->diffuse);
    D3dFxSetVec3(first + kLampAttenuation, lamps[i]->attenuation);
    D3dFxSetFloat(first + kLampRange, lamps[i]->range);
  }
}

void FeedSurface() {
  D3dFxSetMatrix(kWorldViewProj, gTransforms.worldViewProj);
  D3dFxSetMatrix(kWorld, gTransforms.world);
  D3dFxSetTexture(kDiffuseMap, gMaterialSlots.textures[kDiffuseMapSlot]);
  D3dFxSetTexture(kSpecMap, gMaterialSlots.textures[kSpecMapSlot]);
  D3dFxSetTexture(kEmitMap, gMaterialSlots.textures[kEmitMapSlot]);
  // The material colour is taken from the ambient slot, whose alpha already holds the fade.
  D3dFxSetVector4(kMaterialColor, gMaterialSlots.vectors[kAmbientSlot]);
  D3dFxSetVector4(kEmissive, gMaterialSlots.vectors[kEmissiveSlot]);
}

void FeedSurroundings() {
  D3dFxSetMatrix(kView, gTransforms.view);
  D3dFxSetPoint3(kEye, gView.cameraPos);
  D3dFxSetTexture(kCubeMap, gMaterialSlots.textures[kCubeMapSlot]);
  D3dFxSetMatrix(kShadowMatrix, gEnvStaticShadowMatWorld);
  D3dFxSetTexture(kShadowMap, gMaterialSlots.textures[kShadowMapSlot]);
  // The empty slot is itself the switch: SetEnvironmentSlots(false) clears the texture, and that
  // turns the shadow off here.
  D3dFxSetBool(kShadowOn, gMaterialSlots.textures[kShadowMapSlot] != nullptr);

  const D3DLIGHTINFO& sun = gLights[0];
  D3dFxSetVec3(kAmbientLight, gRenderState.ambient);
  D3dFxSetVec3(kSunColor, sun.diffuse);
  D3dFxSetVec3(kSunDirection, sun.direction);
  D3dFxSetPoint3(kSunPosition, sun.position);
  D3dFxSetBool(kSunOn, sun.enabled);
  D3dFxSetFog(kFogRange, kFogColor, kFogOn);
}

void SetUpTexEnv() {
  UseLitSurface();
  D3dSetAlphaTest(false);
  D3dUseDepth(true);
  D3dUseSlotFactor();
  LitDiffuseStage();
  D3dStage(1).Uv1().Off();
  // Without an effect the stages set above do the drawing, and there are no parameters to feed.
  if (!D3dEffectActive) return;
  FeedSurface();
  FeedSurroundings();
  FeedLamps();
}

void SetUpSolidTexture() {
  UseLitSurface();
  D3dUseSlotFactor();
  // This replaces the alpha that LitDiffuseStage chose, so the texture's own alpha plays no part
  // and opacity comes from the diffuse colour and the factor.
  LitDiffuseStage().Alpha(Modulate(kDiffuse, kFactor));
  D3dStage(1).Off();
}

void SetUpClrEnvBase() {
  UseLitSurface();
  D3dSetAlphaTest(false);
  D3dSetSpecularEnable(false);
  D3dUseSlotFactor();
  D3dStage(0).ColorAndAlpha(Modulate(kDiffuse, kFactor));
  D3dStage(1).Off();
}

void SetUpClrEnvSheen() {
  // Only the alpha is used, by the last selection below: 0x4F is 79 of 255, about 0.31.
  constexpr uint32_t kSheenFactor = 0x4F000000;
  D3dUseAdditiveBlend();
  D3dSetTextureFactor(kSheenFactor);
  // The reflection is a direction in camera space, so matrix slot 0 must hold the rotation into
  // world space, as CameraToWorldRotation gives it.
  D3dStageFromKernelSlot(0, kCubeMapSlot)
      .CameraReflection()
      .Transform(gMaterialSlots.matrices[0], gpu::TexTransform::kCount3)
      .Linear()
      .Color(Select(kTexture))
      .Alpha(Select(kFactor));
}

void SetUpNull() { D3dStageFromSlot(0, kDiffuseMapSlot); }

// The second matrix turns x into x/2 + w/2 and y into -y/2 + w/2, and puts w in the third
// coordinate, by which the projected lookup divides. The left edge, x = -w, lands at 0, and so
// does the top, y = w, because texture rows run downward.
void SetUpTexShad() {
  // A square view of 45 degrees from the camera, and from its -1..1 into the texture.
  const MAT4 projection =
      Mat4PerspectiveFovLH(kPi / 4, 1, 1, 1000) * Mat4FromAxes(kAxisX / 2, -kAxisY / 2, {}, {0.5f, 0.5f, 1});
  UseLitSurface();
  D3dStageFromSlot(0, kShadowMapSlot)
      .CameraPosition()
      .Transform(projection, gpu::TexTransform::kProjected3)
      .Clamp()
      .Linear()
      .Color(Modulate(kDiffuse, kTexture))
      .Alpha(Select(kDiffuse));
  MapStage(1, kDiffuseMapSlot).ColorAndAlpha(Modulate(kCurrent, kTexture));
  D3dStage(2).Off();
}

}  // namespace

// ClrEnv has two set-ups and so draws twice, the sheen over the base. The order of the two
// matters, as the sheen only adds light.
ModelMaterials::ModelMaterials()
    : difTex(SHADER1::Find("DifTex")),
      difTexTrans(SHADER1::Find("DifTexTrans")),
      difDet(SHADER1::Find("DifDet")),
      difDetCloud(SHADER1::Find("DifDetCloud")),
      difCloud(SHADER1::Find("DifCloud")),
      dif(SHADER1::Create("Dif", {D3dSetUpDif}, kTextured)),
      clr(SHADER1::Create("Clr", {SetUpClr}, kTextured)),
      difEmi(SHADER1::Create("DifEmi", {SetUpDifEmi})),
      texEnv(SHADER1::Create("TexEnv", {SetUpTexEnv}, "Shaders\\TexturedEnviro")),
      foundByNameOnly{SHADER1::Create("SolidTexture", {SetUpSolidTexture}, kTextured),
                      SHADER1::Create("ClrEnv", {SetUpClrEnvBase, SetUpClrEnvSheen}, kTextured),
                      SHADER1::Create("Null", {SetUpNull}), SHADER1::Create("TexShad", {SetUpTexShad}, kTextured)} {}

void SetEnvironmentSlots(bool staticShadow) {
  MatSlotSetTexture(kProjectedMapSlot, EnvGetProjectedTexture());
  MatSlotSetMatrix(kProjectedMapSlot, EnvGetProjectedTexMatrix());
  // Null is written too, or the shadow map of the model drawn before would stay in the slot. The
  // matrix may stay old then, since the empty texture slot turns the shadow off.
  MatSlotSetTexture(kShadowMapSlot, staticShadow ? gEnvStaticShadowTex.Get() : nullptr);
  if (staticShadow) MatSlotSetMatrix(kShadowMapSlot, EnvGetStaticShadowMatrix());
}
