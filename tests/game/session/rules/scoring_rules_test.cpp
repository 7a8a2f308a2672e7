/*
 * Pins the pay, grading and damage arithmetic to worked numbers, with many rows on or just beside
 * a threshold so that a changed comparison or rounding shows.
 */
#include "game/session/rules/scoring_rules.h"

#include <gtest/gtest.h>

#include "game/session/tables/weapon_table.h"

namespace {

TEST(ScoringRules, RingsPayByRangeAndDifficulty) {
  // Coins are ten per point plus the bonus, whose fraction is dropped: 9 points at 20 give 90 + 4
  // = 94.
  const struct {
    int points;
    float distance;
    int difficulty;
    int coins, bonus;
  } cases[] = {{10, 19.9f, 0, 100, 0}, {9, 20, 0, 94, 4}, {9, 39.9f, 1, 99, 9}, {7, 40, 2, 84, 14},
               {11, 60, 2, 137, 27},   {5, 60, 3, 57, 7}, {0, 60, 2, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(RewardForRing(c.points, c.distance, c.difficulty, 20), (HitReward{c.coins, c.bonus, 20})) << c.distance;
}

TEST(ScoringRules, ClaysAreGradedByOverlapAndRange) {
  // Distances are squared, so 144 is 12 and 2500 is 50. An overlap equal to powderOverlap misses
  // the top grade: 0.8 gives 2 where 0.9 gives 3.
  const WeaponInfo gun{.powderOverlap = 0.8f, .breakOverlap = 0.2f, .hitRangeModMin = 144, .hitRangeModMax = 2500};
  const struct {
    float overlap, distanceSq;
    int grade;
  } cases[] = {{0.9f, 144, 3}, {0.8f, 144, 2},  {0.2f, 2499, 1}, {0.9f, 143, 3},
               {0.1f, 143, 2}, {0.9f, 2500, 2}, {0.1f, 2500, 0}};
  for (const auto& c : cases) EXPECT_EQ(ClayGrade(c.overlap, c.distanceSq, gun), c.grade) << c.overlap << c.distanceSq;
}

TEST(ScoringRules, SpecialClaysAndDoublesPayExtra) {
  EXPECT_EQ(RewardForClay(3, 25, false, false), (HitReward{91, 1, 30}));
  EXPECT_EQ(RewardForClay(1, 10, true, false), (HitReward{150, 0, 105}));
  EXPECT_EQ(RewardForClay(2, 45, false, true), (HitReward{362, 2, 270}));
  EXPECT_EQ(RewardForClay(3, 60, true, true), (HitReward{514, 4, 345}));
}

TEST(ScoringRules, PelletsWeakenBeyondTheirRange) {
  EXPECT_EQ(PelletDamage(130, 400, 400, 100), 130);
  // A quarter of the way through the falloff a quarter is lost: 130 * 0.75 = 97.5, cut to 97.
  EXPECT_EQ(PelletDamage(130, 425, 400, 100), 97);
  EXPECT_EQ(PelletDamage(130, 500, 400, 100), 0);
  EXPECT_EQ(PelletDamage(130, 501, 400, 100), std::nullopt);
  EXPECT_EQ(PelletDamage(130, 400, 400, 0), 130);
}

}  // namespace
