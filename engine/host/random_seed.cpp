/*
 * Gives the clock's seconds as a seed, unless a fixed one, which may be zero, is set.
 */
#include "engine/host/random_seed.h"

#include <ctime>

namespace host {
namespace {

std::optional<uint32_t> gFixedSeed;

}  // namespace

uint32_t RandomSeed() { return gFixedSeed.value_or(static_cast<uint32_t>(std::time(nullptr))); }

void SetRandomSeed(std::optional<uint32_t> seed) { gFixedSeed = seed; }

}  // namespace host
