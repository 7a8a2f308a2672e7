#pragma once

#include "game/menus/game_menu_base.h"

// Stands on the screen while the world behind the menus is built, and then opens the sign-in.
class MENULOADING : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENULOADING, KVT1MENUBASE, "MenuLoading");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  void BuildWorld();

  float timer = 1;  // seconds until the work begins
  bool worldBuilt = false;
};
