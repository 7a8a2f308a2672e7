/*
 * Keeps one player's counts during a round, adding through AddSaturating and checking an index
 * before it is used. AccumulateTotals folds the round into the summary and has to run before
 * Reset, which clears the counters it reads but leaves summary and ammo alone.
 */
#include "game/session/records/player_state.h"

#include <algorithm>

#include "engine/entity/script/script_library.h"
#include "engine/platform/convert.h"
#include "game/session/records/saturating.h"

namespace {

constexpr size_t kMaxHitNameLength = 255;

}  // namespace

// Raising the count to at least 1 first keeps the result from going below zero: 5 gives 4, 0 gives
// 0.
void PLAYERSTATE::UseAmmo() { ammo = std::max(ammo, 1) - 1; }
void PLAYERSTATE::AddAmmo(int rounds) { AddSaturating(ammo, rounds); }
void PLAYERSTATE::AddScore(int points) { AddSaturating(score, points); }
void PLAYERSTATE::AddExtraHits(int count) { AddSaturating(extraHits, count); }
void PLAYERSTATE::AddXp(int amount) { AddSaturating(xp, amount); }
void PLAYERSTATE::AddPendingXp(int amount) { AddSaturating(pendingXp, amount); }
void PLAYERSTATE::AddGlintcoins(int amount) { AddSaturating(glintcoins, amount); }

void PLAYERSTATE::CountSpecies(int species) {
  if (IsIndexOf(species, speciesCounts)) ++speciesCounts[species];
}

void PLAYERSTATE::RecordSpeciesBest(int species, int value) {
  if (IsIndexOf(species, speciesBests)) speciesBests[species] = std::max(speciesBests[species], value);
}

void PLAYERSTATE::CompleteObjective(int index) {
  if (IsIndexOf(index, objectives)) objectives[index] = 1;
}

void PLAYERSTATE::AddHit(std::string_view name, float distance, int points, int coins, int hitXp) {
  // With 100 hits listed, hitCount is no longer an index of the list, so neither it nor hitsListed
  // grows.
  if (!IsIndexOf(hitCount, hitList)) return;
  hitList[hitCount++] = {std::string(name.substr(0, kMaxHitNameLength)), distance, points, coins, hitXp};
  ++summary.hitsListed;
}

int PLAYERSTATE::CareerCounter(int index) const {
  if (index < 0) return 0;
  // The index is reduced by the size of each block passed, so AID_MAX + 3 skips speciesCounts and
  // reads speciesBests[3].
  for (const std::span<const int> block : {std::span<const int>(speciesCounts), {speciesBests}, {objectives}}) {
    if (IsIndexOf(index, block)) return block[index];
    index -= static_cast<int>(block.size());
  }
  return 0;
}

void PLAYERSTATE::AccumulateTotals() {
  AddSaturating(summary.xp, xp);
  AddSaturating(summary.glintcoins, glintcoins);
  AddSaturating(summary.score, score);
  AddSaturating(summary.extraHits, extraHits);
  // The old entries stay in the array and are overwritten by later hits. The counters added above
  // are not cleared, so a second call would add them again.
  hitCount = 0;
}

void LbRegisterPlayerStateLib() {
  LbRegisterLibrary("PlayerState",
                    {
                        {"SetShotsFired", [](PLAYERSTATE& player, int shots) { player.shotsFired = shots; }},
                        {"GetShotsFired", [](PLAYERSTATE& player) { return player.shotsFired; }},
                    });
}
