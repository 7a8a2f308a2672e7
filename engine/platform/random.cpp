/*
 * Keeps one 64-bit state that every draw advances, so a given seed repeats its sequence and an
 * extra draw anywhere shifts all later ones.
 */
#include "engine/platform/random.h"

#include "engine/host/random_seed.h"

namespace {

constexpr int kDraws = SLRAND_MAX + 1;

uint64_t gState = 1;

}  // namespace

// SplitMix64, whose seeds one second apart start unrelated sequences.
int SlRand() {
  uint64_t mixed = gState += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  // The top 15 bits, which gives 0 to 32767.
  return static_cast<int>(mixed >> 49);
}

void SlRandSeed(uint32_t seed) { gState = seed; }

void SlRandSeedTime() { SlRandSeed(host::RandomSeed()); }

int SlRandInt(int count) { return SlRandRange(0, count); }

// 64 bits keep the difference and the product from overflowing. From 10 to 20, a draw of 16384
// gives 15.
int SlRandRange(int from, int to) { return static_cast<int>(from + (int64_t{to} - from) * SlRand() / kDraws); }

float SlRandFloat(float limit) { return static_cast<float>(SlRand()) * limit / kDraws; }

float SlRandFloatRange(float from, float to) { return from + SlRandFloat(to - from); }

float SlRandSignF() { return SlRand() < kDraws / 2 ? 1.0f : -1.0f; }

float SlRandBell(float from, float to) {
  const int sum = SlRand() + SlRand() + SlRand();
  // The sum is at most 98301 and the divisor 98304, so the fraction stays below 1.
  return from + static_cast<float>(sum) / (3 * kDraws) * (to - from);
}
