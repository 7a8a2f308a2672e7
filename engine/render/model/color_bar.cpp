/*
 * Draws two quads over each other, first the whole bar in the back colour, then the filled part.
 */
#include "engine/render/model/color_bar.h"

#include "engine/render/draw/quads.h"
#include "engine/render/material/material.h"
#include "engine/render/material/material_slots.h"

void COLORBAR3::Init() {
  *this = {};
  material = SHADER1::Find("Color");
}

void COLORBAR3::Draw() const {
  if (!material) return;
  const auto fillUpTo = [&](float end, uint32_t color) {
    MatSlotSetColor(0, color);
    material->Pass(0);
    D3dDrawQuad(left, top, end, bottom, 1);
  };
  material->Begin();
  fillUpTo(right, backColor);
  // At value 0.5, a bar from -1 to 1 is filled up to 0.
  fillUpTo(FltLerp(left, right, value), FillColor());
  material->End();
}
