/*
 * Draws a flat water grid from two scrolling, animated layers and a fader texture. Registering the
 * class builds one material, grid and fader that all planes share, Update moves each plane's own
 * layers, and Draw puts their current frames into the texture slots that the material's stages
 * read.
 */
#include "engine/scene/surfaces/simple_water.h"

#include "engine/entity/entity.h"
#include "engine/platform/files/data_path.h"
#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/material/pass_states.h"
#include "engine/render/texture/texture.h"

namespace {

constexpr int kGridCells = 4;

struct Shared {
  ResRef<SHADER1> material;
  std::unique_ptr<MESHBUFFER> grid;
  ResRef<I3DTEXTURE2> fader;
} shared;

D3dStage TiledStage(int stage) {
  return D3dStageFromSlot(stage, stage).Uv0().Transform(gMaterialSlots.matrices[stage]).Wrap().Linear();
}

}  // namespace

void ENTWATERPLANE1::SetUpMaterial() {
  using enum gpu::Arg;
  UseWaterStates();
  TiledStage(0).ColorAndAlpha(Select(kTexture));
  TiledStage(1).Color(Modulate(kTexture, kCurrent)).Alpha(Select(kTexture));
  // Alpha is the fader's plus the diffuse alpha, say 0.3 + 0.5 = 0.8. It does not take in the
  // current value, so the alpha of the two layers has no part in the result.
  TiledStage(2).Color(Modulate(kCurrent, kDiffuse)).Alpha(Add(kTexture, kDiffuse));
  D3dStage(3).Off();
}

void ENTWATERPLANE1::RegisterProperties(PropertyList<ENTWATERPLANE1>& props) {
  AddName(props);
  AddPlaceAndTint(props);
  AddSizeAndLayers(props);
}

void ENTWATERPLANE1::RegisterClassProperties(ClassPropertyList& props) { props.Int("flags", &classDesc.flags); }

void ENTWATERPLANE1::OnRegisterClass(std::string_view dataPath) {
  classDesc.flags &= ~ECF_SELECTABLE;
  shared.material = SHADER1::Create("WaterPlane", {SetUpMaterial});
  shared.grid = D3dMeshGrid(kGridCells, kGridCells);
  shared.fader = I3DTEXTURE2::Load(gDp.Make("Pld1WaterFader.dds"));
}

// Assigning an empty struct releases all three now rather than when statics are destroyed at exit.
void ENTWATERPLANE1::OnUnloadClass() { shared = {}; }

int ENTWATERPLANE1::Update(float dt) {
  ENTTYPICAL::Start();  // NOLINT(bugprone-parent-virtual-call): the terrain may have come after the water
  for (WATERLAYER& layer : layers) {
    layer.Scroll(dt);
    layer.Animate(dt);
  }
  return kVisitChildren;
}

int ENTWATERPLANE1::Draw() {
  if (!TestClassFlags(ECF_DRAW) || !PlaceInView()) return kVisitChildren;
  // Slot numbers match the stages in SetUpMaterial: 0 and 1 for the layers, 2 for the fader.
  for (const int i : {0, 1}) MatSlotSetTexture(i, layers[i].frames.Frame(layers[i].frame));
  MatSlotSetTexture(2, shared.fader);
  DrawGrid(shared.material, *shared.grid, underwater);
  return kVisitChildren;
}
