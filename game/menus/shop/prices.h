#pragma once

#include "game/session/tables/item_table.h"

enum class Currency { kZelcoins, kGlintcoins };

inline int PriceOf(const ItemInfo& item, Currency currency) {
  return currency == Currency::kZelcoins ? item.goldPrice : item.silverPrice;
}

// No Glintcoins means that they cannot buy it, whereas no Zelcoins is a gift. The table's default price is -1.
inline bool IsSoldFor(const ItemInfo& item, Currency currency) {
  return PriceOf(item, currency) >= (currency == Currency::kZelcoins ? 0 : 1);
}

// Null, and not a free record, for an unknown id.
inline const ItemInfo* FindShopItem(const ItemInfoTable& items, int id) {
  const ItemInfo* const item = items.FindById(id);
  return item && id >= 0 && item->id == id ? item : nullptr;
}
