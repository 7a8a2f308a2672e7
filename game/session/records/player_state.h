#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/entity/ent_ref.h"
#include "game/session/tables/species.h"

// What starts from nothing in each round.
struct RoundCounters {
  int score = 0;
  int glintcoins = 0;
  int shotsFired = 0;
  int hits = 0;
  int illegalHits = 0;  // on females
  int illegalKills = 0;
  std::string lastCollapsedName;
  float floatTally = 0;
  int jumpHits = 0;
  int xp = 0;
  int pendingXp = 0;  // not yet reported to the service
  int claysHit = 0;
  int specialClaysHit = 0;
  float longestKillDistance = 0;  // metres
  int bestHitRun = 0;             // on one animal
  int bestClayRun = 0;
  int rareHits = 0;
  int slowMotionHits = 0;
  int streak = 0;
  int bestStreak = 0;
  int secondBirdTally = 0;
  int extraHits = 0;
  int hitCount = 0;  // entries of the hit list in use
  std::array<int, AID_MAX> speciesCounts{};
  std::array<int, AID_MAX> speciesBests{};
  std::array<int, 500> objectives{};
  std::array<EntRef<ENTBASE>, 4> projectiles;  // in flight
};

// One player's round. An index out of range reads as 0 and writes nothing.
struct PLAYERSTATE : RoundCounters {
  struct Hit {
    std::string name;
    float distance = 0;
    int points = 0;
    int glintcoins = 0;
    int xp = 0;
  };

  // For the screens after a round.
  struct RoundSummary {
    int stations = 0;
    int claysLaunched = 0;
    int hitsListed = 0;
    int xp = 0;
    int glintcoins = 0;
    int score = 0;
    int extraHits = 0;
  };

  // Clears the round's counters alone.
  void Reset() { static_cast<RoundCounters&>(*this) = {}; }

  void UseAmmo();
  void AddAmmo(int rounds);
  void AddScore(int points);
  void AddExtraHits(int count);
  void AddXp(int amount);
  void AddPendingXp(int amount);
  void AddGlintcoins(int amount);
  void CountSpecies(int species);
  void RecordSpeciesBest(int species, int value);
  void CompleteObjective(int index);
  // A full list takes no more.
  void AddHit(std::string_view name, float distance, int points, int coins, int hitXp);

  // What the round adds to one of the profile's career counters: the species counts, then the species bests, then the
  // objective flags.
  int CareerCounter(int index) const;

  // Adds the round to the summary and empties the hit list.
  void AccumulateTotals();
  void ClearRoundSummary() { summary = {}; }

  bool active = false;
  int ammo = 0;
  std::array<Hit, 100> hitList;
  RoundSummary summary;
};

// The script library "PlayerState". It takes the records that scripts were given with ScriptCall::ReturnPart.
void LbRegisterPlayerStateLib();
