#pragma once

#include <array>

#include "engine/platform/math/vector.h"

// The light at one time of day. Times are shares of a day: 0 and 1 are midnight, 0.25 sunrise and 0.75 sunset.
struct DayKey {
  float time = 0;
  VECTOR3 ambient;
  VECTOR3 light;
  VECTOR3 fog;
  float sunScale = 0;
};

// In the order of their times.
using DayKeys = std::array<DayKey, 6>;

// Blends the keys before and after that time. The last one leads over midnight to the first.
DayKey DayKeyAt(const DayKeys& keys, float time);
