#pragma once

#include "game/menus/shop/shop_menu.h"

// Sells and fits the accessories, or the ammunition, of one type.
class MENUACCESSORYSELECT : public KVT1SHOPMENU {
  KVT1_MENU_CLASS(MENUACCESSORYSELECT, KVT1SHOPMENU, "MenuAccessorySelect");

 public:
  static void SetItemType(int type) { itemType = type; }
  // The weapon that the items must fit, unless they fit any.
  static void SetParentItem(int item) { parentItem = item; }
  static void SetReturnToBow(bool toBow) { returnToBow = toBow; }

  int Init() override;

 private:
  static void ReleaseShared();

  bool MayBeEmpty() const;
  void ListWares();
  int OnClick(int id) override;
  Badges BadgesOf(const ItemInfo& item, bool isCurrent) const override;
  bool CanBuyMore(const ItemInfo& item) const override;
  int Select(const Ware& ware) override;
  void RememberCard() override { returnCard = CurrentCard(); }

  static inline int itemType = 0;
  static inline int parentItem = 0;
  static inline bool returnToBow = false;
  static inline int returnCard = kNoCard;
};
