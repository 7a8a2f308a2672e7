/*
 * Writes fog and ambient light both to the pipeline state for the next draw and to the plain
 * values that other code reads back.
 */
#include "engine/render/kernel/render_state.h"

#include "engine/render/kernel/color.h"

RENDERSTATECACHE gRenderState;

void D3dInvalidateStateCache() {
  gRenderState.fogStart = gRenderState.fogEnd = 0;
  gRenderState.fogColor = {1, 1, 1};
  gRenderState.stages = {};
}

// Compares with the distance last given here, so a direct write to pipeline.fog goes unnoticed.
void D3dSetFogStart(float distance) {
  if (distance != gRenderState.fogStart) gRenderState.pipeline.fog.start = gRenderState.fogStart = distance;
}

void D3dSetFogEnd(float distance) {
  if (distance != gRenderState.fogEnd) gRenderState.pipeline.fog.end = gRenderState.fogEnd = distance;
}

void D3dSetFogColorRgb(VECTOR3 color) {
  gRenderState.fogColor = color;
  D3dSetFogColor(PackRgb(color));
}

void D3dSetAmbient(VECTOR3 color) {
  gRenderState.ambient = color;
  gRenderState.pipeline.lighting.ambient = PackRgb(color);
}
