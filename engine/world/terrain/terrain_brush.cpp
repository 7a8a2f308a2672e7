/*
 * Turns editor input into a pick ray and a held layer, and draws the brush with its help text.
 * MouseRay works from the event alone and WatchLayerKeys changes only activeLayer. Nothing here
 * moves the cursor, so the owner sets it before Draw.
 */
#include "engine/world/terrain/terrain_brush.h"

#include "engine/entity/picking.h"
#include "engine/entity/view_steps.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/font/font.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/shapes.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/world/terrain/terrain_layer.h"

namespace {

constexpr int kScanKey1 = 2;
constexpr uint32_t kSphereColor = 0x4F00FF00;
constexpr uint32_t kTextColor = 0xFF00FF00;
constexpr float kTextMargin = 10;

void DrawHelp(const std::string& text) {
  const ResRef<TEXFONT2> font = MANAGEDRES::Find("CourierNew9o", gFonts);
  if (!font) return;
  const ClipSpaceScope restoreView;
  ViewUsePixelSpace(gD3d.renderWidth * D3dGetAspectScale(), gD3d.renderHeight);
  font->color = kTextColor;
  font->hAlign = HAL_LEFT;
  font->vAlign = VAL_TOP;
  font->DrawTextA(kTextMargin, kTextMargin, text);
}

}  // namespace

TerrainBrush::TerrainBrush() : material(SHADER1::Find("ColorLit")), sphere(D3dMeshSphere(8, 16)) {}

std::optional<TerrainBrush::Ray> TerrainBrush::MouseRay(const SLINPUTEVENT& event) {
  // Pixels become clip coordinates from -1 to 1, with y turned over: on a screen 800 wide, 400
  // gives x = 0, and a y of 0 gives 1, the top.
  const float x = 2.0f * event.value / gD3d.renderWidth - 1, y = 1 - 2.0f * event.extra / gD3d.renderHeight;
  Ray ray;
  if (!GameScreenToWorldRay(x, y, ray.origin, ray.direction)) return {};
  return ray;
}

void TerrainBrush::WatchLayerKeys(const SLINPUTEVENT& event) {
  // Codes 2 to 5 pass and become layers 0 to 3.
  if (event.value < kScanKey1 || event.value >= kScanKey1 + kLayerCount) return;
  if (event.type == SLEV_KEYDOWN) activeLayer = event.value - kScanKey1;
  if (event.type == SLEV_KEYUP) activeLayer = -1;
}

void TerrainBrush::Draw(float radius, std::string_view extraText) const {
  // Scaled before it is moved, or the cursor's position would be scaled too.
  D3dSetWorld(Mat4Scaling(VECTOR3{2, 2, 2} * radius) * Mat4Translation(cursor));
  MatSlotSetColor(0, kSphereColor);
  DrawWith(material, [&] { sphere->Draw(); });
  DrawHelp("Editing information goes here." + std::string(extraText));
}
