#pragma once

#include <array>
#include <string>

#include "game/session/tables/data_table.h"

// Something to earn once in a career.
struct AchievementInfo {
  static void RegisterProperties(PropertyList<AchievementInfo>& props);

  int id = 0;
  std::u16string name;
  std::u16string description;
  bool endOfRound = false;
  int type = 0;
  std::array<int, 100> levels{};  // stage indices, ended by -1
  int threshold = 0;
  int xboxId = 0;
  int ps3Id = 0;
  int animialType = 0;  // a species; the data files spell it this way
};

class AchievementInfoTable : public DataTable<AchievementInfoTable, AchievementInfo> {
 public:
  static TableRef<AchievementInfoTable> Acquire(std::string_view file = "AchievementData.ini");
  // Reads the loaded table again, in place, so that its texts follow the language.
  static void Reload(std::string_view file = "AchievementData.ini");
};
