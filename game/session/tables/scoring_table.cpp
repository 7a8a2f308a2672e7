/*
 * Loads the points for each grey level from INI sections into one shared table, and finds a level
 * by a linear search in which the first matching record wins.
 */
#include "game/session/tables/scoring_table.h"

#include "game/session/tables/table_loading.h"

namespace {

constexpr IniForm kForm{"Scoring", "numScoring"};

}  // namespace

void ScoringInfo::RegisterProperties(PropertyList<ScoringInfo>& props) {
  props.Int("grayscale", &ScoringInfo::grayscale);
  props.Int("score", &ScoringInfo::score);
}

TableRef<ScoringInfoTable> ScoringInfoTable::Acquire(std::string_view file) { return AcquireSections(file, kForm); }

int ScoringInfoTable::ScoreOf(int greyLevel) const {
  for (const ScoringInfo& ring : Records())
    if (ring.grayscale == greyLevel) return ring.score;
  return 0;
}
