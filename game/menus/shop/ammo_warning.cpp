/*
 * Lets the player start the stage anyway or return to the loadout screen, which SetReturnToBow
 * must have chosen before the click.
 */
#include "game/menus/shop/ammo_warning.h"

#include "game/menus/shop/loadout.h"

namespace {

enum Button { kStartAnyway, kBackToShop };

}  // namespace

int MENUAMMOWARN::Init() {
  layoutFiles = {"Menu\\Kvt1MenuAmmoWarn.ini"};
  Super::Init();
  ShowCursor();
  PlayMenuSong();
  return 0;
}

int MENUAMMOWARN::OnClick(int id) {
  if (id == kStartAnyway) return SwitchTo("MenuLoadScript");
  return id == kBackToShop ? SwitchTo(LoadoutClassName(returnToBow)) : Super::OnClick(id);
}
