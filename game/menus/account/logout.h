#pragma once

#include "game/menus/game_menu_base.h"

// A short farewell on the way back to the sign-in.
class MENULOGOUT : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENULOGOUT, KVT1MENUBASE, "MenuLogout");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  float timer = 1.25f;  // seconds left
};
