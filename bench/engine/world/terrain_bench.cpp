/*
 * Times the valley's terrain: height queries, ray casts, the loading of the whole world by its
 * script, and drawn frames of the ground with the splat effect and without it. The queries change
 * their input with each iteration, so that they do not measure one spot over and over.
 */
#include <benchmark/benchmark.h>

#include "engine/entity/script/lua_script.h"
#include "engine/render/environment.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

constexpr VECTOR3 kOnTheMeadow = {300, 13.7f, 200};

void TerrainHeightAt(benchmark::State& state) {
  Harness game;
  const ENTTERRAIN3& terrain = LoadValleyGround(game);
  uint32_t dice = 1;
  for (auto _ : state) {
    // A cheap generator with the same sequence in each run. Its high and low 16 bits give x and z:
    // 65535 / 128 is just under 512, so both lie from 0 to 512.
    dice = dice * 1664525 + 1013904223;
    benchmark::DoNotOptimize(terrain.HeightAt({(dice >> 16) / 128.0f, 0, (dice & 0xFFFF) / 128.0f}));
  }
}
BENCHMARK(TerrainHeightAt);

// Level shots in all directions, which cross one to two hundred cells.
void TerrainCastRay(benchmark::State& state) {
  Harness game;
  const ENTTERRAIN3& terrain = LoadValleyGround(game);
  VECTOR3 hit;
  float heading = 0;
  for (auto _ : state) {
    // In radians, so about 63 rays make a full turn.
    heading += 0.1f;
    benchmark::DoNotOptimize(terrain.CastRay(kOnTheMeadow, {std::sin(heading), 0, std::cos(heading)}, hit));
  }
}
BENCHMARK(TerrainCastRay);

// All of it: ground, sky, water, props, the trees and the lake's camera ride.
void ValleyLoad(benchmark::State& state) {
  Harness game({.draw = true});
  for (auto _ : state) {
    LbRunScriptFile(gEngine.dataPath + "Maps\\SplashWorld\\SplashWorld.lua");
    state.PauseTiming();
    // Clears the world off the clock, so that the next load does not build on top of this one.
    game.Game().ResetWorld();
    state.ResumeTiming();
  }
}
BENCHMARK(ValleyLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// The ground alone, from eye height at 1280 x 720.
void TerrainFrame(benchmark::State& state, bool withEffect) {
  HarnessOptions options = {.draw = true};
  // Has to be settled before the harness is made, since it takes the files from its options.
  if (!withEffect) options.files = kWithoutSplatEffect;
  Harness game(options);
  LoadValleyGround(game);
  gEnvStaticShadowTex = I3DTEXTURE2::Load(gEngine.dataPath + "Maps\\SplashWorld\\ValleyShadow.dds");
  TerrainTestCamera camera(game);
  camera.Look(kOnTheMeadow, {250, 14, 300});
  for (auto _ : state) {
    game.Step();
    benchmark::DoNotOptimize(game.Pixel(0, 0));  // waits for the frame
  }
}
BENCHMARK_CAPTURE(TerrainFrame, effect, true)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(TerrainFrame, passes, false)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
