#pragma once

#include "game/menus/shop/purchase_menu.h"

// Shows an item with its prices, and buys it with the currency that the player picks. Scripts open it.
class MENUBUYITEM : public KVT1PURCHASEMENU {
  KVT1_MENU_CLASS(MENUBUYITEM, KVT1PURCHASEMENU, "MenuBuyItem");

 public:
  static void SetItem(int item) { nextOrder.item = item; }
  static void SetCardPicture(std::string_view file) { nextOrder.SetCardPicture(file); }
  static void SetReturnFlag(bool on = true) { nextOrder.returnFlag = on; }

  MENUBUYITEM() : KVT1PURCHASEMENU(nextOrder) {}
  int Init() override;

 private:
  static void ReleaseShared() { nextOrder = {}; }

  void Describe(const ItemInfo& item);
  void ShowChoices(bool zelcoins, bool glintcoins);
  void OnStarted() override;
  void OnBought() override;
  void OnTooPoor() override;

  static inline PurchaseOrder nextOrder;
};
