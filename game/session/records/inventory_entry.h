#pragma once

#include <cstddef>

constexpr size_t kInventorySize = 1000;
constexpr int kNoItem = -1;

// One kind of item that the player holds.
struct InventoryEntry {
  static constexpr int kEquipped = 2;  // a bit of the flags

  bool operator==(const InventoryEntry&) const = default;

  int item = kNoItem;
  int quantity = 0;
  int value = 1000;  // the service's fifth column
  int flags = 0;
  int rowId = 0;  // on the service
};
