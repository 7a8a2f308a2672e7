/*
 * Builds the standard materials from a table that pairs a name and an effect file with a set-up
 * function. When a pass begins, its set-up turns gMaterialSlots into fixed-function states and,
 * for some materials, effect parameters. Set-ups build on shared steps and on each other, and
 * later calls override earlier ones, so their order matters. States that a set-up does not touch
 * carry over from the material before.
 */
#include "engine/render/material/material_library.h"

#include <vector>

#include "engine/render/kernel/color.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/effect_parameters.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"

namespace {

using enum gpu::Arg;
using gpu::Cull;

// kTinted multiplies the texture by the constant factor, kShaded by the diffuse colour, and
// kLaidOver uses the texture's own alpha to blend it over the result of the stage before.
constexpr gpu::Combine kTinted = Modulate(kFactor, kTexture);
constexpr gpu::Combine kShaded = Modulate(kDiffuse, kTexture);
constexpr gpu::Combine kLaidOver = BlendByTextureAlpha(kTexture, kCurrent);

// Slots with a fixed use.
constexpr int kProjectedSlot = 1;
constexpr int kCloudSlot = 4;
constexpr int kShadowSlot = 5;
constexpr int kDetailSlot = 6;

// Steps that set-ups share

// Solid, unlit and blended, with colour 0 as the factor and no alpha test.
void UseFlat(Cull cull) {
  D3dSetAlphaTest(false);
  D3dUseSolid(cull);
  D3dUseUnlit();
  D3dUseAlphaBlend();
  D3dUseSlotFactor();
}

void UseCutOut(int alphaReference, Cull cull) {
  // Test and blending are both on: a pixel that passes the test is still blended by its alpha.
  D3dUseAlphaTest(alphaReference);
  D3dUseDepth(true);
  D3dUseSolid(cull);
  D3dUseAlphaBlend();
}

// Addressing and filters stay as they were.
void UseTintedTexture() {
  D3dStageFromSlot(0, 0).Uv0().NoTransform().ColorAndAlpha(kTinted);
  D3dStage(1).Off();
}

void UseDiffuseOnly() {
  // Selecting the diffuse colour keeps a texture left on stage 0 out of the result.
  D3dStage(0).ColorAndAlpha(Select(kDiffuse));
  D3dStage(1).Off();
}

// Lays the stage's texture over the picture so far, projected from camera space.
D3dStage Project(D3dStage stage, int matrixSlot) {
  // The coordinates are positions in camera space, so the slot's matrix must start from there and
  // be filled again when the view changes. The alpha operation is not touched; callers add NoAlpha
  // where they want it.
  return stage.CameraPosition().Transform(gMaterialSlots.matrices[matrixSlot]).Wrap().Linear().Color(kLaidOver);
}

void FeedTransformAndTexture() {
  // These numbers must suit the effect of each material whose set-up comes through here: the HUD,
  // font and blur ones.
  D3dFxSetMatrix(0, gTransforms.worldViewProj);
  D3dFxSetTexture(1, gMaterialSlots.textures[0]);
}

// The set-ups

void SetUpNothing() {}

void SetUpHud() {
  UseFlat(Cull::kNone);
  D3dUseDepth(false);
  D3dStageFromKernelSlot(0, 0).Uv0().NoTransform().Wrap().Point().ColorAndAlpha(kTinted);
  D3dStage(1).Off();
  FeedTransformAndTexture();
  D3dFxSetVector4(2, gMaterialSlots.vectors[0]);
}

void SetUpHudTexMat() {
  SetUpHud();
  // Replaces the missing transform and the point filter that SetUpHud has just set, so it has to
  // come after that call.
  D3dStage(0).Transform(gMaterialSlots.matrices[0]).Linear();
}

void SetUpFontBasic() {
  UseFlat(Cull::kNone);
  D3dSetZEnable(false);
  D3dSetZFunc(gpu::Compare::kAlways);
  D3dSetFogEnable(false);
  // Multiplies by the diffuse colour instead of the factor, so the text colour can change from
  // vertex to vertex within one draw.
  D3dStageFromSlot(0, 0).Uv0().NoTransform().Wrap().Linear().ColorAndAlpha(kShaded);
  D3dStage(1).Off();
  FeedTransformAndTexture();
}

void SetUpColorUnlit() {
  constexpr int kLastStageOff = 6;
  UseFlat(Cull::kNone);
  D3dUseDepth(true);
  D3dUseFactorOnly();
  for (int stage = 2; stage <= kLastStageOff; ++stage) D3dStage(stage).Off();
}

void SetUpColor() {
  UseFlat(Cull::kNone);
  D3dUseDepth(true);
  // Has to follow D3dUseDepth to have the last word. Without the depth test the shape also covers
  // things nearer to the camera, unlike that of SetUpColorUnlit.
  D3dSetZEnable(false);
  D3dUseFactorOnly();
}

void SetUpWireUnlit() {
  D3dSetAlphaTest(false);
  D3dUseDepth(true);
  D3dSetCullMode(Cull::kNone);
  // The fill mode outlasts this material, which is why set-ups that want solid triangles call
  // D3dUseSolid themselves.
  D3dSetFillMode(gpu::Fill::kWireframe);
  D3dSetLighting(false);
  D3dUseAlphaBlend();
  D3dUseSlotFactor();
  D3dUseFactorOnly();
}

void SetUpColorLit() {
  const auto& vectors = gMaterialSlots.vectors;
  UseCutOut(2, Cull::kCounterClockwise);
  D3dUseLit(vectors[0], vectors[0], vectors[1], kColorBlack);
  UseDiffuseOnly();
}

void SetUpColorLit2Side() {
  const VECTOR4 color = gMaterialSlots.vectors[0];
  UseCutOut(254, Cull::kNone);
  D3dUseLit(color, color, color, kColorBlack);
  UseDiffuseOnly();
}

void SetUpDifCloud() {
  D3dSetUpDif();
  // Replaces the reference of 0 that D3dSetUpDif has just set, so it must come after it.
  D3dSetAlphaRef(160);
  Project(D3dStageFromSlot(1, kCloudSlot), kCloudSlot).NoAlpha();
  D3dStage(2).Off();
}

void SetUpDifShadow() {
  D3dSetUpDif();
  D3dSetAlphaRef(10);
  // Only the alpha changes here; the colour stays texture times diffuse. A texture alpha of 0.5
  // with a diffuse alpha of 0.4 now gives 0.5, where the product gave 0.2.
  D3dStageFromKernelSlot(0, 0).Alpha({gpu::Op::kSelectArg2, kDiffuse, kTexture});
  // The texture comes from kernel slot 5 but the matrix from material slot 4, which SetUpDifCloud
  // uses too. Fill that matrix for the material about to be drawn.
  Project(D3dStageFromKernelSlot(1, kShadowSlot), kCloudSlot).NoAlpha();
  D3dStage(2).Off();
}

void SetUpDifTex() {
  UseFlat(D3dBackFaceCull());
  D3dUseDepth(true);
  UseTintedTexture();
}

// The alpha reference is whatever the material before left.
void SetUpDifTex2Side() {
  SetUpDifTex();
  // From here on this overrides SetUpDifTex, which culls and has the alpha test off.
  D3dSetCullMode(Cull::kNone);
  D3dSetAlphaTest(true);
  D3dSetAlphaFunc(gpu::Compare::kGreater);
}

void SetUpDifTex2SideProj() {
  SetUpDifTex2Side();
  // SetUpDifTex switched stage 1 off; giving it a colour operation again reopens the chain, which
  // now ends at stage 2.
  Project(D3dStageFromSlot(1, kProjectedSlot), kProjectedSlot).NoAlpha();
  D3dStage(2).Off();
}

void SetUpDifTexOverlay() {
  UseFlat(Cull::kNone);
  D3dUseDepth(false);
  D3dSetFogEnable(false);
  UseTintedTexture();
}

void SetUpDifTexTrans() {
  const MAT4& uv = gMaterialSlots.matrices[0];
  SetUpDifTex();
  // The third coordinate lets row 2 of the matrix act as the offset. Wrap is needed because
  // UseTintedTexture leaves the addressing alone.
  D3dStage(0).Transform(uv, gpu::TexTransform::kCount3).Wrap();

  D3dFxSetMatrix(0, gTransforms.worldViewProj);
  D3dFxSetMatrix(1, gTransforms.world);
  D3dFxSetMatrix(2, gTransforms.view);
  D3dFxSetTexture(3, gMaterialSlots.textures[0]);
  // Moves the offset from row 2 into the third column, so that row 0 times (u, v, 1) gives the new
  // u. A scale of 2 and an offset of 0.5 make row 0 (2, 0, 0.5, 0), which takes u = 0.25 to 1. The
  // terms that mix u and v are left out, so the effect sees scale and offset but no rotation.
  D3dFxSetMatrix(4, {{{uv.m[0][0], 0, uv.m[2][0], 0}, {0, uv.m[1][1], uv.m[2][1], 0}}});
  D3dFxSetVector4(5, gMaterialSlots.vectors[0]);
  D3dFxSetFog(6, 7, 8);
}

void SetUpSkyDome() {
  D3dSetFogEnable(false);
  D3dSetLighting(false);
  D3dSetAlphaBlend(false);
  // Without depth the dome cannot sort itself against the scene, so draw it before whatever should
  // stand in front of it.
  D3dUseDepth(false);
  D3dSetAlphaTest(false);
  D3dUseSolid(D3dBackFaceCull());
  D3dStage(0).Color(Select(kDiffuse)).NoAlpha();
  D3dStage(1).Off();
}

// Texture 0 with its detail on stages 0 and 1, and white lighting for a later stage to apply.
void UseDetailedTexture() {
  D3dSetAlphaTest(false);
  D3dUseDepth(true);
  D3dUseSolid(Cull::kCounterClockwise);
  D3dSetAlphaBlend(false);

  D3dSetLighting(true);
  D3dSetSpecularEnable(false);
  D3dSetEmissiveMaterialSource(MaterialSource::kMaterial);
  D3dSetSpecularMaterialSource(MaterialSource::kMaterial);
  // Ambient and diffuse come from the vertex colour, so that colour tints the light, while
  // emissive and specular use the constants below.
  D3dSetAmbientMaterialSource(MaterialSource::kColor1);
  D3dSetDiffuseMaterialSource(MaterialSource::kColor1);
  D3dSetMaterialEmissive(kColorBlack);
  D3dSetMaterialAmbient(kColorWhite);
  D3dSetMaterialDiffuse(kColorWhite);
  D3dSetMaterialSpecular(kColorWhite);

  const MAT4& placement = gMaterialSlots.matrices[kDetailSlot];
  D3dStageFromSlot(0, 0).Uv0().NoTransform().Wrap().Linear().Color(Select(kTexture)).NoAlpha();
  // AddSigned adds the two and subtracts 0.5, so a mid-grey detail changes nothing: a base of 0.6
  // becomes 0.8 under a detail of 0.7 and 0.4 under 0.3.
  D3dStageFromSlot(1, kDetailSlot).Uv0().Transform(placement).Wrap().Linear().Color(AddSigned(kCurrent, kTexture));
}

void ApplyLightingLast(int stage) {
  // Stage 0 took the texture unlit, so the light is multiplied in here, once, over detail and
  // clouds together. The stage after this one must exist, as it is used to end the chain.
  D3dStage(stage).Color(Modulate(kCurrent, kDiffuse));
  D3dSetColorOp(stage + 1, gpu::Op::kDisable);
}

void SetUpDifDet() {
  UseDetailedTexture();
  ApplyLightingLast(2);
}

void SetUpDifDetCloud() {
  UseDetailedTexture();
  Project(D3dStageFromSlot(2, kCloudSlot), kCloudSlot);
  ApplyLightingLast(3);
}

// One material with a single pass. An empty effect name means that the fixed-function states alone
// draw it.
struct LibraryEntry {
  std::string_view name;
  std::string_view effect;
  SHADER1::SetUp setUp;
};

constexpr std::string_view kTextured = "Shaders\\Textured";

// If an effect does not load, its row still draws by its set-up; a row with SetUpNothing then
// draws with whatever states are current.
constexpr LibraryEntry kLibrary[] = {
    {"DifDet", "", SetUpDifDet},
    {"DifDetCloud", "Shaders\\DifDetCloud", SetUpDifDetCloud},
    {"WireUnlit", kTextured, SetUpWireUnlit},
    {"ColorLit", kTextured, SetUpColorLit},
    {"ColorLit2Side", kTextured, SetUpColorLit2Side},
    {"ColorUnlit", "Shaders\\Color", SetUpColorUnlit},
    {"Hud", "Shaders\\Hud", SetUpHud},
    {"HudTexMat", "Shaders\\Hud", SetUpHudTexMat},
    {"DifCloud", kTextured, SetUpDifCloud},
    {"DifShadow", kTextured, SetUpDifShadow},
    {"FontBasic", "Shaders\\Font", SetUpFontBasic},
    {"Color", "Shaders\\Color", SetUpColor},
    {"DifTex", kTextured, SetUpDifTex},
    {"Particle", "Shaders\\Particle", SetUpNothing},
    {"Rain", "Shaders\\Rain", SetUpNothing},
    {"DifTexTrans", "Shaders\\TexturedTrans", SetUpDifTexTrans},
    {"DifTex2Side", kTextured, SetUpDifTex2Side},
    {"DifTex2SideProj", kTextured, SetUpDifTex2SideProj},
    {"DifTexOverlay", kTextured, SetUpDifTexOverlay},
    {"SkyDome", "Shaders\\SkyDome", SetUpSkyDome},
    {"PostProcessBlur", "Shaders\\PostProcessBlur", SetUpHudTexMat},
    {"PostProcessBlurCol", "Shaders\\PostProcessBlurCol", SetUpHudTexMat},
    {"PostProcessUnderwater", "Shaders\\PostProcessUnderwater", SetUpNothing},
};

// These references keep the materials alive between D3dMaterialsCreate and D3dMaterialsRelease.
std::vector<ResRef<SHADER1>> library;

}  // namespace

void D3dSetUpDif() {
  UseCutOut(0, Cull::kCounterClockwise);
  D3dUseLitFromSlots();
  D3dStageFromSlot(0, 0).Uv0().NoTransform().Wrap().Linear().ColorAndAlpha(kShaded);
  D3dStage(1).Off();
}

void D3dMaterialsCreate() {
  // Create builds the effect path and compiles at once, so the effect folder and the device must
  // be ready by now.
  for (const LibraryEntry& entry : kLibrary)
    library.push_back(SHADER1::Create(entry.name, {entry.setUp}, entry.effect));
}

void D3dMaterialsRelease() {
  library.clear();
  // Puts the slots back to their defaults, so that no value set for these materials carries over
  // to a later set.
  gMaterialSlots = {};
}
