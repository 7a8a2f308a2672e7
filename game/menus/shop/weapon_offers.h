#pragma once

#include "game/menus/game_menu_base.h"

// Advertises one weapon for the chosen sport. Scripts open it.
class MENUWEAPONOFFERS : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUWEAPONOFFERS, KVT1MENUBASE, "MenuWeaponOffers");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  int OnClick(int id) override;
};
