/*
 * Applies a backdrop's own linear fog, and puts saved fog values back when a scope ends.
 */
#include "engine/world/sky/sky_fog.h"

#include "engine/render/kernel/color.h"

void FogOverride::Apply() const {
  if (!enabled) return;
  D3dSetFogEnable(true);
  D3dSetFogTableMode(gpu::FogMode::kLinear);
  D3dSetFogStart(start);
  D3dSetFogEnd(end);
  // Effects read the first form; the second is exact.
  D3dSetFogColorRgb(UnpackArgb(color).Xyz());
  D3dSetFogColor(color);
}

// Writes the same four fields that the member initialisers copied, directly and not through the
// setters.
FogScope::~FogScope() {
  gRenderState.pipeline.fog = fog;
  gRenderState.fogStart = start;
  gRenderState.fogEnd = end;
  gRenderState.fogColor = color;
}
