/*
 * Draws wireframe boxes and text labels into the 3D scene by setting device state directly. Both
 * functions leave the world matrix changed. Beyond that the box puts back only the fog switch,
 * while the label restores the view and projection it replaces.
 */
#include "engine/entity/ent_dev_draw.h"

#include <array>

#include "engine/render/font/font.h"
#include "engine/render/kernel/buffers.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

namespace {

constexpr uint32_t kGreen = 0xFF00FF00;
constexpr float kMinLabelDepth = 1;
constexpr float kLabelFarPlane = 200;

// Pairs of BOX3::Corner numbers: the edges along x, along y and along z.
constexpr std::array<uint16_t, 24> kBoxEdges{0, 1, 2, 3, 4, 5, 6, 7, 0, 2, 1, 3, 4, 6, 5, 7, 0, 4, 1, 5, 2, 6, 3, 7};

// Stage 0 selects the constant factor for colour and alpha and stage 1 is off, so the vertices
// need nothing but a position.
void SetLineStates(uint32_t argb) {
  D3dSetFogEnable(false);
  D3dSetLighting(false);
  D3dSetAlphaBlend(true);
  D3dSetZEnable(true);
  D3dSetZFunc(gpu::Compare::kLessEqual);
  D3dSetZWrite(true);
  D3dSetCullMode(gpu::Cull::kNone);
  D3dSetTextureFactor(argb);
  D3dStage(0).ColorAndAlpha(gpu::Select(gpu::Arg::kFactor));
  D3dStage(1).Off();
}

}  // namespace

void EntDevDrawBox(const BOX3& box, const MAT4* matrix, uint32_t argb) {
  std::array<ColorVertex, 8> corners;
  for (int i = 0; i < 8; ++i) corners[i].position = box.Corner(i);
  VTXBUFFER* const vertices = D3dGetDynamicVB();
  IDXBUFFER* const indices = D3dGetDynamicIB();
  // The checks stop at the first failure, before any device state has been touched.
  if (!vertices || !indices || !vertices->Write<ColorVertex>(corners) || !indices->Write(kBoxEdges)) return;

  const bool fogWasOn = gRenderState.pipeline.fog.enabled;
  SetLineStates(argb);
  D3dSetWorld(matrix ? *matrix : Mat4Identity());
  D3dBindDynamicBuffers();
  // Two indices make a line, so 24 indices give 12 lines.
  D3dDrawIndexed(gpu::Primitive::kLineList, kBoxEdges.size() / 2);
  D3dSetFogEnable(fogWasOn);
}

void EntDevDrawLabel(VECTOR3 point, std::string_view text) {
  // The point is already in world space, so no earlier world matrix may apply to it.
  D3dSetWorld(Mat4Identity());
  const VECTOR3 projected = D3dProjectPoint(point);
  if (!gDebugFont || projected.z < kMinLabelDepth) return;

  const auto width = static_cast<float>(gD3d.renderWidth);
  const auto height = static_cast<float>(gD3d.renderHeight);
  const MAT4 view = D3dGetView();
  const MAT4 projection = D3dGetProjection();
  D3dSetView(Mat4Identity());
  D3dSetProjection(D3dOrtho(width * D3dGetAspectScale(), height, 0, kLabelFarPlane));
  gDebugFont->color = kGreen;
  // Maps -1..1 to pixels, with y turned over: at 800 by 600, (-0.5, 0.5) lands at (200, 150).
  gDebugFont->DrawTextA(width * (1 + projected.x) / 2, height * (1 - projected.y) / 2, text);
  D3dSetView(view);
  D3dSetProjection(projection);
}
