#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

#include "tests/render_support/allocation_counter.h"

// Times one step an iteration and reports the calls of operator new that all of them made as "allocations". Warm up
// first: the first frames compile shaders and fill caches.
inline void TimeSteps(benchmark::State& state, const std::function<void()>& step) {
  int64_t allocations = 0;
  for (auto _ : state) {
    const AllocationCounter counter;
    step();
    allocations += counter.Count();
  }
  state.counters["allocations"] = static_cast<double>(allocations);
}
