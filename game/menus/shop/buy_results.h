/*
 * Collects an order in static storage through setters that can run before the screen exists, and
 * hands it by reference to the purchase base class, which sends the request. The outcome comes
 * back through the hooks, which turn it into a page.
 */
#pragma once

#include "game/menus/shop/purchase_menu.h"

// Buys one item as soon as it opens, and shows how that went.
class MENUBUYRESULTS : public KVT1PURCHASEMENU {
  KVT1_MENU_CLASS(MENUBUYRESULTS, KVT1PURCHASEMENU, "MenuBuyResults");

 public:
  static void SetItem(int item) { nextOrder.item = item; }
  static void SetCardPicture(std::string_view file) { nextOrder.SetCardPicture(file); }
  static void SetPayWithZelcoins() { nextOrder.currency = Currency::kZelcoins; }
  static void SetPayWithGlintcoins() { nextOrder.currency = Currency::kGlintcoins; }
  static void SetReturnFlag(bool on = true) { nextOrder.returnFlag = on; }

  MENUBUYRESULTS() : KVT1PURCHASEMENU(nextOrder) {}
  int Init() override;
  int Start() override;

 private:
  enum Page { kStart, kNeedZelcoins, kNeedGlintcoins, kSuccess };

  // A fresh order resets item, picture, currency and flag at once, so the next one starts from
  // item 0 paid in Zelcoins.
  static void ReleaseShared() { nextOrder = {}; }

  void ShowPage(Page page);
  int OnClick(int id) override;
  void OnStarted() override { ShowPage(kStart); }
  void OnBought() override { ShowPage(kSuccess); }
  void OnTooPoor() override;

  static inline PurchaseOrder nextOrder;
};
