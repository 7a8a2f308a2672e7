#pragma once

#include "game/menus/game_menu_base.h"

// Comes before a stage that needs more ammunition than the player holds.
class MENUAMMOWARN : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUAMMOWARN, KVT1MENUBASE, "MenuAmmoWarn");

 public:
  static void SetReturnToBow(bool toBow) { returnToBow = toBow; }

  int Init() override;

 private:
  static void ReleaseShared() { returnToBow = false; }
  int OnClick(int id) override;

  static inline bool returnToBow = false;
};
