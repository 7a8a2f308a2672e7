#pragma once

#include <array>
#include <atomic>

// The kinds of request to the account service, each of which runs once at a time.
enum class WsKind {
  kLogin,
  kPlayerList,
  kBalances,
  kConversion,
  kPurchase,
  kHeartbeat,
  kAddCredits,
  kGetExperience,
  kAddExperience,
  kAddScore,
  kTopScore,  // top scores are counted, but never refused
  kTopScores,
  kLogout,
  kSeed,
  kGetInventory,
  kAddInventory,
  kUpdateInventory,
  kCount
};

// How many requests of each kind are under way, shared by all the workers.
class WsBusy {
 public:
  // False, and nothing taken, while one of its kind is under way.
  bool TryTake(WsKind kind) {
    int idle = 0;
    return NeverRefused(kind) ? (Count(kind)++, true) : Count(kind).compare_exchange_strong(idle, 1);
  }

  // Waits for the one under way to end.
  void Take(WsKind kind) {
    for (int seen = Count(kind).load(); !TryTake(kind); seen = Count(kind).load()) Count(kind).wait(seen);
  }

  void Release(WsKind kind) {
    --Count(kind);
    Count(kind).notify_all();
  }

  bool IsBusy(WsKind kind) const { return counts[static_cast<size_t>(kind)] != 0; }

 private:
  static constexpr bool NeverRefused(WsKind kind) { return kind == WsKind::kTopScore || kind == WsKind::kTopScores; }
  std::atomic<int>& Count(WsKind kind) { return counts[static_cast<size_t>(kind)]; }

  std::array<std::atomic<int>, static_cast<size_t>(WsKind::kCount)> counts{};
};
