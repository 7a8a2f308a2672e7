#pragma once

#include "game/menus/card_menu.h"
#include "game/menus/shop/prices.h"

// The pause menu: resume, buy ammunition, options, or leave the event.
class MENUINGAME : public KVT1CARDMENU {
  KVT1_MENU_CLASS(MENUINGAME, KVT1CARDMENU, "MenuInGame");

 public:
  int Init() override;

 private:
  static void ReleaseShared();
  int OnClick(int id) override;
  void OnCardChanged() override;

  void FindAmmunition();
  void AddOwnedAmount();
  bool CanBuyWith(Currency currency) const { return ammunition && IsSoldFor(*ammunition, currency); }
  int Buy(Currency currency);
  int ResumeStage();
  int AskToLeave();

  static inline int lastCard = 0;
  const ItemInfo* ammunition = nullptr;  // null, or an item with equipment
};

// Asks whether to leave the event. The round so far still counts.
class MENUCONFIRMEXITEVENT : public KVT1MENUBASE {
  KVT1_MENU_CLASS(MENUCONFIRMEXITEVENT, KVT1MENUBASE, "MenuConfirmExitEvent");

 public:
  int Init() override;
  int HandleInput(const SLINPUTEVENT& event) override { return active ? Super::HandleInput(event) : kInputConsumed; }
  int OnInput(const SLINPUTEVENT& event) override;

 private:
  int OnClick(int id) override;
  int LeaveEvent();
};
