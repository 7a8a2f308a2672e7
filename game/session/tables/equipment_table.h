#pragma once

#include <string>

#include "game/session/tables/data_table.h"

// How an accessory or a kind of ammunition looks and shoots. Its item has the same id.
struct EquipInfo {
  static void RegisterProperties(PropertyList<EquipInfo>& props);

  int guid = 0;
  // What ammunition adds to the weapon's own values, as fractions of them.
  float slopFactor = 0;
  float damageFactor = 0;
  float speedFactor = 0;
  std::string modelFile;
  std::string panelFile;  // the shop's large picture
  std::string cardFile;   // for cards and thumbnails
  std::string iconFile;
};

class EquipInfoTable : public DataTable<EquipInfoTable, EquipInfo> {
 public:
  static TableRef<EquipInfoTable> Acquire(std::string_view file = "EquipmentData.dat", int capacity = 1000);
};
