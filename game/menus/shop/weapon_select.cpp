/*
 * Offers the weapons that fit game->selectedStage and equips the chosen one before the loadout
 * menu opens. The stage must be selected first: without one the mask is 0 and no weapon is listed.
 */
#include "game/menus/shop/weapon_select.h"

#include "game/menus/shop/accessory_select.h"
#include "game/menus/shop/loadout.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr size_t kMaxWeapons = 100;

}  // namespace

int MENUWEAPONSELECT::Init() {
  InitShop("Menu\\Kvt1MenuWeaponSelect.ini", kMaxWeapons);
  helpTopic = kHelpWeapons;
  const int allowed = game->selectedStage ? game->selectedStage->weaponCategory : 0;
  // Categories are bit masks. A weapon with 6 is listed where the stage allows 4, since 6 & 4 is
  // 4, but not where it allows 1. The test above zero keeps out negative values, whose set bits
  // could match too.
  for (const WeaponInfo& weapon : game->tables.weapons->Records())
    if (weapon.useCategory > 0 && (weapon.useCategory & allowed))
      AddWare(weapon.guid, weapon.thumbFile, weapon.panelFile);
  highlightedCard = CardOfItem(MenuArgument());
  OpenShop(u"PRO SHOP", kItemCard, highlightedCard != kNoCard ? highlightedCard : LastEquippedCard(), returnCard);
  return 0;
}

int MENUWEAPONSELECT::OnClick(int id) {
  if (id == C_BACK) return SwitchTo("MenuStageSelect");
  if (id == C_CONVERT) RememberCard();
  return Super::OnClick(id);
}

int MENUWEAPONSELECT::Select(const Ware& ware) {
  const int weapon = ware.item->id;
  const bool isBow = game->eventCategory == kCategoryArchery;
  PlayReleaseSound();
  MENUACCESSORYSELECT::SetParentItem(weapon);
  game->EquipItem(weapon);
  // Bows and guns have separate loadout menus. The same isBow picks the setter here and the class
  // name below, so that the menu that opens is the one that was given the weapon.
  isBow ? MENULOADOUT::SetWeaponItem(weapon) : MENULOADOUTGUN::SetWeaponItem(weapon);
  return SwitchTo(LoadoutClassName(isBow));
}
