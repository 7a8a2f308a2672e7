/*
 * Times whole frames of two worlds, a flock of birds and a swarm of insects, each given as ini
 * text that the harness holds under the name Life.ini. One helper loads the entities, places the
 * view, lets the world run and then times the steps.
 */
#include <benchmark/benchmark.h>

#include "bench/time_steps.h"
#include "tests/harness/stills.h"

namespace {

// Whole frames of a world that holds only this, on the null device.
void MeasureFrames(benchmark::State& state, const std::string& entities) {
  Harness game({.files = {{"Life.ini", entities}}});
  game.Lua("Game.LoadEntitiesIni('Life.ini')");
  ViewFrom(game, {0, 10, -60}, {0, 10, 0});
  // These two seconds pass untimed, as TimeSteps wants a world that is warm already.
  game.StepSeconds(2);
  TimeSteps(state, [&] { game.Step(); });
}

void FlockOf500Birds(benchmark::State& state) {
  MeasureFrames(state,
                "[Entities]\nCrows BirdFlock\n[Crows]\nnumBirds=500\nvisFactor=50\nminRange.x=-30\nminRange.y=5\n"
                "minRange.z=-30\nmaxRange.x=30\nmaxRange.y=25\nmaxRange.z=30\nmodelFile=Models\\Birds\\Crow.md3\n"
                "animModelName=Models\\Birds\\Crow\n");
}
BENCHMARK(FlockOf500Birds)->Unit(benchmark::kMicrosecond);

void SwarmOf1000Insects(benchmark::State& state) {
  MeasureFrames(state,
                "[Entities]\nFlies FlySwarm2\n[Flies]\nnum=1000\nupdatePerSec=2000\nvisFactor=500\n"
                "modelFile=Models\\Insects\\Hoverfly.md3\n");
}
BENCHMARK(SwarmOf1000Insects)->Unit(benchmark::kMicrosecond);

}  // namespace
