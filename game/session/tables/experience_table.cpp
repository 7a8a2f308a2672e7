/*
 * Turns experience points into ranks, separately for rifle, shotgun and bow. All queries compare
 * against Threshold, which picks the column of the discipline. RankOf searches from the top rank
 * down and NextRankXp from the bottom up, so they agree only while the thresholds rise from record
 * to record.
 */
#include "game/session/tables/experience_table.h"

#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kForm{"XP", "numXp", kTableKey};

}  // namespace

void ExperienceInfo::RegisterProperties(PropertyList<ExperienceInfo>& props) {
  props.Int("id", &ExperienceInfo::id);
  props.Int("xpRifle", &ExperienceInfo::xpRifle);
  props.Int("xpShotgun", &ExperienceInfo::xpShotgun);
  props.Int("xpBow", &ExperienceInfo::xpBow);
  props.WideString("name", &ExperienceInfo::name, 64).Localized();
  props.WideString("description", &ExperienceInfo::description, 128).Localized();
  props.Float("rifleWobbleMagMin", &ExperienceInfo::rifleWobbleMagMin);
  props.Float("rifleWobbleMagMax", &ExperienceInfo::rifleWobbleMagMax);
  props.Float("rifleWobblePeriod", &ExperienceInfo::rifleWobblePeriod);
  props.Float("rifleWobbleRampTime", &ExperienceInfo::rifleWobbleRampTime);
  props.Float("bowWobbleMagMin", &ExperienceInfo::bowWobbleMagMin);
  props.Float("bowWobbleMagMax", &ExperienceInfo::bowWobbleMagMax);
  props.Float("bowWobblePeriod", &ExperienceInfo::bowWobblePeriod);
  props.Float("bowWobbleRampTime", &ExperienceInfo::bowWobbleRampTime);
}

int ExperienceInfo::Threshold(int discipline) const {
  // The order must follow the kDiscipline constants, which serve as indices.
  const std::array thresholds{xpRifle, xpShotgun, xpBow};
  return IsIndexOf(discipline, thresholds) ? thresholds[discipline] : 0;
}

TableRef<ExperienceInfoTable> ExperienceInfoTable::Acquire(std::string_view file) {
  return AcquireSections(file, kForm);
}

// With thresholds 0, 100 and 300, an xp of 150 fails rank 3 and gives rank 2. An empty table gives
// none.
std::optional<int> ExperienceInfoTable::RankOf(int discipline, int xp) const {
  for (int rank = Count(); rank > 0; --rank)
    if (GetAt(rank - 1)->Threshold(discipline) <= xp) return rank;
  return std::nullopt;
}

int ExperienceInfoTable::RankXp(int discipline, int xp) const {
  const std::optional<int> rank = RankOf(discipline, xp);
  return rank ? GetAt(*rank - 1)->Threshold(discipline) : 0;
}

// Strictly greater, so reaching a threshold moves on to the next: with 0, 100 and 300, an xp of
// 100 gives 300, and 300 gives 0.
int ExperienceInfoTable::NextRankXp(int discipline, int xp) const {
  for (const ExperienceInfo& rank : Records())
    if (rank.Threshold(discipline) > xp) return rank.Threshold(discipline);
  return 0;
}
