#pragma once

#include "engine/entity/entity.h"
#include "engine/scene/surfaces/clear.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/harness.h"

// Gives "Scene" a camera that stands still and sees 60 degrees from top to bottom.
inline void ViewFrom(Harness& game, VECTOR3 eye, VECTOR3 target, VECTOR3 up = kUp) {
  auto& camera = game.Create<ENTCLEAR>("Eye", gEngine.root);  // outside the world, it is never drawn
  camera.pos = eye;
  camera.modelMatrix = Mat4ObjectLookAt(eye, target, up);
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &camera;
}
