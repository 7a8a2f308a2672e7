#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {

inline constexpr float kTurn = 6.28318530718f;  // radians

constexpr float Saturate(float x) { return std::clamp(x, 0.0f, 1.0f); }
constexpr float Mix(float a, float b, float t) { return a + (b - a) * t; }
// 0 at `from`, 1 at `to`, and flat beyond them; `from` may be the greater.
constexpr float LinearStep(float from, float to, float x) { return Saturate((x - from) / (to - from)); }
constexpr float SmoothStep(float from, float to, float x) {
  const float t = LinearStep(from, to, x);
  return t * t * (3 - 2 * t);
}
inline float Fraction(float x) { return x - std::floor(x); }
// The remainder that is never negative.
constexpr int Wrap(int i, int period) { return (i % period + period) % period; }

constexpr uint32_t Hash(uint32_t x) {
  x = (x ^ x >> 16) * 0x7FEB352Du;
  x = (x ^ x >> 15) * 0x846CA68Bu;
  return x ^ x >> 16;
}
// A hash as a number from 0 up to 1.
constexpr float UnitOf(uint32_t hash) { return static_cast<float>(hash >> 8) / (1 << 24); }

// The same numbers on every machine. Throw once per statement, or inside braces: compilers differ in the order in
// which they evaluate a call's arguments.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state(Hash(seed + 1)) {}

  float Unit() { return UnitOf(Hash(state += 0x9E3779B9u)); }
  float Between(float low, float high) { return Mix(low, high, Unit()); }
  int Below(int count) { return static_cast<int>(Unit() * count); }
  bool Chance(float probability) { return Unit() < probability; }

 private:
  uint32_t state = 0;
};

}  // namespace bake
