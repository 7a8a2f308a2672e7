/*
 * Spawns a number of ripples at one point, each with its own random look and lifetime; those that
 * find no free slot are dropped silently.
 */
#include "engine/world/water/ripple_burst.h"

#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"
#include "engine/world/water/ripple_manager.h"

void SpawnRipples(VECTOR3 point, const RippleBurst& burst) {
  for (int i = 0; i < burst.count && gRippleMgr; ++i) {
    // Separate statements fix the order of the random draws, which C++ leaves open among the
    // arguments of a call.
    const int cell = SlRandInt(4);
    const float angle = SlRandFloat(kTwoPi);
    const float size = SlRandFloatRange(burst.sizeMin, burst.sizeMax);
    const float growth = SlRandFloatRange(burst.growthMin, burst.growthMax);
    gRippleMgr->SpawnRipple(cell, point, angle, size, growth, SlRandFloatRange(burst.secondsMin, burst.secondsMax));
  }
}
