/*
 * Draws flat rectangles, pictures and texture regions for the interface. Each drawing function
 * fills the material slots first and then draws inside DrawWith, where it also turns fog off;
 * PixelRect::Uv turns pixel edges into texture coordinates.
 */
#include "engine/ui/common/flat_draw.h"

#include "engine/render/draw/quads.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/material/draw_with.h"
#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture.h"

void UiFillRect(SHADER1* material, const RECTF& rect, uint32_t color, float z) {
  MatSlotSetColor(0, color);
  DrawWith(material, [&] {
    D3dSetFogEnable(false);
    D3dDrawQuad(rect.left, rect.top, rect.right, rect.bottom, z);
  });
}

void UiDrawPicture(SHADER1* material, const I3DTEXTURE2* texture, const RECTF& rect, const RECTF& uv, uint32_t tint,
                   bool filter) {
  // The slot is shared with other draws and may still hold a tiled or scrolled matrix.
  MatSlotSetMatrix(0, Mat4Identity());
  MatSlotSetColor(0, tint);
  MatSlotSetTexture(0, texture);
  DrawWith(material, [&] {
    const gpu::Filter sampling = filter ? gpu::Filter::kLinear : gpu::Filter::kPoint;
    D3dSetMinFilter(0, sampling);
    D3dSetMagFilter(0, sampling);
    D3dSetFogEnable(false);
    D3dDrawQuadUV(rect, uv, 0);
  });
}

void UiDrawRegion(SHADER1* material, const I3DTEXTURE2* texture, const TEXREGION& region, VECTOR3 corner) {
  // White, so a tint left in the slot by an earlier draw does not carry over.
  MatSlotSetColor(0, 0xFFFFFFFF);
  MatSlotSetTexture(0, texture);
  DrawWith(material, [&] {
    D3dSetFogEnable(false);
    region.Draw(corner.x, corner.y, corner.z);
  });
}

RECTF PixelRect::Uv(const I3DTEXTURE2& texture, float shiftDown) const {
  // The half aims at the centre of a texel: x = 64 in a texture 256 wide gives 64.5 / 256, about
  // 0.252. The shift below is in texels too and moves only v.
  const auto u = [&](int x) { return (static_cast<float>(x) + 0.5f) / static_cast<float>(texture.Width()); };
  const auto v = [&](int y) {
    return (static_cast<float>(y) + 0.5f + shiftDown) / static_cast<float>(texture.Height());
  };
  return {u(left), v(top), u(right), v(bottom)};
}
