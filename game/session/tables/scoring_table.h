#pragma once

#include "game/session/tables/data_table.h"

// The points for one grey level of a target's scoring map.
struct ScoringInfo {
  static void RegisterProperties(PropertyList<ScoringInfo>& props);

  int grayscale = 0;
  int score = 0;
};

class ScoringInfoTable : public DataTable<ScoringInfoTable, ScoringInfo> {
 public:
  static TableRef<ScoringInfoTable> Acquire(std::string_view file = "ScoringIBO.ini");

  // 0 for a grey level that has no record.
  int ScoreOf(int greyLevel) const;
};
