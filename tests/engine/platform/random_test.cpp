/*
 * Tests the random functions by counting how often a condition holds over many seeded draws, and
 * the noise by recomputing its formula. Share reseeds on entry, so its results do not depend on
 * the order of tests.
 */
#include "engine/platform/random.h"

#include <gtest/gtest.h>

#include "engine/host/random_seed.h"
#include "engine/platform/math/geometry.h"
#include "engine/platform/noise.h"

namespace {

// Of many trials from a fixed seed.
double Share(const std::function<bool()>& trial) {
  constexpr int kTrials = 10000;
  SlRandSeed(1);
  int successes = 0;
  for (int i = 0; i < kTrials; ++i) successes += trial();
  return double(successes) / kTrials;
}

// A share of exactly 1 means that no trial failed. Upper bounds are exclusive, and empty ranges
// return their lower bound.
TEST(Random, StaysWithinItsRanges) {
  const auto within = [](float value, float from, float to) { return value >= from && value < to; };
  EXPECT_EQ(Share([&] { return within(SlRand(), 0, 32768) && within(SlRandRange(-5, 5), -5, 5); }), 1);
  EXPECT_EQ(Share([&] { return within(SlRandFloatRange(2, 3), 2, 3) && within(SlRandBell(0, 1), 0, 1); }), 1);
  EXPECT_EQ(Share([] { return SlRandInt(0) == 0 && SlRandInt(1) == 0 && SlRandRange(5, 5) == 5; }), 1);
  EXPECT_EQ(Share([] { return Vec3Normalize(Vec3RandomSpread(kUp, 0.5f)).y >= std::cos(0.5f) - 1e-5f; }), 1);
}

// The tolerance of 0.02 is four standard deviations at a share of one half, since sqrt(0.25 /
// 10000) = 0.005.
TEST(Random, IsDistributedAsPromised) {
  EXPECT_NEAR(Share([] { return SlRandInt(4) == 3; }), 0.25, 0.02);
  // SlRand stays below 32768, so a bare remainder of one draw would never reach 500000.
  EXPECT_NEAR(Share([] { return SlRandInt(1000000) >= 500000; }), 0.5, 0.02);
  EXPECT_NEAR(Share([] { return SlRandSignF() > 0; }), 0.5, 0.02);
  // One sixth fits the sum of three uniform draws; a flat spread would give one third.
  EXPECT_NEAR(Share([] { return SlRandBell(0, 3) < 1; }), 1.0 / 6, 0.02);
  // The inner disc has a quarter of the area. A uniformly drawn radius would give one half.
  EXPECT_NEAR(Share([] { return Vec3Length(RandomPointInDisc(2)) < 1; }), 0.25, 0.02);
  EXPECT_NEAR(Share([] { return Vec3RandomUnit().x > 0.5f; }), 0.25, 0.02);
}

TEST(Random, RepeatsUnderAFixedSeedWhichNoiseAlsoRestores) {
  host::SetRandomSeed(42);
  SlRandSeedTime();
  const std::array first{SlRand(), SlRand()};
  SLNOISE().Init();
  EXPECT_EQ((std::array{SlRand(), SlRand()}), first);
  host::SetRandomSeed(43);
  SlRandSeedTime();
  EXPECT_NE((std::array{SlRand(), SlRand()}), first);
  // The fixed seed would otherwise outlast this test.
  host::SetRandomSeed(std::nullopt);
}

TEST(Noise, SmoothsTheHashedLattice) {
  // With stride 0 the neighbours of the origin are index 0 twice, and 1 and -1 three times each. Those hash to
  // 1376312589, 1316808037 and 107238581, so the sum is 0.75 less their weighted quotients.
  const SLNOISE noise;
  // The weights add up to 0.375 + 2 * 0.1875 = 0.75, and the expected value is about 0.0207.
  EXPECT_NEAR(noise.SmoothNoise2d(0, 0, 0),
              0.75 - (0.375 * 1376312589 + 0.1875 * (1316808037.0 + 107238581)) / (1 << 30), 1e-5);
}

TEST(Noise, BlendsByCosineAndSumsOctaves) {
  SLNOISE noise;
  noise.SetStride(57);
  const float left = noise.SmoothNoise2d(1, 4, 7), right = noise.SmoothNoise2d(1, 5, 7);
  // A third of the way, the cosine weight is (1 - cos(60 degrees)) / 2 = 0.25, where a linear
  // blend would give 0.33.
  EXPECT_NEAR(noise.InterpolatedNoise2d(1, 4 + 1.0f / 3, 7), 0.75f * left + 0.25f * right, 1e-5f);

  float sum = 0;
  // Whole coordinates stay on lattice points in every octave, so smooth noise needs no
  // interpolation here.
  for (int octave = 0; octave < 6; ++octave)
    sum += noise.SmoothNoise2d(octave, 1 << octave, 3 << octave) / (1 << octave);
  EXPECT_NEAR(noise.Fractal2d(1, 3, 0.5f), sum, 1e-5f);
  noise.SetStride(58);
  EXPECT_GT(std::abs(noise.Fractal2d(1, 3, 0.5f) - sum), 1e-3f);
}

}  // namespace
