/*
 * Adds a finished round to the player's career, and judges from the two how far a rank has come
 * and whether an achievement is met. An event category is a set of bits: the two lookups compare
 * it as a whole, while AddXpByCategory tests bit by bit. Most achievements read the profile alone,
 * so a round counts towards them only once AddRoundToCareer has added it.
 */
#include "game/session/rules/round_rules.h"

#include <algorithm>

#include "game/session/game_tables.h"
#include "game/session/online/ws_account.h"
#include "game/session/records/player_state.h"
#include "game/session/records/profile.h"
#include "game/session/records/saturating.h"

namespace {

// The values of AchievementInfo::type. No other is ever met.
enum AchievementType {
  kWelcomed = 0,
  kStageObjectives = 1,
  kCleanRound = 3,
  kRareHits = 4,
  kSlowMotionHits = 5,
  kStagesReached = 7,
  kLongKill = 8,
  kSpeciesKills = 9,
  kObjectives = 10,
  kClaysInRound = 11,
  kMoreClaysInRound = 12,
  kFirstSpareCounter = 14,
  kSecondSpareCounter = 16,
};

int CountPositive(std::span<const int> values) {
  return static_cast<int>(std::count_if(values.begin(), values.end(), [](int value) { return value > 0; }));
}

// Gives 0 to 5; a stage that the table doesn't have counts as 0, so it can't meet a positive
// threshold.
int CompletedObjectives(const StageInfo* stage, const Profile& profile) {
  if (!stage) return 0;
  int completed = 0;
  for (int id :
       {stage->objective1Id, stage->objective2Id, stage->objective3Id, stage->objective4Id, stage->objective5Id})
    completed += profile.IsObjectiveCompleted(id);
  return completed;
}

bool AreStageObjectivesMet(const AchievementInfo& achievement, const Profile& profile, const StageInfoTable& stages) {
  const auto& levels = achievement.levels;
  // The list of stages ends at the first -1, or at its full length if there is none. Every stage
  // before that must reach the threshold; a list that starts with -1 counts as met, since all_of
  // holds for an empty range.
  return std::all_of(levels.begin(), std::find(levels.begin(), levels.end(), -1), [&](int stage) {
    return CompletedObjectives(stages.GetAt(stage), profile) >= achievement.threshold;
  });
}

}  // namespace

std::optional<int> WeaponTypeOfCategory(int eventCategory) {
  if (eventCategory == kCategoryArchery) return kItemBow;
  if (eventCategory == kCategoryRifle) return kItemRifle;
  if (eventCategory == kCategorySkeet || eventCategory == kCategoryTrap) return kItemShotgun;
  return {};
}

// Whatever is neither archery nor rifle alone, a mix of bits included, falls to the shotgun.
int ServiceDisciplineOfCategory(int eventCategory) {
  if (eventCategory == kCategoryArchery) return kServiceArchery;
  return eventCategory == kCategoryRifle ? kServiceRifle : kServiceShotgun;
}

int AddXpByCategory(Profile& profile, int eventCategory, int xp) {
  int discipline = 0;
  // -1 is no category, not all of them.
  if (eventCategory < 0) return discipline;
  if (eventCategory & kCategoryArchery) {
    profile.AddBowXp(xp);
    discipline = kServiceArchery;
  }
  if (eventCategory & kCategoryRifle) {
    profile.AddRifleXp(xp);
    discipline = kServiceRifle;
  }
  // Skeet and trap share one discipline, so a category with both bits adds the experience once,
  // not twice.
  if (eventCategory & (kCategorySkeet | kCategoryTrap)) {
    profile.AddShotgunXp(xp);
    discipline = kServiceShotgun;
  }
  return discipline;
}

// Must run once per round: a second call would add the sums again, though the bests and the
// objectives would not change.
void AddRoundToCareer(Profile& profile, const PLAYERSTATE& round, int stageSlot) {
  for (int i = 0; i < std::ssize(profile.careerCounters); ++i)
    AddSaturating(profile.careerCounters[i], round.CareerCounter(i));
  // Only sets objectives and never clears one, so an objective missed this time stays completed
  // from before. The round's list has to be at least as long as the profile's.
  for (size_t i = 0; i < profile.objectives.size(); ++i)
    if (round.objectives[i] == 1) profile.objectives[i] = 1;

  profile.longestKillDistance = std::max(profile.longestKillDistance, round.longestKillDistance);
  profile.bestHitRun = std::max(profile.bestHitRun, round.bestHitRun);
  profile.bestClayRun = std::max(profile.bestClayRun, round.bestClayRun);
  profile.SetBestScore(stageSlot, std::max(profile.GetBestScore(stageSlot), round.score));

  AddSaturating(profile.hits, round.hits);
  AddSaturating(profile.shotsFired, round.shotsFired);
  AddSaturating(profile.illegalHits, round.illegalHits);
  AddSaturating(profile.illegalKills, round.illegalKills);
  AddSaturating(profile.jumpHits, round.jumpHits);
  AddSaturating(profile.claysHit, round.claysHit);
  AddSaturating(profile.specialClaysHit, round.specialClaysHit);
  AddSaturating(profile.rareHits, round.rareHits);
  AddSaturating(profile.slowMotionHits, round.slowMotionHits);
  AddSaturating(profile.glintcoins, round.glintcoins);
  profile.floatTally += round.floatTally;
}

// With the held rank at 1000, the next at 3000 and xp at 1500, the result is 500 / 2000 = 0.25.
float RankProgress(const ExperienceInfoTable& ranks, int discipline, int xp) {
  if (!ranks.RankOf(discipline, xp)) return 0;
  const double held = ranks.RankXp(discipline, xp);
  const double next = ranks.NextRankXp(discipline, xp);
  // The test also guards the division: where next lies above xp, and xp is at least held, the
  // divisor is positive.
  return next > xp ? static_cast<float>((xp - held) / (next - held)) : 1;
}

bool IsAchievementMet(const AchievementInfo& achievement, const Profile& profile, const PLAYERSTATE& round,
                      bool stageRunning, const StageInfoTable& stages) {
  const int threshold = achievement.threshold;
  // clang-format off
  switch (achievement.type) {
    case kWelcomed: return profile.welcomeShown;
    case kStageObjectives: return AreStageObjectivesMet(achievement, profile, stages);
    // A round in which nothing was shot has no illegal hits either, so the running stage is needed
    // as well.
    case kCleanRound: return stageRunning && round.illegalHits == 0;
    case kRareHits: return profile.rareHits >= threshold;
    // Takes the larger of the two and not their sum, so the round counts before it is added to the
    // career and isn't counted twice afterwards. With 3 in the round and 4 in the career, a
    // threshold of 5 is not met.
    case kSlowMotionHits: return std::max(round.slowMotionHits, profile.slowMotionHits) >= threshold;
    case kStagesReached: return CountPositive(profile.stageStates) >= threshold;
    case kLongKill: return profile.longestKillDistance >= threshold;
    case kSpeciesKills: return profile.GetCareerKills(achievement.animialType) >= threshold;
    case kObjectives: return CountPositive(profile.objectives) >= threshold;
    case kClaysInRound:
    case kMoreClaysInRound: return stageRunning && round.claysHit >= threshold;
    case kFirstSpareCounter: return profile.spareCounters[0] >= threshold;
    case kSecondSpareCounter: return profile.spareCounters[1] >= threshold;
    default: return false;
  }
  // clang-format on
}
