#pragma once

#include <optional>
#include <string>

#include "game/session/tables/data_table.h"

// The game's numbers for the disciplines. The service has others.
constexpr int kNoDiscipline = -1;
constexpr int kDisciplineRifle = 0;
constexpr int kDisciplineShotgun = 1;
constexpr int kDisciplineBow = 2;
constexpr int kDisciplineCount = 3;

// Record n describes rank n + 1.
struct ExperienceInfo {
  // The experience that the rank takes; 0 for no discipline.
  int Threshold(int discipline) const;

  static void RegisterProperties(PropertyList<ExperienceInfo>& props);

  int id = 0;
  int xpRifle = 0;
  int xpShotgun = 0;
  int xpBow = 0;
  std::u16string name;
  std::u16string description;
  float rifleWobbleMagMin = 0;
  float rifleWobbleMagMax = 0;
  float rifleWobblePeriod = 0;
  float rifleWobbleRampTime = 0;
  float bowWobbleMagMin = 0;
  float bowWobbleMagMax = 0;
  float bowWobblePeriod = 0;
  float bowWobbleRampTime = 0;
};

class ExperienceInfoTable : public DataTable<ExperienceInfoTable, ExperienceInfo> {
 public:
  static TableRef<ExperienceInfoTable> Acquire(std::string_view file = "ExperienceData.dat");

  // None for experience below every threshold.
  std::optional<int> RankOf(int discipline, int xp) const;
  // The threshold of the rank held, and of the next one; 0 where there is none.
  int RankXp(int discipline, int xp) const;
  int NextRankXp(int discipline, int xp) const;
};
