#pragma once

#include <array>
#include <string>

#include "game/session/tables/data_table.h"

// The bits of an event category.
constexpr int kCategoryArchery = 1;
constexpr int kCategorySkeet = 2;
constexpr int kCategoryTrap = 4;
constexpr int kCategoryRifle = 8;

// One scored round that the player can choose.
struct StageInfo {
  static void RegisterProperties(PropertyList<StageInfo>& props);

  std::u16string description;
  int id = 0;
  int guid = 0;  // the id of its shop item, and of its event on the service
  std::u16string name;
  std::u16string style;
  std::string previewFile;
  std::string scriptFile;
  bool complete = false;  // false for a stage that cannot be played yet
  bool debug = false;
  int gold = 0;
  int silver = 0;
  int bronze = 0;
  std::string hintTexFile;
  int mapIconX = 0;
  int mapIconY = 0;
  std::array<int, 4> next{};  // stage ids; -1 for none
  int numOreDeposits = 0;
  int continent = 0;
  float globePitch = 0;
  float globeYaw = 0;
  int objective1Id = 0;
  int objective2Id = 0;
  int objective3Id = 0;
  int objective4Id = 0;
  int objective5Id = 0;
  int numPaths = 0;
  int weaponCategory = 0;  // bits that a weapon's useCategory must meet
  int eventCategory = 0;
  int minAmmo = 0;
};

class StageInfoTable : public DataTable<StageInfoTable, StageInfo> {
 public:
  static TableRef<StageInfoTable> Acquire(std::string_view file = "StageData.dat");
  // Reads the loaded table again, in place, so that its texts follow the language.
  static void Reload(std::string_view file = "StageData.dat");

  // -1 for what is no record of this table.
  int IndexOf(const StageInfo* stage) const;
};
