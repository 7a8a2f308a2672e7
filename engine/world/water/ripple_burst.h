#pragma once

#include "engine/platform/math/vector.h"

// The ranges from which ripples are drawn.
struct RippleBurst {
  int count = 4;
  float sizeMin = 0.2f, sizeMax = 0.5f;
  float growthMin = 0.2f, growthMax = 0.4f;
  float secondsMin = 1, secondsMax = 2;
};

// Ripples of random cells and angles at a point. Nothing happens in a world without a ripple manager.
void SpawnRipples(VECTOR3 point, const RippleBurst& burst = {});
