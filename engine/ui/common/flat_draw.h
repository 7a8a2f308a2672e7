#pragma once

#include <cstdint>

#include "engine/platform/math/rect.h"
#include "engine/platform/math/vector.h"

class I3DTEXTURE2;
class SHADER1;
struct TEXREGION;

// Rectangles of the 2D view, under the current world matrix and without fog. Nothing is drawn without a material.

// With a material such as "Color".
void UiFillRect(SHADER1* material, const RECTF& rect, uint32_t color, float z = 0);

// With a material such as "HudTexMat". `filter` samples bilinearly.
void UiDrawPicture(SHADER1* material, const I3DTEXTURE2* texture, const RECTF& rect, const RECTF& uv, uint32_t tint,
                   bool filter);

// At its own size, from its top left corner, with a material such as "Hud".
void UiDrawRegion(SHADER1* material, const I3DTEXTURE2* texture, const TEXREGION& region, VECTOR3 corner);

// A rectangle of a texture in pixels, with inclusive bounds.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  float Width() const { return static_cast<float>(right) - static_cast<float>(left) + 1; }
  float Height() const { return static_cast<float>(bottom) - static_cast<float>(top) + 1; }
  // From the centre of its first texel to the centre of its last, `shiftDown` pixels lower.
  RECTF Uv(const I3DTEXTURE2& texture, float shiftDown = 0) const;
};
