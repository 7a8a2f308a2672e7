/*
 * Lists the wares of one item type that fit one weapon, and fits the chosen one or clears the
 * slot. The type, the weapon and the way back are static, so callers set them before the menu is
 * opened and Init reads them. The remembered card is static too and outlives the menu, so the shop
 * can reopen at the same place.
 */
#include "game/menus/shop/accessory_select.h"

#include <algorithm>

#include "game/menus/shop/accessory_types.h"
#include "game/menus/shop/loadout.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr size_t kMaxCards = 100;
constexpr int kFirstArrowType = 1000;
constexpr int kLastArrowType = 1002;
constexpr int kFirstAmmoType = 8000;

bool IsArrowType(int type) { return type >= kFirstArrowType && type <= kLastArrowType; }

// Null for ammunition.
const AccessoryType* FindAccessoryType(int type) {
  const auto found = std::ranges::find(kAccessoryTypes, type, &AccessoryType::type);
  return found == kAccessoryTypes.end() ? nullptr : &*found;
}

// Types outside the accessory table are ammunition, and those outside the arrow range get the
// general title.
std::u16string_view TitleOf(int type) {
  if (const AccessoryType* const accessory = FindAccessoryType(type)) return accessory->title;
  return IsArrowType(type) ? u"ARROWS" : u"AMMO";
}

}  // namespace

void MENUACCESSORYSELECT::ReleaseShared() {
  itemType = parentItem = 0;
  returnToBow = false;
  returnCard = kNoCard;
}

int MENUACCESSORYSELECT::Init() {
  InitShop("Menu\\Kvt1MenuAccessorySelect.ini", kMaxCards);
  ListWares();
  ShowControl("BtnHelp", false);
  OpenShop(TitleOf(itemType), kItemCard, LastEquippedCard(), returnCard);
  return 0;
}

// A bow needs a sight and a rest, if any are made for it, and every weapon needs something to shoot.
bool MENUACCESSORYSELECT::MayBeEmpty() const {
  // A quiver may be left off, but arrow types 1000 to 1002 and types from 8000 up may not.
  if (itemType != kItemSight && itemType != kItemRest) return !IsArrowType(itemType) && itemType < kFirstAmmoType;
  // Only items made for this very weapon count here; those with parent 0, which fit any weapon, do
  // not, though ListWares offers them.
  return std::ranges::none_of(game->tables.items->Records(), [](const ItemInfo& item) {
    return item.type == itemType && item.parentId == parentItem;
  });
}

void MENUACCESSORYSELECT::ListWares() {
  if (MayBeEmpty()) {
    const AccessoryType* const accessory = FindAccessoryType(itemType);
    // This card carries no item, which Select takes as the wish to remove what is fitted.
    wares.push_back(
        {.card = "Menu\\ItemCards\\Kvt1PanelNoneDetail.dds", .panel = accessory ? accessory->nonePanel : ""});
  }
  for (const EquipInfo& equipment : game->tables.equipment->Records()) {
    const ItemInfo* const item = FindShopItem(*game->tables.items, equipment.guid);
    if (item && item->type == itemType && (item->parentId == parentItem || item->parentId == 0))
      AddWare(item->id, equipment.cardFile, equipment.panelFile);
  }
}

bool MENUACCESSORYSELECT::CanBuyMore(const ItemInfo& item) const {
  // Widened to 64 bits so that the sum cannot overflow. With a lot of 50 and a maximum of 100,
  // holding 40 gives 90 and allows the purchase.
  return int64_t{item.lot} + QuantityHeld(item) < item.max;
}

KVT1SHOPMENU::Badges MENUACCESSORYSELECT::BadgesOf(const ItemInfo& item, bool isCurrent) const {
  Badges shown = Super::BadgesOf(item, isCurrent);
  const Standing standing = StandingOf(item);
  shown.rank = standing == kLocked;
  // From two pieces on, the purchased badge goes.
  shown.purchased = shown.purchased && QuantityHeld(item) <= 1 && !(isCurrent && standing == kLocked);
  // The current card, if owned, shows the amount while more can be bought; the other cases need a
  // lot of at least 2 and one piece held.
  shown.amount = isCurrent && standing == kOwned ? CanBuyMore(item) : item.lot >= 2 && QuantityHeld(item) >= 1;
  return shown;
}

int MENUACCESSORYSELECT::OnClick(int id) {
  return id == C_BACK ? SwitchTo(LoadoutClassName(returnToBow), kLeaveBelow) : Super::OnClick(id);
}

int MENUACCESSORYSELECT::Select(const Ware& ware) {
  ware.item ? game->EquipItemForParent(ware.item->id, parentItem) : game->UnequipItems(itemType, parentItem);
  PlayReleaseSound();
  // Takes the same way out as the back button, so a choice also closes the shop.
  return OnClick(C_BACK);
}
