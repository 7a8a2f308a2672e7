/*
 * Picks which way round a heading spring turns; the spring's own update does the turning.
 */
#include "game/wildlife/creatures/steering.h"

void SetHeadingTarget(FLTSPRING& heading, float angle) {
  heading.current = WrapHeading(heading.current);
  heading.target = angle - heading.current <= kPi ? angle : angle - kTwoPi;
}

float TurnToward(FLTSPRING& heading, VECTOR3 direction) {
  const float right = WrapHeading(std::atan2(direction.x, direction.z) - heading.current);
  const float turn = right <= kPi ? right : right - kTwoPi;
  // Left unwrapped: from 6, a turn of 0.5 aims at 6.5.
  heading.target = heading.current + turn;
  return std::abs(turn);
}
