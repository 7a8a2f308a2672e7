/*
 * Times one update of the script manager while it holds a thousand scripts of the same text. The
 * cases differ in what the scripts wait for: a distant time, a variable, or the next frame.
 */
#include <benchmark/benchmark.h>

#include "engine/entity/script/script_manager.h"

namespace {

constexpr int kScripts = 1000;

// One frame of the manager.
void ThousandScripts(benchmark::State& state, const char* text) {
  for (int i = 0; i < kScripts; ++i) LbNewScript()->RunText(text, "bench");
  for (auto _ : state) ScriptManager::Instance().Update(0.001f);
  // The instance is shared, so scripts left in it would count in the next run too.
  ScriptManager::Destroy();
}

BENCHMARK_CAPTURE(ThousandScripts, WaitingForTime, "Script.WaitSec(1e9)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThousandScripts, WaitingForSvar, "Script.WaitSvarTrue(70)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ThousandScripts, AllResumed, "while true do Script.WaitFrame(1) end")->Unit(benchmark::kMicrosecond);

}  // namespace
