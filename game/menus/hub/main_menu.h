/*
 * Declares the hub screen, a card menu with a set of discipline rows that it can show or hide.
 */
#pragma once

#include "game/menus/card_menu.h"

// The hub between rounds.
class MENUMAIN : public KVT1CARDMENU {
  KVT1_MENU_CLASS(MENUMAIN, KVT1CARDMENU, "MenuMain");

 public:
  int Init() override;

 private:
  int OnClick(int id) override;
  void OnCardChanged() override;
  void FillDisciplineRows();
  void ShowDisciplineRows(bool shown);
};
