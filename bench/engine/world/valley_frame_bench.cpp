// A frame of the whole valley from the meadow at 1280 x 720, against a floor drawn through the same device and GL
// context: three full-screen layers of three textures each, blended over one another. The two take turns, so that a
// busy machine slows both alike. "ratio" is the valley's time over the floor's, which is meant to stay at most 3.

#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/entity/script/lua_script.h"
#include "engine/render/draw/quads.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture.h"
#include "game/session/kvt1_game.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

using enum gpu::Arg;

constexpr int kLayers = 3, kTexturesPerLayer = 3, kTextureSide = 256;

class Floor {
 public:
  Floor() {
    for (int i = 0; i < std::ssize(textures); ++i) textures[i] = Speckled(i);
  }

  void Draw() const {
    const float width = static_cast<float>(gView.width), height = static_cast<float>(gView.height);
    D3dSetWorld(Mat4Identity());
    D3dSetView(Mat4Identity());
    D3dSetProjection(D3dOrtho(width, height, 0, 1));
    D3dClear(kClearAll);
    D3dSetFogEnable(false);
    D3dSetLighting(false);
    D3dSetAlphaTest(false);
    D3dSetZEnable(false);
    D3dSetCullMode(gpu::Cull::kNone);
    D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
    D3dSetDestBlend(gpu::Blend::kInvSrcAlpha);
    const MAT4 repeat = Mat4Scaling({8, 8, 1});
    for (int layer = 0; layer < kLayers; ++layer) {
      const auto texture = [&](int i) { return textures[kTexturesPerLayer * layer + i].Get(); };
      D3dSetAlphaBlend(layer > 0);
      D3dStage(0).Texture(texture(0)).Uv0().Transform(repeat).Wrap().Linear().ColorAndAlpha(Select(kTexture));
      D3dStage(1)
          .Texture(texture(1))
          .Uv0()
          .Transform(repeat)
          .Wrap()
          .Linear()
          .ColorAndAlpha(Modulate(kTexture, kCurrent));
      D3dStage(2).Texture(texture(2)).Uv0().NoTransform().Wrap().Linear().Color(AddSigned(kTexture, kCurrent));
      D3dStage(3).Off();
      D3dDrawQuad(0, 0, width, height, 0.5f);
    }
    D3dSetZEnable(true);
    D3dSetLighting(true);
  }

 private:
  static ResRef<I3DTEXTURE2> Speckled(int seed) {
    ResRef<I3DTEXTURE2> texture =
        I3DTEXTURE2::Create(kTextureSide, kTextureSide, TEXFMT_A8R8G8B8, 1, "Floor" + std::to_string(seed));
    TEXTURELOCK lock;
    texture->Lock(0, lock);
    uint32_t dice = seed + 1;
    for (int i = 0; i < lock.pitch * kTextureSide; ++i) {
      dice = dice * 1664525 + 1013904223;
      lock.bits[i] = static_cast<uint8_t>(dice >> 24);
    }
    texture->Unlock(0);
    return texture;
  }

  std::array<ResRef<I3DTEXTURE2>, kLayers * kTexturesPerLayer> textures;
};

template <class Draw>
double Milliseconds(const Draw& draw) {
  const auto start = std::chrono::steady_clock::now();
  draw();
  benchmark::DoNotOptimize(PixelRgb(0, 0));  // waits for the frame
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Everything of the world: sky, hills, lake and its reflection, trees, plants and grass, at the detail that the display
// dialog gives a new installation.
void ValleyAgainstFloor(benchmark::State& state) {
  Harness game({.draw = true, .settings = {{"defaultDetail", "1"}, {"detailOverride", "1"}}});
  LbRunScriptFile(gEngine.dataPath + "Maps\\SplashWorld\\SplashWorld.lua");
  EntFind<ENTKVT1GAME>(gEngine.root)->ApplySettings();  // as the first loading screen does
  TerrainTestCamera camera(game);
  const Floor floor;
  const auto valley = [&] { camera.Look({300, 15, 200}, {260, 14, 300}); };
  valley();
  floor.Draw();
  double valleyTime = 0, floorTime = 0;
  for (auto _ : state) {
    valleyTime += Milliseconds(valley);
    floorTime += Milliseconds([&] { floor.Draw(); });
  }
  state.counters["valley_ms"] = {valleyTime, benchmark::Counter::kAvgIterations};
  state.counters["floor_ms"] = {floorTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = valleyTime / floorTime;
}
BENCHMARK(ValleyAgainstFloor)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
