/*
 * Renders the world mirrored at a water's height into a texture of the screen's size, and only
 * into the pixels that water in view may read. Init makes the texture, Start looks up the scene
 * view and the water by name, Update remakes the texture when the screen size has changed, and
 * Draw runs the pass. A flag shared by the whole class is up during the pass: it keeps one pass
 * from starting inside another, and the water planes test it to stay out of the mirrored picture.
 */
#include "engine/world/water/reflection_plane.h"

#include <array>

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
#include "engine/world/water/water_sight.h"

namespace {

constexpr float kPreviewSize = 512;  // pixels

ResRef<SHADER1> hudMaterial;

// Several waters may share one reflection.
bool IsAnyWaterInView() {
  for (const ENTWATERPLANE2& water : EntInstances<ENTWATERPLANE2>())
    if (D3dIsWorldBoxVisible(water.collisionBox)) return true;
  return false;
}

// The rectangle of the picture that the waters in view cover, each widened by how far its bumps shift where the
// reflection is read, in pixels. Only there is the reflection read. Each box is cut at the near plane, for behind it
// lies no picture.
gpu::Rect WaterArea(int width, int height) {
  PictureBounds bounds;
  for (const ENTWATERPLANE2& water : EntInstances<ENTWATERPLANE2>()) {
    if (!D3dIsWorldBoxVisible(water.collisionBox)) continue;
    // A reach of 0.125 on a picture 1024 pixels wide gives a margin of 128 pixels on either side.
    const float marginX = water.BumpReach() * width, marginY = water.BumpReach() * height;
    const auto add = [&](const VECTOR4& clip) { bounds.Add(clip, marginX, marginY); };
    std::array<VECTOR4, 8> corners;
    for (int i = 0; i < 8; ++i) {
      const VECTOR3 corner = water.collisionBox.Corner(i);
      corners[i] = Vec4Transform({corner.x, corner.y, corner.z, 1}, gTransforms.viewProj);
    }
    // Along each edge of the box; the near plane is where z is 0.
    for (int from = 0; from < 8; ++from) {
      if (corners[from].z >= 0) add(corners[from]);
      // The corner number is taken as three bits, one for each axis. Setting a clear bit gives the
      // other end of an edge; where the bit is set already, to equals from and the edge is
      // skipped, so each of the 12 edges is cut once.
      for (int axis = 1; axis < 8; axis <<= 1) {
        const int to = from | axis;
        const VECTOR4 &a = corners[from], &b = corners[to];
        if (to == from || (a.z >= 0) == (b.z >= 0)) continue;
        // The share of the way from a to b at which z reaches 0: with a.z = 3 and b.z = -1 it is
        // 3/4. The two lie on different sides, so the divisor cannot be 0.
        const float t = a.z / (a.z - b.z);
        add({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0, a.w + (b.w - a.w) * t});
      }
    }
  }
  return bounds.Within(width, height);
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
  // While the screen has no width or height the old texture is kept, for none could be made of
  // that size.
  if (resized && gD3d.renderWidth > 0 && gD3d.renderHeight > 0) CreateReflMap();
  return kSkipChildren;
}

// A plane that draws no reflection does nothing, and its children are drawn.
int ENTREFLECTIONPLANE::Draw() {
  if (!TestClassFlags(ECF_DRAW) || passRunning || !sceneView || !reflMap || !waterPlane) return kVisitChildren;
  passRunning = true;
  const bool drawn = DrawReflMap();
  // The mirrored pass went through this same scene view, so its own view is set up again before
  // the rest of the world is drawn. When DrawReflMap gives false it has not touched the view.
  if (drawn) sceneView->SetupView(true);
  passRunning = false;
  return drawn ? kSkipChildren : kVisitChildren;
}

bool ENTREFLECTIONPLANE::DrawReflMap() {
  if (!IsAnyWaterInView()) return false;
  // Read before the target changes, so that the screen's own size can be put back at the end.
  const int width = gD3d.renderWidth;
  const int height = gD3d.renderHeight;
  const gpu::Rect whole = WaterArea(reflMap->Width(), reflMap->Height());
  const gpu::Rect area = SeenWaterArea(whole, reflMap->Width(), reflMap->Height());
  // Both this and a refused target return before the screen size or the scissor is changed, so
  // there is nothing to undo.
  if (area.width <= 0 || area.height <= 0) return false;
  if (D3dSetRenderTarget(reflMap) != 0) return false;
  D3dSetScreenSize(reflMap->Width(), reflMap->Height());
  D3dSetScissor(area.x, area.y, area.width, area.height);
  // The named water gives only the height of the mirror, as an upward normal and a distance along
  // it. The area comes from all waters in view, so waters that share this picture should lie at
  // that height.
  sceneView->DrawMirrored({0, 1, 0, waterPlane->pos.y});
  D3dDisableScissor();
  D3dRestoreRenderTarget();
  D3dSetScreenSize(width, height);
  return true;
}

int ENTREFLECTIONPLANE::DrawDev() {
  // Pixel space replaces both matrices for the preview; they are put back below for whatever is
  // drawn next.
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
