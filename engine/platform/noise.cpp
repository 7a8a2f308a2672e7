/*
 * Hashes lattice points into repeatable heights and blends them into smooth noise. Fractal2d sums
 * the octaves; each blends the four lattice points around its position, and each of those is first
 * averaged with its eight neighbours. The stride folds two lattice coordinates into one index.
 * While it is 0, all rows share the same heights and the noise varies along x only.
 */
#include "engine/platform/noise.h"

#include <array>
#include <cmath>

#include "engine/platform/convert.h"
#include "engine/platform/math/scalar.h"
#include "engine/platform/random.h"

namespace {

struct OctaveHash {
  uint32_t a, b, c;
  float normaliser;
};

constexpr std::array<OctaveHash, SLNOISE::kOctaves> kHashes = {{
    {15731, 789221, 1376312589, 1073741824.0f},
    {15731, 600337, 1327827359, 1000000000.0f},
    {15731, 711121, 1344756913, 1067385280.0f},
    {15731, 814937, 1389444961, 1090000000.0f},
    {15731, 833347, 1400000023, 1145836288.0f},
    {15731, 847531, 1419342317, 1176722944.0f},
}};

// These add up to 0.75, which the heights made from the noise rely on.
constexpr float kCentreWeight = 0.25f;
// Eight neighbours at 0.0625 make 0.5, on top of 0.25 for the centre.
constexpr float kNeighbourWeight = 0.0625f;

// Lattice indices are unsigned so that they wrap.
uint32_t LatticeIndex(int x, int y, uint32_t stride) {
  return static_cast<uint32_t>(x) + static_cast<uint32_t>(y) * stride;
}

float Lattice(const OctaveHash& hash, uint32_t index) {
  const uint32_t h = (index << 13) ^ index;
  const uint32_t scrambled = (h * (h * h * hash.a + hash.b) + hash.c) & 0x7fffffff;
  // The mask leaves 0 to 2147483647, so a normaliser of 1073741824 gives heights from 1 down to
  // about -1. The division is in double because a float cannot hold all 31 bits.
  return static_cast<float>(1.0 - scrambled / double{hash.normaliser});
}

float Smoothed(const OctaveHash& hash, uint32_t index, uint32_t stride) {
  // An offset of -1 becomes 4294967295, which wraps to one less when added.
  const auto at = [&](int dx, int dy) { return Lattice(hash, index + LatticeIndex(dx, dy, stride)); };
  const float sides = at(1, 0) + at(-1, 0) + at(0, 1) + at(0, -1);
  const float corners = at(1, -1) + at(-1, -1) + at(-1, 1) + at(1, 1);
  return (sides + corners) * kNeighbourWeight + at(0, 0) * kCentreWeight;
}

// Rises from 0 to 1 with no slope at either end, so neighbouring cells meet without a crease.
float CosineWeight(float fraction) { return (1 - std::cos(fraction * kPi)) * 0.5f; }

}  // namespace

void SLNOISE::Init() {
  SlRandSeedTime();
  stride = 0;
}

float SLNOISE::SmoothNoise2d(int octave, int x, int y) const {
  // The octave indexes the table unchecked and must be 0 to kOctaves - 1.
  return Smoothed(kHashes[octave], LatticeIndex(x, y, stride), stride);
}

float SLNOISE::InterpolatedNoise2d(int octave, float x, float y) const {
  // Short of the largest int, so that the next lattice point has a number too.
  const auto cell = [](float coordinate) { return ToInt(std::fmin(coordinate, 2e9f)); };
  const int ix = cell(x), iy = cell(y);
  const float wx = CosineWeight(x - static_cast<float>(ix)), wy = CosineWeight(y - static_cast<float>(iy));
  const auto row = [&](int at) {
    return FltLerp(SmoothNoise2d(octave, ix, at), SmoothNoise2d(octave, ix + 1, at), wx);
  };
  return FltLerp(row(iy), row(iy + 1), wy);
}

float SLNOISE::Fractal2d(float x, float y, float persistence) const {
  float sum = 0, frequency = 1, weight = 1;
  for (int octave = 0; octave < kOctaves; ++octave) {
    // At x = 3 the last octave samples 96, and a persistence of 0.5 gives it a weight of 1/32.
    sum += InterpolatedNoise2d(octave, x * frequency, y * frequency) * weight;
    frequency *= 2;
    weight *= persistence;
  }
  return sum;
}
