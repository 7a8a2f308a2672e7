/*
 * Draws a unit quad, shared by the class, that each entity stretches to width by length. Start
 * loads the texture and mask and then calls Recalc, which builds the matrix and boxes and picks
 * the material by whether a mask is held. Update advances the scroll offsets, and Draw turns them
 * and the tiling into a texture matrix, fills the slots the materials read, and sets this plane's
 * blend and depth write.
 */
#include "engine/scene/surfaces/texture_plane.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

using enum gpu::Arg;

constexpr size_t kPathSize = 260;
constexpr int kAlphaReference = 2;
constexpr float kThickness = 0.02f;  // of the boxes

// The top of the texture lies towards +Z.
constexpr MeshVertex kCorners[] = {
    {{-0.5f, 0, 0.5f}, kUp, 0, 0},
    {{0.5f, 0, 0.5f}, kUp, 1, 0},
    {{0.5f, 0, -0.5f}, kUp, 1, 1},
    {{-0.5f, 0, -0.5f}, kUp, 0, 1},
};
constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};

struct Shared {
  ResRef<SHADER1> plain;
  ResRef<SHADER1> masked;
  std::unique_ptr<MESHBUFFER> quad;
} shared;

void SetUpPlain() {
  const auto& vectors = gMaterialSlots.vectors;
  D3dSetFogEnable(true);
  D3dUseDepth(true);
  D3dUseAlphaTest(kAlphaReference);
  D3dUseAlphaBlend();
  D3dUseSolid(gpu::Cull::kNone);
  // Slot 0 serves two of the four colours; Draw fills slots 0, 1 and 2 with diffuse, specular and
  // emissive.
  D3dUseLit(vectors[0], vectors[0], vectors[1], vectors[2]);
  D3dStageFromSlot(0, 0).Uv0().Transform(gMaterialSlots.matrices[0], gpu::TexTransform::kCount3).Wrap().Linear();
  D3dStage(0).ColorAndAlpha(Modulate(kTexture, kDiffuse));
  D3dStage(1).Off();
}

void SetUpMasked() {
  // Starts from the plain setup and then turns stage 1, which that left off, into the mask.
  SetUpPlain();
  D3dStageFromSlot(1, 1).Uv0().NoTransform().Clamp().Linear();
  // The mask touches alpha only: an alpha of 0.8 under a mask alpha of 0.5 gives 0.4. Its stage
  // has no transform, so it neither tiles nor scrolls with the texture.
  D3dStage(1).Color(Select(kCurrent)).Alpha(Modulate(kCurrent, kTexture));
  D3dStage(2).Off();
}

// Naming no file is no fault, so it is not logged as a missing one.
ResRef<I3DTEXTURE2> LoadOrDefault(const std::string& file) {
  return file.empty() ? ResRef(I3DTEXTURE2::Default()) : I3DTEXTURE2::Load(ENTTYPICAL::gDp.Make(file));
}

}  // namespace

void TEXTUREPLANE::RegisterProperties(PropertyList<TEXTUREPLANE>& props) {
  AddName(props);
  AddDrawLayer(props);
  props.String("textureFile", &Self::textureFile, kPathSize);
  props.String("maskFile", &Self::maskFile, kPathSize);
  props.Caption("Position");
  props.Vector3("pos", &Self::pos);
  props.Angle("yaw", &Self::yaw);
  props.Angle("pitch", &Self::pitch);
  props.Angle("roll", &Self::roll);
  props.Caption("Size");
  props.Float("length", &Self::length, 10);
  props.Float("width", &Self::width, 10);
  props.Caption("Dynamics");
  props.Float("texTileU", &Self::texTileU, 1);
  props.Float("texTileV", &Self::texTileV, 1);
  props.Float("texSpeedX", &Self::texSpeedX, 1);
  props.Float("texSpeedY", &Self::texSpeedY, 1);
  props.Angle("texDir", &Self::texDir);
  props.Caption("Color");
  props.Bool("addBlend", &Self::addBlend);
  props.Bool("zEnable", &Self::zEnable, true);
  props.Color4("diffuse", &Self::diffuse);
  props.Color3("specular", &Self::specular);
  props.Color3("emissive", &Self::emissive);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW, EF_DRAWREFLECTION, EF_CASTSHADOW, EF_RECEIVESHADOW});
}

void TEXTUREPLANE::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

void TEXTUREPLANE::OnRegisterClass(std::string_view dataPath) {
  shared.plain = SHADER1::Create("EntTexPlane", {SetUpPlain});
  shared.masked = SHADER1::Create("EntTexPlaneMask", {SetUpMasked});
  shared.quad = MESHBUFFER::From<MeshVertex>(kCorners, kIndices);
}

void TEXTUREPLANE::OnUnloadClass() { shared = {}; }

int TEXTUREPLANE::Start() {
  texture = LoadOrDefault(textureFile);
  mask = LoadOrDefault(maskFile);
  Recalc();
  return 1;
}

int TEXTUREPLANE::Recalc() {
  // Scale comes first, so width and length stretch the quad along its own axes before roll, pitch
  // and yaw turn it and the translation places it.
  modelMatrix = Mat4Scaling({width, 1, length}) * Mat4RotationZ(roll) * Mat4RotationX(pitch) * Mat4RotationY(yaw) *
                Mat4Translation(pos);
  boundingBox = BoxSetSize(1, kThickness, 1);
  collisionBox = BoxTransform(boundingBox, modelMatrix);
  material = mask ? shared.masked : shared.plain;
  return 0;
}

int TEXTUREPLANE::Update(float dt) {
  // Dropping whole repeats leaves the picture unchanged, since the texture wraps, and keeps the
  // offset small in a long run: 0.9 + 0.2 gives 0.1. With a negative speed the offset settles
  // between -1 and 0.
  scrollX = std::fmod(scrollX + texSpeedX * dt, 1.0f);
  scrollY = std::fmod(scrollY + texSpeedY * dt, 1.0f);
  return kVisitChildren;
}

int TEXTUREPLANE::Draw() {
  if (!ShouldDraw() || !material) return kVisitChildren;
  D3dSetWorld(modelMatrix);
  MatSlotSetTexture(0, texture);
  MatSlotSetTexture(1, mask);
  // Two-component coordinates reach the matrix as (u, v, 1), so the third row adds the scroll.
  // With width 10, texTileU 0.5 and scrollX 0.25, u runs from 0.25 to 5.25.
  MatSlotSetMatrix(0, Mat4FromAxes({width * texTileU, 0, 0}, {0, length * texTileV, 0}, {scrollX, scrollY, 1}));
  MatSlotSetColorV(0, diffuse);
  MatSlotSetColorV(1, {specular.x, specular.y, specular.z, 1});
  MatSlotSetColorV(2, {emissive.x, emissive.y, emissive.z, 0});
  DrawWith(material, [this] {
    // The material's setup chooses alpha blending and turns depth on, so these two overrides
    // belong in the callback, after it.
    if (addBlend) D3dUseAdditiveBlend();
    D3dSetZWrite(zEnable);
    shared.quad->Draw();
  });
  return kVisitChildren;
}
