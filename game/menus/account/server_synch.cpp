/*
 * Loads the player's data in a chain of requests in which one answer sets off the next. Init asks
 * for the player list, and GameEvent then passes each code to ShowStep for the status line and to
 * TakeNextStep for the next request. Neither leaves the menu: they set the state, and Update acts
 * on it, going on after a success or back to the sign-in once a failure has been shown for its
 * time.
 */
#include "game/menus/account/server_synch.h"

#include <utility>

#include "engine/entity/game_event_codes.h"
#include "engine/platform/frame_clock.h"
#include "game/session/kvt1_game.h"

namespace {

struct Step {
  int code = 0;
  std::u16string_view status;
  bool failure = false;
};

// A row with true ends the synchronization as failed; the others only change the text. A code
// without a row leaves both as they are.
constexpr Step kSteps[] = {
    {KVT1_SYNCHITEMS, u"Synchronizing items..."},
    {KVT1_PLAYERLISTSTARTED, u"Updating player profile..."},
    {KVT1_PLAYERIDRECEIVED, u"Updating bank and experience..."},
    {KVT1_BALANCESOK, u"Getting inventory..."},
    {KVT1_INVENTORYSTARTED, u"Updating data..."},
    {KVT1_INVENTORYLOADED, u"Success!"},
    {KVT1_PLAYERLISTFAILED, u"Communications error! Exiting.", true},
    {KVT1_NOPLAYER, u"Invalid player ID! Exiting.", true},
    {KVT1_BALANCESFAILED, u"Bank failure! Exiting.", true},
    {KVT1_EXPERIENCEFAILED, u"Synchronization failure! Exiting.", true},
    {KVT1_INVENTORYFAILED, u"Data load failure. Exiting", true},
};

}  // namespace

int MENUSERVERSYNCH::Init() {
  layoutFiles = {"Menu\\MenuServerSynch.ini"};
  Super::Init();
  ShowCursor();
  PlayMenuSong();
  ShowStep(game->client.RequestPlayerList() ? KVT1_SYNCHITEMS : KVT1_PLAYERLISTFAILED);
  return 0;
}

void MENUSERVERSYNCH::ShowStep(int code) {
  for (const Step& step : kSteps) {
    if (step.code != code) continue;
    SetText("TxtLoading", step.status);
    if (step.failure) state = State::kFailed;
  }
}

// A request that was dropped never answers, so it counts as failed.
void MENUSERVERSYNCH::TakeNextStep(int code) {
  switch (code) {
    case KVT1_PLAYERIDRECEIVED:
      game->client.StartHeartbeat();
      if (!game->client.RequestBalancesAndExperience()) ShowStep(KVT1_BALANCESFAILED);
      break;
    // std::exchange returns the old flag and sets it in one go, so the first answer asks for the
    // inventory and a later one stops at the test.
    case KVT1_BALANCESOK:
      // A refresh of the balances that was due anyway answers with the same code.
      if (!std::exchange(inventoryRequested, true) && !game->client.RequestInventory()) ShowStep(KVT1_INVENTORYFAILED);
      break;
    case KVT1_INVENTORYLOADED:
      Succeed();
      break;
    case KVT1_PLAYERNAMESTORED:
      if (active) Activate();
      break;
  }
}

void MENUSERVERSYNCH::Succeed() {
  state = State::kSucceeded;
  // Only a profile without its starter inventory is reset. The flag is set after the reset, so
  // that the reset cannot clear it.
  if (game->profile.starterInventoryReceived) return;
  game->profile.ResetForSync();
  game->profile.starterInventoryReceived = true;
  game->SaveProfile();
}

int MENUSERVERSYNCH::GameEvent(int code, const GameEventData&) {
  // The job that failed goes on, and may yet report a success.
  if (state == State::kFailed) return kVisitChildren;
  ShowStep(code);
  TakeNextStep(code);
  return kVisitChildren;
}

int MENUSERVERSYNCH::Update(float) {
  if (state == State::kSucceeded) {
    game->RecalcRanks();
    return ReplaceWith(game->profile.welcomeShown ? "MenuMain" : "MenuMessageOfDay");
  }
  if (state == State::kFailed && (failureTimer -= GameFrameTime) < 0) return ReplaceWith("MenuLogin");
  return kSkipChildren;
}
