#include <algorithm>

#include "engine/entity/game_event_codes.h"
#include "game/session/online/starter_items.h"
#include "game/session/online/ws_job.h"
#include "game/session/records/saturating.h"

namespace {

std::optional<InventoryEntry> ReadEntry(const HTTPQUERY& reply) {
  const auto rowId = reply.GetNumber(0);
  const auto item = reply.GetNumber(2);
  const auto quantity = reply.GetNumber(3);
  const auto value = reply.GetNumber(4);
  if (!rowId || !item || !quantity || !value) return std::nullopt;
  return InventoryEntry{.item = *item, .quantity = *quantity, .value = *value, .rowId = *rowId};
}

// All of them for a new player. A player who holds just the first few was cut off while receiving them, and is owed
// the rest.
std::span<const StarterItem> OwedStarterItems(std::span<const InventoryEntry> inventory) {
  const auto isHeld = [&](const StarterItem& starter) {
    return std::ranges::find(inventory, starter.item, &InventoryEntry::item) != inventory.end();
  };
  const std::span<const StarterItem> given(std::begin(kStarterItems), std::ranges::find_if_not(kStarterItems, isHeld));
  const auto wasGiven = [&](const InventoryEntry& entry) {
    return std::ranges::find(given, entry.item, &StarterItem::item) != given.end();
  };
  if (!std::ranges::all_of(inventory, wasGiven)) return {};
  return std::span(kStarterItems).subspan(given.size());
}

}  // namespace

std::optional<InventoryEntry> WsJob::FindEntry(int item) const {
  for (const InventoryEntry& entry : account.Get(&WsAccount::inventory))
    if (entry.item == item) return entry;
  return std::nullopt;
}

// Posts its failure.
std::optional<WsJob::Inventory> WsJob::FetchInventory() {
  Post(KVT1_INVENTORYSTARTED);
  HTTPQUERY reply = Ask("get_player_inventory.php?pid=%i", playerId);
  Inventory inventory;
  // How the service says that there are no items. Its refusal, -1, is no such word.
  if (reply.GetColumnCount() == 1 && reply.GetNumber(0) == 0) return inventory;
  do {
    const std::optional<InventoryEntry> entry = ReadEntry(reply);
    if (!entry) {
      Post(KVT1_INVENTORYFAILED);
      return std::nullopt;
    }
    inventory.push_back(*entry);
  } while (inventory.size() < kInventorySize && reply.NextRow());
  return inventory;
}

void WsJob::PublishInventory(const Inventory& inventory) {
  account.Set(&WsAccount::inventory, inventory);
  Post(KVT1_INVENTORYRECEIVED);
  Post(KVT1_INVENTORYLOADED);
}

bool WsJob::ReloadInventory() {
  const std::optional<Inventory> inventory = FetchInventory();
  if (inventory) PublishInventory(*inventory);
  return inventory.has_value();
}

void WsJob::WsGetPlayerInventory() {
  const std::optional<Inventory> inventory = FetchInventory();
  if (!inventory) return;
  const std::span<const StarterItem> owed = OwedStarterItems(*inventory);
  if (owed.empty()) return PublishInventory(*inventory);
  // The client holds what the service holds, nothing of an account signed in before, even if the seeding fails.
  account.Set(&WsAccount::inventory, *inventory);
  AsRequest(WsKind::kSeed, [&] { WsSeedPlayerInventory(owed); });
}

// Posts its failure.
bool WsJob::SendNewItem(int item, int quantity, bool equipped) {
  const HTTPQUERY reply = Ask("add_player_inventory.php?pid=%i&i=%i&q=%i&e=%i", playerId, item, quantity, equipped);
  const bool added = reply.GetNumber(0) > 0;
  if (!added) Post(KVT1_INVENTORYFAILED);
  return added;
}

void WsJob::WsSeedPlayerInventory(std::span<const StarterItem> items) {
  Post(KVT1_INVENTORYSTARTED);
  for (const StarterItem& starter : items)
    if (!SendNewItem(starter.item, starter.quantity, true)) return;
  ReloadInventory();
  Post(KVT1_INVENTORYSEEDED);
}

// A load under way may have been answered before this change; the reload waits for it, so that the newer copy is the
// one that stays.
void WsJob::ReloadAfterChange() {
  AfterOthers(WsKind::kGetInventory, [&] { ReloadInventory(); });
}

void WsJob::WsAddPlayerInventory(int item, int quantity) {
  Post(KVT1_INVENTORYSTARTED);
  if (SendNewItem(item, quantity, false)) ReloadAfterChange();
}

void WsJob::WsUpdatePlayerInventory(const InventoryEntry& entry, int quantity, int quantityBought) {
  Post(KVT1_INVENTORYSTARTED);
  const HTTPQUERY reply =
      Ask("update_player_inventory.php?id=%i&pid=%i&i=%i&q=%i&e=1", entry.rowId, playerId, entry.item, quantity);
  if (reply.GetNumber(0) != 1) return Post(KVT1_INVENTORYFAILED);
  // So that the next absolute quantity starts from this one, even if the reload fails.
  account.SetQuantity(entry.rowId, quantity);
  ReloadAfterChange();
  Post(KVT1_INVENTORYUPDATED, quantityBought);
}

// An update under way is waited for, so that the quantity is not lost.
void WsJob::SetItemQuantity(int item, int quantity) {
  AfterOthers(WsKind::kUpdateInventory, [&] {
    if (const std::optional<InventoryEntry> entry = FindEntry(item)) WsUpdatePlayerInventory(*entry, quantity, 0);
  });
}

// Counts as a purchase until its items are stored, so that a second one cannot take coins in the meantime.
void WsJob::WsBuyItem(bool addToExisting, int item, int quantity, int premium, int soft) {
  if (WsPurchase(premium, soft)) {
    // The quantity held is read once the round's own update, which may be under way, has stored what was used.
    std::optional<InventoryEntry> held;
    AfterOthers(WsKind::kUpdateInventory, [&] {
      held = addToExisting ? FindEntry(item) : std::nullopt;
      if (!held) return;
      int total = held->quantity;
      AddSaturating(total, quantity);
      WsUpdatePlayerInventory(*held, total, quantity);
    });
    if (!held) AfterOthers(WsKind::kAddInventory, [&] { WsAddPlayerInventory(item, quantity); });
  }
  Post(KVT1_PURCHASEDONE);
}
