#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/scene/props/deferred_object.h"
#include "engine/scene/props/static_object.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"

namespace {

using Clock = std::chrono::steady_clock;

// Models of different files, so that each must be read and built.
constexpr const char* kModels[] = {
    "Models\\Props\\HayBale.md3",      "Models\\Props\\LogHut.md3",         "Models\\Props\\Moth.md3",
    "Models\\Props\\RailFence.md3",    "Models\\Props\\Rock.md3",           "Models\\Props\\ShootingStand.md3",
    "Models\\Props\\SignBoard.md3",    "Models\\Props\\SkeetHighHouse.md3", "Models\\Props\\SkeetLowHouse.md3",
    "Models\\Props\\Stump.md3",        "Models\\Props\\TrapHouse.md3",      "Models\\Props\\TrapMachine.md3",
    "Models\\Props\\Windmill.md3",     "Models\\Effects\\DebrisTree1.md3",  "Models\\Effects\\Feather.md3",
    "Models\\Insects\\Fritillary.md3", "Models\\Insects\\Hoverfly.md3",     "Models\\Targets\\TargetButt.md3",
    "Models\\Targets\\TargetDeer.md3", "Models\\Targets\\TargetPaper.md3",  "Models\\Targets\\TargetSteel.md3",
    "Models\\Birds\\Crow.md3",         "Models\\Accessories\\Quiver.md3",   "Models\\Accessories\\ArrowAlloy.md3",
};

bool Shown(const STATICOBJECT& prop) {
  const auto* deferred = EntCast<STATICOBJECTDEFER>(&prop);
  return !deferred || (!deferred->IsWaiting() && deferred->Opacity() == 1);
}

struct Arrival {
  double longest = 0;  // seconds
  double total = 0;
  int frames = 0;
  double steady = 0;  // a frame once all are shown
};

// 200 props in view, from the frame in which they start to the one in which the last is fully shown.
Arrival Arrive(Harness& game, bool deferred) {
  std::vector<EntRef<STATICOBJECT>> props;
  Arrival arrival;
  for (bool first = true; first || !std::ranges::all_of(props, [](const auto& prop) { return Shown(*prop); });
       first = false) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; first && i < 200; ++i) {
      STATICOBJECT& prop = deferred ? game.Create<STATICOBJECTDEFER>() : game.Create<STATICOBJECT>();
      prop.modelFile = kModels[i % std::size(kModels)];
      prop.pos = {static_cast<float>(i % 20 * 3 - 30), 0, static_cast<float>(i / 20 * 3)};
      prop.Start();
      props.push_back(&prop);
    }
    game.Step();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    arrival.longest = std::max(arrival.longest, seconds);
    arrival.total += seconds;
    ++arrival.frames;
  }
  const Clock::time_point start = Clock::now();
  game.Step();
  arrival.steady = std::chrono::duration<double>(Clock::now() - start).count();
  for (const auto& prop : props) prop->Destroy();
  game.Step(2);  // the models go with the last of their props
  return arrival;
}

// Each iteration times the longest frame of an arrival. Models read in the background against models read in the frame
// of the start; "steady_ms" is a frame of the 200 once they are all there. On the null device only the work of the
// entities and the loaders counts.
void TwoHundredPropsArrive(benchmark::State& state) {
  const bool deferred = state.range(0);
  Harness game({.draw = state.range(1) != 0});
  ViewFrom(game, {0, 12, -40}, {0, 0, 10});
  Arrive(game, deferred);  // the device builds its programs for the states of the fade
  double frames = 0, total = 0, steady = 0;
  for (auto _ : state) {
    const Arrival arrival = Arrive(game, deferred);
    state.SetIterationTime(arrival.longest);
    frames += arrival.frames;
    total += arrival.total;
    steady += arrival.steady;
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["mean_ms"] = 1000 * total / frames;
  state.counters["steady_ms"] = benchmark::Counter(1000 * steady, benchmark::Counter::kAvgIterations);
}
BENCHMARK(TwoHundredPropsArrive)
    ->ArgNames({"deferred", "drawn"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(8);

}  // namespace
