/*
 * Passes a camera's view matrix, field of view and the render size on to picking, unchanged.
 */
#include "engine/scene/cameras/pick_view.h"

#include "engine/entity/picking.h"
#include "engine/render/kernel/device.h"

ENTVIEWINFO ShareWithPicking(const ENTVIEWINFO& view) {
  GameSetPickViewMatrix(view.view);
  GameSetPickFov(view.fov);
  GameSetPickAspect(static_cast<float>(gD3d.renderWidth), static_cast<float>(gD3d.renderHeight));
  return view;
}
