#pragma once

#include "engine/platform/math/approach.h"
#include "engine/platform/math/spring.h"

// How creatures turn and fade. A heading is the angle from +Z towards +X.

// A value that moves towards its target at a steady rate a second, and stops there.
struct ValueApproach {
  void Update(float dt) { current = FltApproach(current, target, dt * rate); }

  float current = 0;
  float target = 0;
  float rate = 0;
};

inline VECTOR3 HeadingDirection(float heading) { return {std::sin(heading), 0, std::cos(heading)}; }
// Into 0 to 2 pi.
inline float WrapHeading(float heading) { return heading - kTwoPi * std::floor(heading / kTwoPi); }

// Wraps the spring and aims it at an angle of 0 to 2 pi. Only a turn to the right of more than pi goes the other way.
void SetHeadingTarget(FLTSPRING& heading, float angle);
// Aims the spring along the level part of the direction, by the shorter way. Gives the size of that turn.
float TurnToward(FLTSPRING& heading, VECTOR3 direction);
