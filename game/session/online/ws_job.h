#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/session/online/http_query.h"
#include "game/session/online/service_settings.h"
#include "game/session/online/ws_account.h"
#include "game/session/online/ws_busy.h"

struct StarterItem;

// One conversation with the account service, on any thread: the requests, what their replies mean, and the codes that
// tell the game.
class WsJob {
 public:
  // The job is for the account that is signed in now.
  WsJob(const ServiceSettings& settings, SharedAccount& account, WsBusy& busy);

  // Codes are held back until the next exchange or this call, so that the client can count a request as over before
  // the game hears its result and perhaps repeats it.
  void FlushCodes();

  // A step that counts as a request of its own kind: it is left out, and gives false, while one of that kind is under
  // way.
  template <class Step>
  bool AsRequest(WsKind kind, Step step) {
    if (!busy.TryTake(kind)) return false;
    step();
    busy.Release(kind);
    return true;
  }

  // The same, but the step waits for the one under way, so that what it stores is not lost.
  template <class Step>
  void AfterOthers(WsKind kind, Step step) {
    busy.Take(kind);
    step();
    busy.Release(kind);
  }

  void WsUserLogin(std::string_view name, std::string_view password);
  void WsUserLogout();
  void WsGetPlayerList();
  void WsHeartbeat();

  void WsGetPlayerBalances();
  void WsSyncBalancesAndExp();
  void WsConvertCurrency(int premium, int soft);
  bool WsPurchase(int premium, int soft);
  void WsAddPlayerCredits(int amount);
  void WsAddPlayerExp(int discipline, int amount);

  void WsAddPlayerScore(int discipline, int eventId, int score);
  void WsGetPlayerTopScore(int discipline, int eventId);
  void WsGetLeaderboard(int discipline, int eventId);

  void WsGetPlayerInventory();
  void WsBuyItem(bool addToExisting, int item, int quantity, int premium, int soft);
  void SetItemQuantity(int item, int quantity);

 private:
  struct Code {
    int code = 0;
    int value = 0;
  };
  using Inventory = std::vector<InventoryEntry>;

  void Post(int code, int value = 0) { codes.push_back({code, value}); }
  // The reply, at its first row.
  HTTPQUERY Ask(const HttpPath& path);
  [[gnu::format(printf, 2, 3)]] HTTPQUERY Ask(const char* format, ...);

  std::optional<int> AskBalance(const char* endpoint);
  void WsGetPlayerExp(int discipline);
  bool TakePremium(int amount);
  bool StoreSubtraction(const HTTPQUERY& reply, int WsAccount::*balance);
  std::optional<int> ReadAddition(const HTTPQUERY& reply, int failureCode);
  bool AddSoft(int amount);

  void WsGetTopNPlayerScores(int discipline, int eventId);

  std::optional<InventoryEntry> FindEntry(int item) const;
  std::optional<Inventory> FetchInventory();
  void PublishInventory(const Inventory& inventory);
  bool ReloadInventory();
  void ReloadAfterChange();
  void WsSeedPlayerInventory(std::span<const StarterItem> items);
  bool SendNewItem(int item, int quantity, bool equipped);
  void WsAddPlayerInventory(int item, int quantity);
  void WsUpdatePlayerInventory(const InventoryEntry& entry, int quantity, int quantityBought);

  const ServiceSettings& settings;
  SharedAccount& account;
  WsBusy& busy;
  int userId = -1;
  int playerId = -1;
  std::vector<Code> codes;
};
