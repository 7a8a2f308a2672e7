#pragma once

#include "game/menus/shop/shop_menu.h"

// The weapons that the chosen stage allows. The push argument is the id of one to open on and show as a special offer.
class MENUWEAPONSELECT : public KVT1SHOPMENU {
  KVT1_MENU_CLASS(MENUWEAPONSELECT, KVT1SHOPMENU, "MenuWeaponSelect");

 public:
  int Init() override;

 private:
  static void ReleaseShared() { returnCard = kNoCard; }

  int OnClick(int id) override;
  int Select(const Ware& ware) override;
  void RememberCard() override { returnCard = CurrentCard(); }

  static inline int returnCard = kNoCard;
};
