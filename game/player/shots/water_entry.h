#pragma once

#include <optional>

#include "engine/platform/math/vector.h"

class DS2SAMPLE;

// Notices when a shot goes under water.
struct WaterEntry {
  // Where the flight from one point to the next went in, if it did. Once under, it must come out to go in again.
  std::optional<VECTOR3> Test(VECTOR3 from, VECTOR3 to);

  bool belowWater = false;
};

// The sound, the ripples and the spray.
void SplashShot(VECTOR3 point, int soundGroup, DS2SAMPLE* sound);
