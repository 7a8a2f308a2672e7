/*
 * Times a segment test against 2,000 props, a frame of those props without and with real drawing,
 * and the update of a particle spray. The first three plant the same field of stumps. Each
 * benchmark passes its step to Measure, which runs it once untimed before TimeSteps takes over.
 */
#include <benchmark/benchmark.h>

#include "bench/time_steps.h"
#include "engine/entity/entity.h"
#include "engine/entity/hit_test.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/props/static_object.h"
#include "engine/world/view/scene_view.h"
#include "tests/harness/harness.h"

namespace {

// 2,000 stumps, 2 m apart, before the scene's camera.
void PlantStumps(Harness& game) {
  for (int i = 0; i < 2000; ++i) {
    auto& stump = game.Create<STATICOBJECT>();
    stump.modelFile = "Models\\Props\\Stump.md3";
    // Forty to a row, from x = -40 to 38, and 50 rows from z = 60 to 158; i / 40 is an integer
    // division.
    stump.pos = {static_cast<float>(i % 40 * 2 - 40), 0, static_cast<float>(i / 40 * 2 + 60)};
    stump.visFactor = 10;
    stump.Start();
  }
  auto& camera = game.Create<ENTCAMERAWAYPOINT2>();
  camera.pos = {0, 10, 0};
  camera.Start();
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &camera;
}

void Measure(benchmark::State& state, const std::function<void()>& step) {
  step();
  TimeSteps(state, step);
}

// It passes through the boxes of 50 of them, and meets all of those.
void SegmentOver2000Props(benchmark::State& state) {
  Harness game;
  PlantStumps(game);
  std::array<ENTHITREC, 10> room;
  Measure(state, [&] {
    // x = 0.1 follows the column of stumps at x = 0, where i % 40 is 20: one in each of the 50
    // rows. The end at z = 200 lies beyond the last row.
    benchmark::DoNotOptimize(EntHitTestSegment(gEngine.world, {0.1f, 0.3f, 0}, {0.1f, 0.3f, 200}, room));
  });
}

void FrameOf2000Props(benchmark::State& state) {
  Harness game;
  PlantStumps(game);
  Measure(state, [&] { game.Step(); });
}

// The same on the real device, which rasterises them too.
void DrawnFrameOf2000Props(benchmark::State& state) {
  Harness game({.draw = true});
  PlantStumps(game);
  Measure(state, [&] { game.Step(); });
}

// A thirtieth of the particles dies in each step, all over the pool.
void StepOfLiveParticles(benchmark::State& state) {
  Harness game;
  auto& spray = game.Create<PARTICLESPRAY>();
  spray.textureFile = "Models\\Effects\\SmokeTrail2";
  // Lives spread evenly from 0.2 to 1 last 0.6 on average. For 3,000 the rate is 5,000 a second,
  // so 5,000 * 0.6 = 3,000 live at once, and the pool of 3,600 leaves a fifth to spare.
  spray.maxParticles = static_cast<int>(state.range(0) * 6 / 5);
  spray.rate = static_cast<float>(state.range(0)) / 0.6f;
  spray.lifeSpan = 0;
  spray.lifeSpanMin = 0.2f;
  spray.lifeSpanMax = 1;
  spray.Start();
  // As long as the longest life, so that deaths have caught up with births before the timing
  // starts.
  game.StepSeconds(1);
  Measure(state, [&] { spray.Update(0.02f); });
  state.counters["live"] = static_cast<double>(spray.Particles().size());
}

BENCHMARK(SegmentOver2000Props)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOf2000Props)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrameOf2000Props)->Unit(benchmark::kMicrosecond);
BENCHMARK(StepOfLiveParticles)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
