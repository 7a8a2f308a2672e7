#pragma once

#include <cstdint>

// The shared random generator. Main thread only. Every range leaves out its upper end.

// One draw is 0 to SLRAND_MAX.
inline constexpr int SLRAND_MAX = 32767;
int SlRand();

void SlRandSeed(uint32_t seed);
// Seeds from host::RandomSeed(): the time, unless a test has fixed it.
void SlRandSeedTime();

int SlRandInt(int count);
int SlRandRange(int from, int to);
float SlRandFloat(float limit);
float SlRandFloatRange(float from, float to);
// +1 or -1.
float SlRandSignF();
// Peaked at the middle of the range, like the sum of three dice.
float SlRandBell(float from, float to);
