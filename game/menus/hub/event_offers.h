#pragma once

#include "game/menus/game_menu_base.h"

// The special offer of the chosen sport. Without one, it gives way to the stage selection unseen.
class MENUEVENTOFFERS : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUEVENTOFFERS, KVT1MENUBASE, "MenuEventOffers");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  int OnClick(int id) override;

  int slot = 0;
};
