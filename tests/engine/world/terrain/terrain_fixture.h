#pragma once

#include "engine/entity/picking.h"
#include "engine/render/kernel/lights.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/harness.h"

// The camera of "Scene", for as long as it lives.
class TerrainTestCamera : public ENTBASE {
 public:
  explicit TerrainTestCamera(Harness& game) : game(game) { game.Find<ENTSCENEVIEW>("Scene").entCamera = this; }

  // Draws a frame from there.
  void Look(VECTOR3 eye, VECTOR3 target, VECTOR3 up = kUp) {
    view = {.fov = 1, .view = Mat4LookAtLH(eye, target, up), .eye = eye};
    GameSetPickViewMatrix(view.view);
    game.Step();
  }
  // With +z at the top of the screen.
  void LookDownOn(float x, float z, float height = 50) { Look({x, height, z}, {x, 0, z}, kAxisZ); }

  std::optional<ENTVIEWINFO> GetView() override { return view; }

 private:
  Harness& game;
  ENTVIEWINFO view;
};

// The valley's ground, and nothing else of that world.
inline ENTTERRAIN3& LoadValleyGround(Harness& game) {
  auto& terrain = game.Create<ENTTERRAIN3>("Terrain");
  terrain.LoadFrom(gEngine.dataPath + "Maps\\SplashWorld\\SplashWorld.ini");
  terrain.Start();
  return terrain;
}
