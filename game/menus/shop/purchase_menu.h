#pragma once

#include <optional>

#include "game/menus/game_menu_base.h"
#include "game/menus/shop/prices.h"

// What the opening screen asks a purchase screen to buy.
struct PurchaseOrder {
  void SetCardPicture(std::string_view file) { cardPicture = file.substr(0, CTL4BASE::kMaxFileNameLength); }

  int item = 0;
  std::string cardPicture;
  Currency currency = Currency::kZelcoins;
  bool returnFlag = false;  // off when the screen lies on a stage's display, which a network failure closes too
};

// What the two purchase screens share: the request, its outcomes, and the buttons that buy and leave.
class KVT1PURCHASEMENU : public KVT1MENUBASE {
  ENT_BASE_CLASS(KVT1PURCHASEMENU, KVT1MENUBASE);

 public:
  int Init() override;
  int Update(float dt) override;
  int GameEvent(int code, const GameEventData& data) override;

  // False, and nothing happens, while one is under way, and when the item is not sold for the order's currency.
  bool StartPurchase();

 protected:
  enum Button { kPayZelcoins = 1, kCancel, kGetZelcoins, kOk, kPayGlintcoins, kShare, kConvert };

  explicit KVT1PURCHASEMENU(PurchaseOrder& order) : order(order) {}

  // Null when the table has none.
  const ItemInfo* Item() const;
  int OnClick(int id) override;
  // To the screen of that class, if there is one.
  int Leave(std::string_view className);

  virtual void OnStarted() = 0;
  virtual void OnBought() = 0;
  virtual void OnTooPoor() = 0;

  PurchaseOrder& order;  // the class's own

 private:
  void Complete();
  void Fail(int code);
  int ShowNetworkError();

  ResRef<DS2SAMPLE> successSound, failureSound;
  bool pending = false;
  std::optional<int> failure;  // the service's code, until the next Update
};
