/*
 * Times the rebuilding of the foliage tiles for growing numbers of plants, and drawn frames along
 * the meadow with chosen kinds of vegetation switched off.
 */
#include <benchmark/benchmark.h>

#include "engine/entity/script/lua_script.h"
#include "engine/platform/random.h"
#include "engine/world/vegetation/foliage.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/vegetation/tree.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

void FoliageBuild(benchmark::State& state) {
  Harness game;
  auto& foliage = game.Create<ENTFOLIAGE2>();
  foliage.types[0].model = "Models\\Plants\\ReedsSummer.md3";
  foliage.Start();
  for (int i = 0; i < state.range(0); ++i)
    foliage.AddPlant(0, SlRandFloat(foliage.worldSizeX), SlRandFloat(foliage.worldSizeZ), false);
  for (auto _ : state) foliage.RebuildTiles();
  // Tells the library the size of the problem, so that it can fit the times of the three runs to a
  // straight line.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(FoliageBuild)->Arg(7500)->Arg(30000)->Arg(120000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Along the meadow from eye height. The argument's bits show the grass, the foliage and the trees.
void MeadowFrame(benchmark::State& state) {
  Harness game({.draw = true});
  LbRunScriptFile(gEngine.dataPath + "Maps\\SplashWorld\\SplashWorld.lua");
  int bit = 0;
  // Bit 0 is the grass, bit 1 the foliage, bit 2 the trees. Argument 2 hides the grass (2 >> 0 & 1
  // is 0), keeps the foliage (2 >> 1 & 1 is 1) and hides the trees. The flag belongs to the class,
  // so it need not be cleared on each entity.
  for (ENTCLASSDESC* plants : {&GRASSMESH::classDesc, &ENTFOLIAGE2::classDesc, &ENTTREE1::classDesc})
    if (!(state.range(0) >> bit++ & 1)) plants->flags &= ~ECF_DRAW;
  TerrainTestCamera camera(game);
  const auto frame = [&] {
    camera.Look({315, 13.7f, 200}, {325, 16, 300});
    benchmark::DoNotOptimize(game.Pixel(0, 0));
  };
  frame();
  for (auto _ : state) frame();
}
BENCHMARK(MeadowFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(7)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
