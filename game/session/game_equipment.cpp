// ENTKVT1GAME: which of the player's items are equipped.

#include <algorithm>

#include "engine/platform/log.h"
#include "game/session/kvt1_game.h"
#include "game/session/rules/round_rules.h"

namespace {

// Finds and changes the equipped items by walking the item table and asking the profile about each
// row's id. The table says what an item is, and the profile says whether it is equipped, so both
// are needed for an answer. Equipping clears the competing items of the same type first and then
// marks the new one.
constexpr int kAnyParent = -1;

template <class Test>
const ItemInfo* FirstItem(const ItemInfoTable& items, const Test& test) {
  const auto rows = items.Records();
  const auto found = std::find_if(rows.begin(), rows.end(), test);
  return found == rows.end() ? nullptr : &*found;
}

const ItemInfo* FirstEquipped(const ENTKVT1GAME& game, int type, int parentId) {
  return FirstItem(*game.tables.items, [&](const ItemInfo& item) {
    // A negative parent matches every parent here.
    return item.type == type && (parentId < 0 || item.parentId == parentId) && game.profile.IsItemEquipped(item.id);
  });
}

void Unequip(ENTKVT1GAME& game, int type, std::optional<int> parentId) {
  for (const ItemInfo& item : game.tables.items->Records()) {
    // Only an empty optional matches every parent; a parent of -1 is compared literally, unlike in
    // the lookup above.
    if (item.type != type || (parentId && item.parentId != *parentId)) continue;
    if (InventoryEntry* entry = game.profile.FindItem(item.id)) entry->flags &= ~InventoryEntry::kEquipped;
  }
}

void EquipAlone(ENTKVT1GAME& game, int id, std::optional<int> parentId) {
  // An id without a table row has no known type, so nothing is cleared before it is marked.
  if (const ItemInfo* item = FirstItem(*game.tables.items, [&](const ItemInfo& row) { return row.id == id; }))
    Unequip(game, item->type, parentId);
  game.profile.SetItemEquipped(id);
}

}  // namespace

const ItemInfo* ENTKVT1GAME::GetEquippedItem(int type, int parentId) const {
  const ItemInfo* equipped = FirstEquipped(*this, type, parentId);
  // With no parent given, the first row of the type stands in when none is equipped; with a parent
  // the answer may be null.
  if (equipped || parentId >= 0) return equipped;
  return FirstItem(*tables.items, [&](const ItemInfo& item) { return item.type == type; });
}

const EquipInfo* ENTKVT1GAME::GetEquippedItemData(int type, int parentId) const {
  const ItemInfo* item = GetEquippedItem(type, parentId);
  return item ? item->equipment : nullptr;
}

const WeaponInfo* ENTKVT1GAME::GetEquippedWeaponInfo(int type) const {
  const ItemInfo* item = FirstEquipped(*this, type, kAnyParent);
  return item ? item->weapon : nullptr;
}

const ItemInfo* ENTKVT1GAME::GetEquippedWeaponItem() const {
  const std::optional<int> type = WeaponTypeOfCategory(eventCategory);
  return FirstItem(*tables.items, [&](const ItemInfo& item) {
    // A category without a weapon type leaves the optional empty, which equals no item's type, so
    // the result is null.
    if (item.type != type) return false;
    SlLog(SLLOG_LOAD, "Checking %s\n", item.longName.c_str());
    return profile.IsItemEquipped(item.id);
  });
}

void ENTKVT1GAME::UnequipItems(int type, int parentId) { Unequip(*this, type, parentId); }

void ENTKVT1GAME::EquipItem(int item) { EquipAlone(*this, item, std::nullopt); }

void ENTKVT1GAME::EquipItemForParent(int item, int parentId) { EquipAlone(*this, item, parentId); }
