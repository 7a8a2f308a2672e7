#pragma once

#include "engine/entity/picking.h"
#include "engine/render/image/byte_map.h"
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
  terrain.SetName("Terrain");  // the section has no name of its own
  terrain.Start();
  return terrain;
}

// A texture of one colour.
inline ResRef<I3DTEXTURE2> PlainTexture(std::string_view name, uint32_t argb, int side = 1,
                                        int format = TEXFMT_A8R8G8B8) {
  ResRef<I3DTEXTURE2> texture = I3DTEXTURE2::Create(side, side, format, 1, name);
  TEXTURELOCK lock;
  texture->Lock(0, lock);
  for (int i = 0; i < lock.pitch * side; ++i) lock.bits[i] = format == TEXFMT_A8 ? argb >> 24 : argb >> 8 * (i % 4);
  texture->Unlock(0);
  return texture;
}

// White, red, green and blue layers, whose masks are 64 texels square and empty: "Plot<N>.dds" and "PlotMask<N>.dds".
inline TerrainLayerFiles WritePlotLayers() {
  const auto write = [](const std::string& name, uint32_t argb, int format) {
    TEXTURELOCK lock;
    const ResRef<I3DTEXTURE2> texture = PlainTexture("Draft", argb, 64, format);
    texture->Lock(0, lock);
    BYTEMAP texels;
    texels.Attach(lock.bits, lock.width, lock.height, lock.pitch, lock.format);
    texels.SaveDds(gEngine.dataPath + name);
    return name;
  };
  constexpr uint32_t kColors[] = {0xFFFFFFFF, 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
  TerrainLayerFiles files;
  for (int i = 0; i < kLayerCount; ++i) {
    files.diffuse[i] = write("Plot" + std::to_string(i) + ".dds", kColors[i], TEXFMT_A8R8G8B8);
    files.mask[i] = write("PlotMask" + std::to_string(i) + ".dds", 0, i == 0 ? TEXFMT_A8R8G8B8 : TEXFMT_A8);
  }
  return files;
}

// An empty effect file leaves the terrain its four fixed-function passes.
inline const std::map<std::string, std::string> kWithoutSplatEffect = {{"Shaders/TerrainSplat.fx", ""}};
