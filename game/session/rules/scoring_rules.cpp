/*
 * Works out what a shot earns: the ring it hit or the grade of the broken clay, the coins and
 * experience for that, and the damage of a pellet at its distance. The functions keep no state;
 * the points or grade that one gives are what the reward functions take.
 */
#include "game/session/rules/scoring_rules.h"

#include <algorithm>

#include "engine/platform/convert.h"
#include "engine/render/image/byte_map.h"
#include "game/session/tables/scoring_table.h"
#include "game/session/tables/weapon_table.h"

namespace {

constexpr int kCoinsPerPoint = 10;
constexpr int kCoinsPerGrade = 30;
constexpr int kSpecialClayCoins = 120;
constexpr int kDoubleCoins = 300;

constexpr int kClayXp = 30;
constexpr int kSpecialClayXp = 75;  // these two come on top
constexpr int kDoubleXp = 240;

float RangeBand(float distance) { return distance < 20 ? 0 : distance < 40 ? 0.5f : distance < 60 ? 1 : 1.5f; }

// For 10 points at 45 metres and difficulty 1 the factor is 1 + 0.5, so the range bonus is 15 and
// the coins are 15 + 10 * 10 = 115.
HitReward Reward(int units, int coinsEach, float factor, int xp) {
  const float amount = static_cast<float>(units);
  return {ToInt(amount * factor + amount * coinsEach), ToInt(amount * factor), xp};
}

}  // namespace

int TargetRingScore(const BYTEMAP& map, float u, float v, const ScoringInfoTable& rings) {
  // The limits lie two pixels outside the map, where the loops below find no pixel and the score
  // stays 0. At one pixel outside, the edge of the map still counts.
  const int column = std::clamp(ToInt(u * map.width), -2, map.width + 1);
  const int row = std::clamp(ToInt(v * map.height), -2, map.height + 1);
  int best = 0;
  for (int y = std::max(row - 1, 0); y <= std::min(row + 1, map.height - 1); ++y)
    for (int x = std::max(column - 1, 0); x <= std::min(column + 1, map.width - 1); ++x)
      best = std::max(best, rings.ScoreOf(map.Get(x, y)));
  return best;
}

float RangeBonusFactor(float distance, int difficulty) {
  return RangeBand(distance) + (difficulty == 1 ? 0.5f : difficulty == 2 ? 1 : 0);
}

HitReward RewardForRing(int points, float distance, int difficulty, int xp) {
  return Reward(points, kCoinsPerPoint, RangeBonusFactor(distance, difficulty), xp);
}

int ClayGrade(float overlap, float distanceSq, const WeaponInfo& weapon) {
  int grade = overlap > weapon.powderOverlap  ? kClayPowdered
              : overlap > weapon.breakOverlap ? kClayShattered
                                              : kClayChipped;
  // Closeness raises the grade by one and distance lowers it by one. A chipped clay far away thus
  // drops to kClayMissed, and a powdered one close by is held at the top grade.
  if (distanceSq < weapon.hitRangeModMin) ++grade;
  if (distanceSq >= weapon.hitRangeModMax) --grade;
  return std::min(grade, kClayPowdered);
}

HitReward RewardForClay(int grade, float distance, bool special, bool isDouble) {
  HitReward reward = Reward(grade, kCoinsPerGrade, RangeBand(distance), kClayXp);
  if (special) {
    reward.coins += kSpecialClayCoins;
    reward.xp += kSpecialClayXp;
  }
  if (isDouble) {
    reward.coins += kDoubleCoins;
    reward.xp += kDoubleXp;
  }
  return reward;
}

std::optional<int> PelletDamage(int damage, float distanceSq, float effRangeSq, float falloffDistSq) {
  if (distanceSq > effRangeSq + falloffDistSq) return {};
  if (distanceSq <= effRangeSq) return damage;
  // Falls in a straight line over the squared distance: with 400 and 500 as the squared ranges, a
  // pellet at 650 keeps 250 / 500, half its damage. A falloff of 0 never gets here, as one of the
  // returns above has then been taken.
  return ToInt(damage * (effRangeSq + falloffDistSq - distanceSq) / falloffDistSq);
}
