/*
 * Sets up drawing in pixels without fog, then puts the fog back as found but turns depth on
 * whatever it was before.
 */
#include "game/player/pixel_space.h"

#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"
#include "engine/render/material/pass_states.h"

PixelSpaceScope::PixelSpaceScope() : fog(gRenderState.pipeline.fog.enabled) {
  ViewUsePixelSpace(static_cast<float>(gView.width) * D3dGetAspectScale(), static_cast<float>(gView.height));
  D3dSetFogEnable(false);
}

PixelSpaceScope::~PixelSpaceScope() {
  D3dSetFogEnable(fog);
  D3dUseDepth(true);
}
