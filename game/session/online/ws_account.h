#pragma once

#include <array>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "game/session/records/inventory_entry.h"

// The service's numbers for the disciplines.
constexpr int kServiceArchery = 1;
constexpr int kServiceRifle = 2;
constexpr int kServiceShotgun = 3;

constexpr bool IsServiceDiscipline(int discipline) {
  return discipline >= kServiceArchery && discipline <= kServiceShotgun;
}

// The integer that comes with KVT1_SCOREFAILED when a report has failed, and not a query.
constexpr int kScoreNotStored = 1;

struct LeaderboardEntry {
  std::array<int, 3> numbers{};  // as received; the local server sends the place, the player and the event
  int score = 0;
  std::u16string text;  // as received
  std::u16string name;
};
using TopScores = std::array<LeaderboardEntry, 10>;

// The service's last answers.
struct WsAccount {
  int userId = -1;
  int playerId = -1;
  std::u16string playerName;
  int premiumBalance = 0;
  int softBalance = 0;
  std::array<int, 3> experience{};  // from kServiceArchery on
  TopScores topScores;
  LeaderboardEntry ownTopScore;
  std::vector<InventoryEntry> inventory;  // without empty entries
};

// The account as the workers and the main thread share it.
class SharedAccount {
 public:
  template <class T>
  T Get(T WsAccount::*field) const {
    const std::lock_guard lock(mutex);
    return account.*field;
  }

  template <class T>
  void Set(T WsAccount::*field, std::type_identity_t<T> value) {
    const std::lock_guard lock(mutex);
    account.*field = std::move(value);
  }

  // Of the entry with that row on the service.
  void SetQuantity(int rowId, int quantity) {
    const std::lock_guard lock(mutex);
    for (InventoryEntry& entry : account.inventory)
      if (entry.rowId == rowId) entry.quantity = quantity;
  }

  void SetExperience(int discipline, int xp) {
    const std::lock_guard lock(mutex);
    account.experience[discipline - kServiceArchery] = xp;
  }

 private:
  mutable std::mutex mutex;
  WsAccount account;
};
