/*
 * Times whole game steps with 2,000 leaf objects under one batch. The argument sets
 * drawIndividual, so that the two runs compare leaves drawn together with leaves drawn singly.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/props/batch_models.h"
#include "engine/scene/props/static_object.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"

namespace {

// A frame of 2,000 leaves in view, on the real device.
void LeavesInABatch(benchmark::State& state) {
  Harness game({.draw = true});
  BATCHMODELS& batch = game.Create<BATCHMODELS>();
  batch.drawIndividual = state.range(0);
  for (int i = 0; i < 2000; ++i) {
    STATICOBJECT& leaf = game.Create<STATICOBJECT>("Leaf", &batch);
    leaf.modelFile = "Models\\Effects\\FallingLeafRed.md3";
    // Fifty to a row, 0.4 apart: x from -10 to 9.6, and 40 rows from z = 0 to 15.6.
    leaf.pos = {i % 50 * 0.4f - 10, 0, i / 50 * 0.4f};
    leaf.visFactor = 100;
    leaf.Start();
  }
  ViewFrom(game, {0, 10, -15}, {0, 0, 8});
  game.Step(2);
  for (auto _ : state) game.Step();
}
BENCHMARK(LeavesInABatch)->ArgName("singly")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
