#pragma once

#include "engine/render/material/material.h"

// Calls `draw` in each pass of the material; without a material, not at all. Fill the material slots first.
template <class Draw>
void DrawWith(SHADER1* material, const Draw& draw) {
  if (!material) return;
  const int passes = material->Begin();
  for (int pass = 0; pass < passes; ++pass) {
    material->Pass(pass);
    draw();
  }
  material->End();
}
