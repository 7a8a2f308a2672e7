/*
 * Loads what the shop sells from a column file and joins each item to its weapon or equipment by
 * id. Acquire fills the records through ReadItem, and both links stay null until LinkTables is
 * called with the other two tables loaded. FindById then leads from an id to the item and its
 * links.
 */
#include "game/session/tables/item_table.h"

#include "game/session/tables/table_cells.h"
#include "game/session/tables/table_loading.h"

namespace {

// The calls continue along one line, so their order is that of the columns. Text limits are one
// below the sizes in RegisterProperties.
void ReadItem(SLCSVFILE& line, ItemInfo& item) {
  ReadCells(line, item.type, TextCell{item.shortName, 31}, TextCell{item.longName, 63},
            TextCell{item.description, 255});
  ReadCells(line, item.manufacturer, item.lot, item.max, item.retailPrice, item.silverRank, item.silverPrice);
  ReadCells(line, item.goldRank, item.goldPrice, item.goldSalePrice, TextCell{item.saleDescription, 255});
  ReadCells(line, item.parentId, item.purchDependencyId);
}

constexpr ColumnForm<ItemInfo> kForm{&ItemInfo::id, -1, ReadItem, kItemCells};

// The first match wins. The result points into the table that was searched.
template <class Record>
const Record* WithGuid(std::span<const Record> records, int guid) {
  for (const Record& record : records)
    if (record.guid == guid) return &record;
  return nullptr;
}

}  // namespace

void ItemInfo::RegisterProperties(PropertyList<ItemInfo>& props) {
  props.Int("id", &ItemInfo::id, -1);
  props.Int("type", &ItemInfo::type);
  props.String("shortName", &ItemInfo::shortName, 32);
  props.String("longName", &ItemInfo::longName, 64);
  props.String("description", &ItemInfo::description, 256);
  props.Int("manufacturer", &ItemInfo::manufacturer, -1);
  props.Int("lot", &ItemInfo::lot, 1);
  props.Int("max", &ItemInfo::max, 1);
  props.Int("retailPrice", &ItemInfo::retailPrice, -1);
  props.Int("silverRank", &ItemInfo::silverRank, -1);
  props.Int("silverPrice", &ItemInfo::silverPrice, -1);
  props.Int("goldRank", &ItemInfo::goldRank, -1);
  props.Int("goldPrice", &ItemInfo::goldPrice, -1);
  props.Int("goldSalePrice", &ItemInfo::goldSalePrice, -1);
  props.String("saleDescription", &ItemInfo::saleDescription, 256);
  props.Int("parentId", &ItemInfo::parentId, -1);
  props.Int("purchDependencyId", &ItemInfo::purchDependencyId, -1);
}

TableRef<ItemInfoTable> ItemInfoTable::Acquire(std::string_view file, int capacity) {
  return AcquireColumns(file, capacity, kForm);
}

// Searches the whole vector and not Records(), because the free record lies behind those in use.
const ItemInfo* ItemInfoTable::FindById(int id) const { return FindOrFree(records, id, kForm); }

void ItemInfoTable::LinkTables(const WeaponInfoTable& weapons, const EquipInfoTable& equipment) {
  for (ItemInfo& item : std::span(records).first(Count())) {
    // Relies on rifle, shotgun and bow having consecutive numbers, 1 to 3.
    const bool isWeapon = item.type >= kItemRifle && item.type <= kItemBow;
    item.weapon = isWeapon ? WithGuid(weapons.Records(), item.id) : nullptr;
    // A weapon type without a weapon record is looked up here too. An item never has both links,
    // but may have neither.
    item.equipment = item.weapon ? nullptr : WithGuid(equipment.Records(), item.id);
  }
}
