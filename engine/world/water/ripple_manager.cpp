/*
 * Keeps a fixed pool of ripples and draws the live ones as flat textured squares in one indexed
 * call. Start loads the sheet and has Recalc size the pool; SpawnRipple then fills a free slot,
 * Update grows and fades it, and a slot whose life has run out counts as free with no further
 * step. Draw packs the live slots into the front of the dynamic vertex buffer, so the indices made
 * in Recalc serve any number of them.
 */
#include "engine/world/water/ripple_manager.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/draw/quad_indices.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

EntRef<ENTWATERRIPPLE2MGR> gRippleMgr;

namespace {

constexpr int kCorners = 4;
// Recalc holds numSlots to this, so that a pool with every slot live still fits the dynamic vertex
// buffer.
constexpr int kMostSlots = kDynamicVertexCount / kCorners;
// Ripples lie in the very plane of the water, and would flicker against it.
constexpr float kDepthBias = -4e-6f;

ResRef<SHADER1> material;

void SetUpRipple() {
  using enum gpu::Arg;
  D3dUseSolid(gpu::Cull::kNone);
  D3dUseUnlit();
  D3dUseDepth(true);
  // Ripples are tested against depth but leave none behind, so that overlapping ones blend and do
  // not cut each other out.
  D3dSetZWrite(false);
  D3dSetAlphaTest(false);
  D3dUseAlphaBlend();
  D3dSetFogEnable(true);
  D3dStageFromSlot(0, 0).Uv0().NoTransform().Wrap().Linear().ColorAndAlpha(Modulate(kTexture, kDiffuse));
  D3dStage(1).Off();
}

void WriteQuad(const RIPPLESLOT& ripple, int cellsAcross, std::span<ColorVertex> quad) {
  constexpr VECTOR3 kUnitSquare[kCorners] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  constexpr VECTOR3 kMiddle = {0.5f, 0, 0.5f};
  const MAT4 turn = Mat4RotationY(ripple.angle);
  // Life goes into the alpha, which the material multiplies with the sheet's, so a ripple fades as
  // it ages.
  const uint32_t color = PackArgb({1, 1, 1, ripple.life});
  // Cells are numbered along the rows. In a sheet 4 across, cell 6 is column 2, row 1, and covers
  // u from 0.5 to 0.75 and v from 0.25 to 0.5.
  const int column = ripple.cell % cellsAcross;
  const int row = ripple.cell / cellsAcross;
  for (int i = 0; i < kCorners; ++i) {
    const VECTOR3 corner = kUnitSquare[i];
    quad[i] = {.position = ripple.centre + Vec3TransformDir((corner - kMiddle) * ripple.size, turn),
               .normal = kUp,
               .color = color,
               .u = (column + corner.x) / cellsAcross,
               .v = (row + corner.z) / cellsAcross};
  }
}

}  // namespace

void ENTWATERRIPPLE2MGR::RegisterProperties(PropertyList<ENTWATERRIPPLE2MGR>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Caption("Orientation:");
  props.Caption("Model:");
  props.Caption("Effects:");
  props.String("textureName", &Self::textureName, 260);
  props.Int("numSlots", &Self::numSlots, 100);
  props.Int("subImageDim", &Self::subImageDim, 4);
  AddStartCommand(props);
}

void ENTWATERRIPPLE2MGR::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

void ENTWATERRIPPLE2MGR::OnRegisterClass(std::string_view dataPath) {
  material = SHADER1::Create("Ripple2", {SetUpRipple});
}

void ENTWATERRIPPLE2MGR::OnUnloadClass() {
  material.Reset();
  gRippleMgr = nullptr;
}

int ENTWATERRIPPLE2MGR::Init() {
  Super::Init();
  ClearFlags(EF_PICKUPABLE);
  gRippleMgr = this;
  return 0;
}

int ENTWATERRIPPLE2MGR::Start() {
  Super::Start();
  sheet = I3DTEXTURE2::Load(gDp.Make(textureName));
  return Recalc();
}

int ENTWATERRIPPLE2MGR::Recalc() {
  numSlots = std::clamp(numSlots, 0, kMostSlots);
  CreateQuadIndices(indices, numSlots);
  slots.assign(numSlots, {});
  return 1;
}

bool ENTWATERRIPPLE2MGR::SpawnRipple(int cell, VECTOR3 position, float angle, float size, float growth, float seconds) {
  const auto slot = std::ranges::find_if_not(slots, &RIPPLESLOT::IsLive);
  // Written as a negation so that a NaN is refused too; the division below needs seconds above 0.
  if (slot == slots.end() || !(seconds > 0)) return false;
  *slot = {
      .centre = position, .angle = angle, .size = size, .growth = growth, .life = 1, .fade = 1 / seconds, .cell = cell};
  return true;
}

int ENTWATERRIPPLE2MGR::Update(float dt) {
  for (RIPPLESLOT& ripple : slots) {
    if (!ripple.IsLive()) continue;
    // A ripple of 2 seconds has a fade of 0.5, so a frame of 0.1 seconds takes 0.05 from its life.
    // The last step may go below 0, which IsLive treats like 0.
    ripple.size += dt * ripple.growth;
    ripple.life -= dt * ripple.fade;
  }
  return kVisitChildren;
}

int ENTWATERRIPPLE2MGR::WriteLiveRipples(VTXBUFFER& buffer) const {
  // The count must use the same test as the loop below, which takes four vertices off the span for
  // each live ripple and would otherwise run past its end.
  const int live = static_cast<int>(std::ranges::count_if(slots, &RIPPLESLOT::IsLive));
  std::span<ColorVertex> vertices = buffer.LockAs<ColorVertex>(live * kCorners);
  if (vertices.empty()) return 0;
  for (const RIPPLESLOT& ripple : slots) {
    if (!ripple.IsLive()) continue;
    WriteQuad(ripple, subImageDim, vertices);
    vertices = vertices.subspan(kCorners);
  }
  buffer.Unlock();
  return live;
}

int ENTWATERRIPPLE2MGR::Draw() {
  VTXBUFFER* const vertices = D3dGetDynamicVB();
  // WriteQuad divides by subImageDim, so a value of 0 must not get through.
  if (!TestClassFlags(ECF_DRAW) || subImageDim <= 0 || !vertices) return kVisitChildren;
  const int quads = WriteLiveRipples(*vertices);
  if (quads == 0) return kVisitChildren;

  D3dBindBuffers(vertices, &indices);
  D3dSetWorld(modelMatrix);
  MatSlotSetColor(0, 0xFFFFFFFF);
  MatSlotSetTexture(0, sheet);
  D3dSetDepthBias(kDepthBias);
  DrawWith(material, [quads] { D3dDrawIndexed(gpu::Primitive::kTriangleList, 2 * quads); });
  // Put back, or whatever is drawn next would be shifted in depth as well.
  D3dSetDepthBias(0);
  return kVisitChildren;
}
