#pragma once

#include <optional>

class ScoringInfoTable;
struct BYTEMAP;
struct WeaponInfo;

// What a hit is worth. Distances are in metres.

constexpr float kLongShotDistance = 20;
constexpr int kLongShotPoints = 200;

constexpr int kArrowTargetXp = 20;
constexpr int kBulletTargetXp = 10;

// How well a clay broke.
constexpr int kClayMissed = 0;
constexpr int kClayChipped = 1;
constexpr int kClayShattered = 2;
constexpr int kClayPowdered = 3;

struct HitReward {
  bool operator==(const HitReward&) const = default;

  int coins = 0;
  int rangeBonus = 0;  // the part of the coins that range and difficulty gave
  int xp = 0;
};

// The best ring among the nine pixels around (u, v) of a scoring map, so that a shot on a line counts upwards.
int TargetRingScore(const BYTEMAP& map, float u, float v, const ScoringInfoTable& rings);
// The extra coins for each point.
float RangeBonusFactor(float distance, int difficulty);
HitReward RewardForRing(int points, float distance, int difficulty, int xp);

// The overlap is the share of the pattern that covered the clay.
int ClayGrade(float overlap, float distanceSq, const WeaponInfo& weapon);
HitReward RewardForClay(int grade, float distance, bool special, bool isDouble);

// Full within the effective range, then falling to 0; none beyond that.
std::optional<int> PelletDamage(int damage, float distanceSq, float effRangeSq, float falloffDistSq);
