#include <benchmark/benchmark.h>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/scene/paths/waypoint.h"
#include "engine/scene/paths/waypoint_path.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/fish/fish.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"

namespace {

// A zigzag across the valley's meadow.
ENTWPTPATH& LayTrail(Harness& game) {
  auto& trail = game.Create<ENTWPTPATH>();
  for (int i = 0; i < 6; ++i) {
    auto& waypoint = game.Create<ENTWAYPOINTGENERIC>(Format("Trail%i", i));
    waypoint.pos = {290.0f + 10 * i, 12, 250.0f + 20 * (i % 2)};
    trail.SetPropString(Format("wpt%i", i), waypoint.GetName());
  }
  trail.Start();
  return trail;
}

// So many deer on the trail, under one parent: a third each graze, walk and run. The table must outlive them.
ENTWAYPOINTGENERIC& GatherHerd(Harness& game, const AnimalInfoTable& table, int count) {
  ENTWPTPATH& trail = LayTrail(game);
  auto& herd = game.Create<ENTWAYPOINTGENERIC>("Herd");
  for (int i = 0; i < count; ++i) {
    ENTANIMAL1& deer = *table.GetAt(AID_WHITE_TAIL_DEER)->CreateAnimal(&herd);
    deer.walkSpeed = 1;
    deer.runSpeed = 8;
    deer.loopAtPathEnd = true;
    deer.Start();
    deer.SetPath(&trail, i % 5);
    deer.ChangeState(std::array{ST_GRAZING, ST_WPT_WALK, ST_WPT_RUN}[i % 3]);
    deer.aiTimer = 0;
  }
  return herd;
}

// One update of so many deer and their dust: a third each graze, walk and run. "posed" adds the posing of every
// skeleton, which otherwise waits until an animal is drawn or shot at.
void AnimalsUpdate(benchmark::State& state) {
  Harness game;
  game.Lua("dofile(Game.GetDataPath() .. 'Maps/SplashWorld/SplashWorld.lua')");
  const TableRef<AnimalInfoTable> table = AnimalInfoTable::Acquire();
  ENTWAYPOINTGENERIC& herd = GatherHerd(game, *table, static_cast<int>(state.range(0)));
  const auto update = [&] {
    EntUpdateTree(&herd, 0.02f);
    if (!state.range(1)) return;
    for (const ENTANIMAL1& deer : herd.Children<ENTANIMAL1>())
      benchmark::DoNotOptimize(deer.Body().ZoneCentre(0, deer.modelMatrix));
  };
  for (int frame = 0; frame < 250; ++frame) update();
  const AllocationCounter allocations;
  for (auto _ : state) update();
  const auto count = static_cast<double>(allocations.Count());
  state.counters["allocations"] = count;
}
BENCHMARK(AnimalsUpdate)
    ->ArgNames({"animals", "posed"})
    ->Args({100, 0})
    ->Args({200, 0})
    ->Args({400, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);

// A herd on the meadow and a shoal in the lake, as a hunting stage with fishing may hold them: the deer as above, the
// fish in their everyday states, spread over a cylinder of water 12 m across. Each frame updates both.
void WildlifeUpdate(benchmark::State& state) {
  Harness game;
  game.Lua("dofile(Game.GetDataPath() .. 'Maps/SplashWorld/SplashWorld.lua')");
  const TableRef<AnimalInfoTable> table = AnimalInfoTable::Acquire();
  ENTWAYPOINTGENERIC& herd = GatherHerd(game, *table, static_cast<int>(state.range(0)));
  auto& shoal = game.Create<ENTWAYPOINTGENERIC>("Shoal");
  const SwimArea lake = {.centre = {205, 8, 270}, .radius = 6, .height = 3};
  for (int i = 0; i < state.range(1); ++i) {
    ENTFISHKVT1& fish = *ENTFISHKVT1::Create(&shoal, AID_LARGEMOUTHBASS, *table->GetAt(AID_LARGEMOUTHBASS), lake);
    fish.Start();
  }
  const auto update = [&] {
    EntUpdateTree(&herd, 0.02f);
    EntUpdateTree(&shoal, 0.02f);
  };
  for (int frame = 0; frame < 250; ++frame) update();
  const AllocationCounter allocations;
  for (auto _ : state) update();
  state.counters["allocations"] = static_cast<double>(allocations.Count());
}
BENCHMARK(WildlifeUpdate)
    ->ArgNames({"animals", "fish"})
    ->Args({0, 200})
    ->Args({0, 400})
    ->Args({100, 200})
    ->Args({200, 400})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
