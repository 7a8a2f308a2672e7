#pragma once

#include "game/menus/game_menu_base.h"

// Welcomes a new profile. Any other passes on to the main menu unseen.
class KVT1MENUMESSAGEOFDAY : public KVT1MENUBASE {
  KVT1_MENU_CLASS(KVT1MENUMESSAGEOFDAY, KVT1MENUBASE, "MenuMessageOfDay");

 public:
  int Init() override;
  int Update(float dt) override;

 private:
  int OnClick(int id) override;
  // Enter stands for the one button.
  int OnInput(const SLINPUTEVENT& event) override;

  bool leaving = false;
};
