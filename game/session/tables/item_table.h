#pragma once

#include <string>

#include "game/session/tables/data_table.h"
#include "game/session/tables/equipment_table.h"
#include "game/session/tables/weapon_table.h"

// Types of item. That of ammunition is its weapon's ammoType.
constexpr int kItemRifle = 1;
constexpr int kItemShotgun = 2;
constexpr int kItemBow = 3;
constexpr int kItemSight = 4;
constexpr int kItemQuiver = 5;
constexpr int kItemRest = 6;
constexpr int kItemStabilizer = 7;
constexpr int kItemStage = 10;
constexpr int kItemRearSight = 12;

// Anything that the shop sells.
struct ItemInfo {
  static void RegisterProperties(PropertyList<ItemInfo>& props);

  int id = 0;
  int type = 0;
  std::string shortName;
  std::string longName;
  std::string description;
  int manufacturer = 0;
  int lot = 0;  // how many one purchase gives
  int max = 0;
  int retailPrice = 0;
  int silverRank = 0;   // the rank that unlocks it
  int silverPrice = 0;  // Glintcoins; 0 when they cannot buy it
  int goldRank = 0;
  int goldPrice = 0;  // Zelcoins
  int goldSalePrice = 0;
  std::string saleDescription;
  int parentId = 0;  // the weapon that it fits; 0 for any
  int purchDependencyId = 0;

  // Set by LinkTables.
  const WeaponInfo* weapon = nullptr;
  const EquipInfo* equipment = nullptr;
};

class ItemInfoTable : public DataTable<ItemInfoTable, ItemInfo> {
 public:
  static TableRef<ItemInfoTable> Acquire(std::string_view file = "ItemsData.dat", int capacity = 500);

  // An unknown id gives the first free record, whose id is -1, and null only when none is free.
  const ItemInfo* FindById(int id) const;
  // Both tables must stay loaded for as long as the links are used.
  void LinkTables(const WeaponInfoTable& weapons, const EquipInfoTable& equipment);
};
