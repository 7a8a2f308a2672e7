#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/worker_thread.h"
#include "game/session/online/service_settings.h"
#include "game/session/online/ws_account.h"
#include "game/session/online/ws_busy.h"
#include "game/session/online/ws_job.h"

// The game's partner at the account service. A request runs on a worker and answers through the game-event ring with
// the KVT1_ codes of game_event_codes.h; once its code has arrived, the result can be read here. Requests are for the
// account that signed in, and `discipline` is the service's number.
//
// A request gives false when it was dropped, because all workers are busy or one of its kind is under way. No code
// comes then. Main thread only.
class WSCLIENT {
 public:
  explicit WSCLIENT(ServiceSettings settings = ServiceSettings::Load());
  ~WSCLIENT() { StopThreads(); }

  bool Login(std::string_view name, std::string_view password);
  // Stops the heartbeat first.
  bool Logout();
  void StartHeartbeat();
  // Waits for the heartbeat and for every request under way.
  void StopThreads();

  bool RequestPlayerList();
  bool RequestInventory();
  bool RequestBalances();
  bool RequestBalancesAndExperience();

  // Premium is Zelcoins, soft is Glintcoins.
  bool RequestConvert(int premiumTaken, int softGiven);
  bool RequestDebit(int premium, int soft);
  bool RequestPurchase(bool addToExisting, int item, int quantity, int premiumPrice, int softPrice);

  bool RequestAddCredits(int amount);
  bool RequestAddExperience(int discipline, int xp);
  bool RequestAddScore(int discipline, int eventId, int score);
  bool RequestTopScore(int discipline, int eventId);
  bool RequestLeaderboard(int discipline, int eventId);

  // A report of coins, experience or a score is under way. Its code follows a moment after this turns false.
  bool IsReporting() const {
    return busy.IsBusy(WsKind::kAddCredits) || busy.IsBusy(WsKind::kAddExperience) || busy.IsBusy(WsKind::kAddScore);
  }
  // These two return when the service has answered; their codes are posted as usual.
  void UpdateInventoryWait(int item, int quantity);
  void AddExperienceAllNow(int xp);

  // Results, as copies.
  const std::string& UserName() const { return userName; }
  int UserId() const { return account.Get(&WsAccount::userId); }
  int PlayerId() const { return account.Get(&WsAccount::playerId); }
  std::u16string PlayerName() const { return account.Get(&WsAccount::playerName); }
  int PremiumBalance() const { return account.Get(&WsAccount::premiumBalance); }
  int SoftBalance() const { return account.Get(&WsAccount::softBalance); }
  int Experience(int discipline) const;
  std::vector<InventoryEntry> Inventory() const { return account.Get(&WsAccount::inventory); }
  // The best first; unused places have no name.
  TopScores Leaderboard() const { return account.Get(&WsAccount::topScores); }
  LeaderboardEntry OwnTopScore() const { return account.Get(&WsAccount::ownTopScore); }

  void ClearLeaderboard();
  void ClearInventory();

 private:
  using Work = std::function<void(WsJob&)>;

  // Without a kind, the request's steps count as requests of their own kinds.
  bool Start(std::optional<WsKind> kind, Work work);
  void RunNow(const Work& work);
  void WsHeartbeatStep(SLTHREAD& thread);

  const ServiceSettings settings;
  std::string userName;
  SharedAccount account;
  WsBusy busy;
  int heartbeatTicks = 0;
  SLTHREAD heartbeat;
  // What each worker runs, held here so that the worker's own function is small enough to need no memory. It is
  // written only while its worker is free, and outlives the workers.
  struct Task {
    std::optional<WsKind> kind;
    Work work;
    std::optional<WsJob> job;
  };
  std::array<Task, 10> tasks;
  std::array<SLTHREAD, 10> workers;
};
