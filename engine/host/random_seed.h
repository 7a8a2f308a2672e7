#pragma once

#include <cstdint>
#include <optional>

namespace host {

// What random generators are seeded with: the time in seconds.
uint32_t RandomSeed();

// Fixes the seed, so that a test repeats exactly; none goes back to the time.
void SetRandomSeed(std::optional<uint32_t> seed);

}  // namespace host
