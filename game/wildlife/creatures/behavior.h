#pragma once

#include "engine/platform/math/vector.h"
#include "engine/platform/random.h"

// What the behaviour of animals, birds and fish is built from.

// One row of a table of states. Any step may be left out.
template <class Creature>
struct StateSteps {
  // Not inlined: GCC 12 would see a virtual call on a creature without virtual functions, and warn.
  [[gnu::noinline]] void Enter(Creature& creature) const {
    if (enter) (creature.*enter)();
  }
  [[gnu::noinline]] void Update(Creature& creature, float dt) const {
    if (update) (creature.*update)(dt);
  }
  [[gnu::noinline]] void Exit(Creature& creature) const {
    if (exit) (creature.*exit)();
  }

  void (Creature::*enter)() = nullptr;
  void (Creature::*update)(float dt) = nullptr;
  void (Creature::*exit)() = nullptr;
};

// Counts a timer down; true from when it is used up.
inline bool RunsOut(float& timer, float dt) { return (timer -= dt) <= 0; }
// The same for a timer that is off at 0 or less: true only once.
inline bool GoesOff(float& timer, float dt) { return timer > 0 && RunsOut(timer, dt); }

// How a creature takes one kind of noise. The two chances are fractions of 1, laid end to end.
struct NoiseSense {
  enum Reaction { kIgnore, kStartle, kRun };

  Reaction React(VECTOR3 listener, VECTOR3 noise) const {
    if (Vec3DistSq(listener, noise) >= range * range) return kIgnore;
    const float lot = SlRandFloat(1);
    return lot < startlePct ? kStartle : lot - startlePct < runPct ? kRun : kIgnore;
  }

  float range = 0;
  float startlePct = 0;
  float runPct = 0;
};
