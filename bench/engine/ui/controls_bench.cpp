/*
 * Times an update and a draw of the menu tree once it holds at least the wanted number of controls
 * and has run for some steps.
 */
#include <benchmark/benchmark.h>

#include "engine/entity/ent_loader.h"
#include "tests/engine/ui/listening_menu.h"
#include "tests/render_support/allocation_counter.h"

namespace {

// Copies of the gallery, each under a menu of its own, until there are that many controls.
void UpdateAndDrawControls(benchmark::State& state) {
  Harness game(WithListeningMenu());
  game.Step(2);
  int controls = 0;
  while (controls < state.range(0)) {
    ENTBASE& menu = game.Create<ListeningMenu>("Menu", gEngine.menus);
    // Only the size of the result counts, not its sign. Whole layouts are added, so the total can
    // pass the argument.
    controls += std::abs(EntLoadLayoutFile(gEngine.dataPath + "Menu\\Gallery.ini", &menu, &menu));
  }
  game.Step(50);

  const auto frame = [] {
    EntUpdateTree(gEngine.menus, 0.02f);
    EntDrawTree(gEngine.menus);
  };
  const AllocationCounter allocations;
  frame();
  // Read before the timed loop, so that it covers a single frame.
  const auto allocated = static_cast<double>(allocations.Count());
  for (auto _ : state) frame();
  state.counters["controls"] = controls;
  state.counters["allocations"] = allocated;
}
BENCHMARK(UpdateAndDrawControls)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
