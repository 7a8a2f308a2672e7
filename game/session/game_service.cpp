// ENTKVT1GAME: what the account service answers, and what follows from it.

#include "engine/entity/game_event_queue.h"
#include "game/player/player.h"
#include "game/player/weapons/weapon.h"
#include "game/session/kvt1_game.h"

namespace {

// Turns the account service's events into changes of the profile, the online state and the report
// status, and announces stored values with events of its own. The client holds the received
// values, and the handlers copy them into the profile before they push their event, so listeners
// find the new data there. Balances are also asked for repeatedly after a refresh has been
// scheduled, and ammunition changes are passed on to the player's weapon.
constexpr int kBalanceRefreshes = 5;
constexpr float kFirstRefreshDelay = 5;
constexpr float kRefreshPeriod = 30;

constexpr size_t kMaxPlayerNameLength = 15;

constexpr int kCheatZelcoins = 10000;
constexpr int kCheatGlintcoins = 50000;
constexpr int kCheatXp = 60000;

}  // namespace

// False for an event that is not the service's.
bool ENTKVT1GAME::HandleServiceEvent(int code, const GameEventData& data) {
  // clang-format off
  switch (code) {
    case KVT1_LOGINOK:
    case KVT1_HEARTBEATREPLY: online = true; break;
    case KVT1_HEARTBEATNOREPLY: online = false; break;
    case KVT1_PLAYERIDRECEIVED: playerId = client.PlayerId(); break;
    case KVT1_PLAYERNAMERECEIVED: StorePlayerName(); break;
    case KVT1_XPARCHERYRECEIVED: StoreXp(kDisciplineBow, kServiceArchery); break;
    case KVT1_XPRIFLERECEIVED: StoreXp(kDisciplineRifle, kServiceRifle); break;
    case KVT1_XPSHOTGUNRECEIVED: StoreXp(kDisciplineShotgun, kServiceShotgun); break;
    case KVT1_REFRESHBALANCES: client.RequestBalances(); break;
    case KVT1_BALANCESOK: StoreBalancesAndNotify(); break;
    case KVT1_PURCHASEDONE: StoreBalances(); break;
    case KVT1_INVENTORYRECEIVED: StoreInventory(); break;
    case KVT1_INVENTORYUPDATED: AddPurchasedItem(data.Integer()); break;
    case KVT1_INVENTORYSEEDED:
      profile.ResetForSync();
      profile.starterInventoryReceived = true;
      SaveProfile();
      break;
    case KVT1_ADDEXPERIENCEFAILED:
    case KVT1_ADDCREDITSFAILED:
    case KVT1_SERVERERROR: NoteReportFailed(code); break;
    case KVT1_SCOREFAILED:
      // Other score failures count as handled but leave the status alone.
      if (data.Integer() == kScoreNotStored) NoteReportFailed(code);
      break;
    case KVT1_UPDATEOK:
      // Only a pending report can become accepted, so a late success does not hide a failure.
      if (serverStatus == ServerStatus::kPending) serverStatus = ServerStatus::kAccepted;
      break;
    default: return false;
  }
  // clang-format on
  return true;
}

void ENTKVT1GAME::NoteReportFailed(int code) {
  serverStatus = ServerStatus::kFailed;
  serverErrorCode = code;
}

void ENTKVT1GAME::ScheduleBalanceRefresh() {
  // Scheduling again restarts the full count and the short first delay.
  balanceRefreshesLeft = kBalanceRefreshes;
  balanceRefreshTimer = kFirstRefreshDelay;
}

void ENTKVT1GAME::UpdateBalanceRefresh(float dt) {
  // A count of zero means that nothing is scheduled.
  if (balanceRefreshesLeft == 0) return;
  balanceRefreshTimer -= dt;
  if (balanceRefreshTimer > 0) return;
  client.RequestBalances();
  --balanceRefreshesLeft;
  // The requests fall at about 5, 35, 65, 95 and 125 on the clock that dt counts, and then stop.
  // The timer is set afresh, so an overshoot is not carried over.
  balanceRefreshTimer = kRefreshPeriod;
}

void ENTKVT1GAME::StoreBalances() {
  profile.zelcoins = client.PremiumBalance();
  profile.glintcoins = client.SoftBalance();
}

void ENTKVT1GAME::StoreBalancesAndNotify() {
  StoreBalances();
  GeQueuePush(KVT1_BALANCESCHANGED);
}

void ENTKVT1GAME::StorePlayerName() {
  // Names longer than 15 chars are cut, shorter ones kept whole.
  profile.name = client.PlayerName().substr(0, kMaxPlayerNameLength);
  GeQueuePush(KVT1_PLAYERNAMESTORED);
}

void ENTKVT1GAME::StoreXp(int discipline, int serviceDiscipline) {
  // The service numbers its disciplines separately, hence the two indexes. Its figure replaces the
  // local XP, so the ranks have to be worked out again before the event goes out.
  profile.xp[discipline] = client.Experience(serviceDiscipline);
  UpdateRanks();
  GeQueuePush(KVT1_XPSTORED);
}

void ENTKVT1GAME::StoreInventory() {
  profile.CopyInventory(client.Inventory());
  GeQueuePush(KVT1_INVENTORYLOADED);
}

void ENTKVT1GAME::AddPurchasedItem(int quantity) {
  LocalPlayerState().AddAmmo(quantity);
  HandAmmoToWeapon();
}

void ENTKVT1GAME::RefreshWeaponAmmo() {
  LocalPlayerState().UseAmmo();
  HandAmmoToWeapon();
}

void ENTKVT1GAME::HandAmmoToWeapon() {
  // The weapon holds a copy of the count, so each change of the round's ammunition must end here.
  if (player && player->weapon) player->weapon->ammoSupply = LocalPlayerState().ammo;
}

void ENTKVT1GAME::CheatRank10() {
  // The amounts are negated, so this debit adds to both balances.
  client.RequestDebit(-kCheatZelcoins, -kCheatGlintcoins);
  client.AddExperienceAllNow(kCheatXp);
  client.RequestBalancesAndExperience();
}
