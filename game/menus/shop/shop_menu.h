#pragma once

#include <vector>

#include "game/menus/card_menu.h"
#include "game/menus/shop/prices.h"

// A card of a shop.
struct Ware {
  const ItemInfo* item = nullptr;  // null for the card that stands for nothing
  std::string_view card;
  std::string_view panel;
  int row = 0;  // in the screen's own table
};

// Where a shop's cards differ in size.
struct CardShape {
  float width = 0;
  float height = 0;
  float purchasedBadgeY = 0;
  std::string_view lockedBadge;
};

// What the stage, weapon and accessory screens share: items as cards with badges, in the order of the rank that unlocks
// them, and the controls that price and buy the current one.
class KVT1SHOPMENU : public KVT1CARDMENU {
  ENT_BASE_CLASS(KVT1SHOPMENU, KVT1CARDMENU);

 public:
  static constexpr int kBuyWithZelcoins = 1;
  static constexpr int kBuyWithGlintcoins = 2;
  static constexpr int kNoCard = -1;

  void Activate() override;
  int Update(float dt) override;

 protected:
  static constexpr CardShape kItemCard = {364, 153, 100, "Menu\\ItemCards\\Kvt1CardLocked.dds"};

  enum Standing { kLocked, kForSale, kOwned };

  // Which marks a card bears.
  struct Badges {
    bool shade = false;
    bool amount = false;
    bool purchased = false;
    bool locked = false;
    bool buyNow = false;
    bool rank = false;
  };

  // The first step of Init.
  void InitShop(std::string_view layout, size_t maxWares);
  // Lists it after all that need the same rank or a lower one. Nothing is listed without its row in the item table, or
  // beyond the limit.
  void AddWare(int itemId, std::string_view card, std::string_view panel, int row = 0);
  // The last step of Init. A return card replaces the first one, and is used up.
  void OpenShop(std::u16string_view title, const CardShape& shape, int firstCard, int& returnCard);

  int CardOfItem(int itemId) const;
  int LastEquippedCard() const;
  // Null when the shop is empty.
  const Ware* CurrentWare() const;
  Standing StandingOf(const ItemInfo& item) const;
  int QuantityHeld(const ItemInfo& item) const;

  // Works the buttons that buy and select.
  int OnClick(int id) override;
  void OnCardChanged() override { Refresh(); }
  int Buy(Currency currency);

  // The controls beside the stack. There is a current ware.
  virtual void ShowDetail(const Ware& ware);
  virtual Badges BadgesOf(const ItemInfo& item, bool isCurrent) const;
  virtual bool CanBuyMore(const ItemInfo& item) const { return false; }
  // Of a ware that the player may use. Answers like HandleInput.
  virtual int Select(const Ware& ware) = 0;
  // The next opening of this screen is to show the current card.
  virtual void RememberCard() = 0;

  std::vector<Ware> wares;
  int highlightedCard = kNoCard;  // a special offer

 private:
  struct BadgeControls {
    EntRef<CTL4BASE> shade, amountPlate, amount, purchased, locked, buyNow, rank;
  };

  BadgeControls CreateBadges(int index, const CardShape& shape);
  void Refresh();
  void ShowBadges(int index);
  void ShowPrice(const ItemInfo* item, Currency currency);
  bool IsOffered(const ItemInfo& item, Currency currency) const;
  bool CanSelect(const Ware* ware) const;

  std::vector<BadgeControls> badges;
  size_t capacity = 0;
};
