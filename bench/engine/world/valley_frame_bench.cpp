// A frame of the whole valley from the meadow at 1280 x 720, against the floor (bench/floor.h). "ratio" is the
// valley's time over the floor's, which is meant to stay at most 3.

#include <benchmark/benchmark.h>

#include "bench/floor.h"
#include "engine/entity/script/lua_script.h"
#include "game/session/kvt1_game.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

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
  AgainstFloor pairs;
  for (auto _ : state) pairs.Pair(valley, floor);
  pairs.Report(state, "valley");
}
BENCHMARK(ValleyAgainstFloor)->Iterations(40)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
