/*
 * Declares the card menu that shows the sports and acts on the one chosen.
 */
#pragma once

#include "game/menus/card_menu.h"

// The choice of the sport.
class MENUEVENTS : public KVT1CARDMENU {
  KVT1_MENU_CLASS(MENUEVENTS, KVT1CARDMENU, "MenuEvents");

 public:
  int Init() override;

 private:
  int OnClick(int id) override;
  void OnCardChanged() override;
  int ChooseSport(int card);
};
