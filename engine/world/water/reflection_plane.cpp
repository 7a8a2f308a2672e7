#include "engine/world/water/reflection_plane.h"

#include "engine/entity/entity.h"
#include "engine/entity/view_steps.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/water_plane.h"

namespace {

constexpr float kPreviewSize = 512;  // pixels

ResRef<SHADER1> hudMaterial;

// Several waters may share one reflection.
bool IsAnyWaterInView() {
  for (const ENTWATERPLANE2& water : EntInstances<ENTWATERPLANE2>())
    if (D3dIsWorldBoxVisible(water.collisionBox)) return true;
  return false;
}

}  // namespace

void ENTREFLECTIONPLANE::RegisterProperties(PropertyList<ENTREFLECTIONPLANE>& props) {
  AddName(props);
  props.String("sceneViewName", &Self::sceneViewName, 32, "Scene");
  props.String("waterPlaneName", &Self::waterPlaneName, 32, "WaterPlane");
}

void ENTREFLECTIONPLANE::OnRegisterClass(std::string_view dataPath) { hudMaterial = SHADER1::Find("Hud"); }

void ENTREFLECTIONPLANE::OnUnloadClass() { hudMaterial.Reset(); }

void ENTREFLECTIONPLANE::ReleaseReflMaps() {
  for (ENTREFLECTIONPLANE& plane : EntInstances<ENTREFLECTIONPLANE>()) plane.reflMap.Reset();
}

void ENTREFLECTIONPLANE::CreateReflMaps() {
  for (ENTREFLECTIONPLANE& plane : EntInstances<ENTREFLECTIONPLANE>()) plane.CreateReflMap();
}

void ENTREFLECTIONPLANE::CreateReflMap() {
  reflMap = I3DTEXTURE2::Create(gD3d.renderWidth, gD3d.renderHeight, TEXFMT_A8R8G8B8, 1, "ReflMap", kTexRenderTarget);
}

I3DTEXTURE2* ENTREFLECTIONPLANE::Texture() const { return reflMap; }

int ENTREFLECTIONPLANE::Init() {
  Super::Init();
  SetDefaults();
  SetName("ReflPlane");
  CreateReflMap();
  return 1;
}

int ENTREFLECTIONPLANE::Start() {
  sceneView = EntFind<ENTSCENEVIEW>(GetRoot(), sceneViewName);
  waterPlane = EntFind<ENTWATERPLANE2>(GetRoot(), waterPlaneName);
  return Recalc();
}

// A window changes its size without a reset of the device.
int ENTREFLECTIONPLANE::Update(float dt) {
  const bool resized = reflMap && (reflMap->Width() != gD3d.renderWidth || reflMap->Height() != gD3d.renderHeight);
  if (resized && gD3d.renderWidth > 0 && gD3d.renderHeight > 0) CreateReflMap();
  return kSkipChildren;
}

int ENTREFLECTIONPLANE::Draw() {
  if (!TestClassFlags(ECF_DRAW) || passRunning || !sceneView || !reflMap || !waterPlane) return kVisitChildren;
  passRunning = true;
  if (IsAnyWaterInView()) DrawReflMap();
  sceneView->SetupView(true);
  passRunning = false;
  return kSkipChildren;
}

void ENTREFLECTIONPLANE::DrawReflMap() {
  const int width = gD3d.renderWidth;
  const int height = gD3d.renderHeight;
  if (D3dSetRenderTarget(reflMap) != 0) return;
  D3dSetScreenSize(reflMap->Width(), reflMap->Height());
  sceneView->DrawMirrored({0, 1, 0, waterPlane->pos.y});
  D3dRestoreRenderTarget();
  D3dSetScreenSize(width, height);
}

int ENTREFLECTIONPLANE::DrawDev() {
  const MAT4 projection = D3dGetProjection();
  const MAT4 view = D3dGetView();
  ViewUsePixelSpace(gView.width * D3dGetAspectScale(), gView.height);
  MatSlotSetTexture(0, reflMap);
  MatSlotSetColor(0, 0xFFFFFFFF);
  DrawWith(hudMaterial, [] { D3dDrawQuad(0, 0, kPreviewSize, kPreviewSize, 0); });
  D3dSetProjection(projection);
  D3dSetView(view);
  return kVisitChildren;
}
