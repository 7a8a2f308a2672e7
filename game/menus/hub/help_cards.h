/*
 * Declares the help screen and the card position it remembers between visits.
 */
#pragma once

#include "game/menus/card_menu.h"

// The game explained, one subject to a card.
class MENUHELP : public KVT1CARDMENU {
  KVT1_MENU_CLASS(MENUHELP, KVT1CARDMENU, "MenuHelp");

 public:
  int Init() override;
  int OnInput(const SLINPUTEVENT& event) override;

 private:
  // After the class is unloaded, help starts at the first card again.
  static void ReleaseShared() { lastCard = 0; }
  int OnClick(int id) override;
  void OnCardChanged() override;
  void OnCardChosen() override {}

  // Static, so it outlives the screen and help reopens at the card last seen.
  static inline int lastCard = 0;
};
