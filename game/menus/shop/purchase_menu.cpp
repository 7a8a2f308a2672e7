/*
 * Runs one purchase at a time, from the request to its outcome. StartPurchase checks the order,
 * marks it pending and calls OnStarted before it sends; the service's answer arrives later in
 * GameEvent and ends in Complete, OnTooPoor or Fail. Fail only records its code, and Update
 * reports it once this menu is on top. The order is held by reference and keeps its values after
 * the screen closes, so leaving resets its return flag.
 */
#include "game/menus/shop/purchase_menu.h"

#include <utility>

#include "engine/entity/event_senders.h"
#include "engine/entity/game_event_codes.h"
#include "engine/platform/sound/sound.h"
#include "game/menus/account/network_error.h"
#include "game/menus/round/game_running.h"
#include "game/session/kvt1_game.h"

int KVT1PURCHASEMENU::Init() {
  Super::Init();
  successSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\ChaChing1.wav"));
  failureSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\Kvt1Raspberry1.wav"));
  SetPicture("GfxCard", order.cardPicture);
  ShowControl("GfxCard", !order.cardPicture.empty());
  if (order.returnFlag) ShowCursor();
  return 0;
}

const ItemInfo* KVT1PURCHASEMENU::Item() const { return FindShopItem(*game->tables.items, order.item); }

bool KVT1PURCHASEMENU::StartPurchase() {
  const ItemInfo* const item = Item();
  if (pending || !item || !IsSoldFor(*item, order.currency)) return false;
  const bool gold = order.currency == Currency::kZelcoins;
  pending = true;
  OnStarted();
  // One price is 0: an item at 20 Zelcoins or 180 Glintcoins, paid in Glintcoins, is requested
  // with 0 and 180. When the request cannot be sent the method still returns true, as that failure
  // is reported like a late one.
  if (!game->client.RequestPurchase(game->profile.HasItem(item->id), item->id, item->lot, gold ? item->goldPrice : 0,
                                    gold ? 0 : item->silverPrice))
    Fail(KVT1_TRANSACTIONFAILED);
  return true;
}

// Balances are also refreshed in the background, with the same codes.
int KVT1PURCHASEMENU::GameEvent(int code, const GameEventData&) {
  if (!pending) return kVisitChildren;
  switch (code) {
    case KVT1_INVENTORYLOADED:
      Complete();
      break;
    case KVT1_INSUFFICIENTFUNDS:
      pending = false;
      Ds2Play(kInterfaceSoundGroup, failureSound);
      OnTooPoor();
      break;
    case KVT1_TRANSACTIONFAILED:
    case KVT1_SERVERERROR:
    case KVT1_INVENTORYFAILED:
      Fail(code);
      break;
  }
  return kVisitChildren;
}

void KVT1PURCHASEMENU::Complete() {
  // Cleared before OnBought, so that the hook may call StartPurchase, which refuses while this is
  // set.
  pending = false;
  GeSendAmmoRefresh();
  RefreshHeader();
  game->profile.SetItemEquipped(order.item);
  game->SaveProfile();
  Ds2Play(kInterfaceSoundGroup, successSound);
  OnBought();
}

void KVT1PURCHASEMENU::Fail(int code) {
  pending = false;
  failure = code;
  Ds2Play(kInterfaceSoundGroup, failureSound);
}

int KVT1PURCHASEMENU::Update(float dt) { return failure && MenuTop() == this ? ShowNetworkError() : Super::Update(dt); }

int KVT1PURCHASEMENU::ShowNetworkError() {
  // Emptied as it is read, so a failure is handled once; Update has checked that there is one.
  const int code = *std::exchange(failure, std::nullopt);
  const bool closesBelow = !std::exchange(order.returnFlag, false);
  // Closing the stage's display alone would leave its script playing on behind the sign-in.
  if (MENUGAMERUNNING* const stage = game->inGameScreen) {
    stage->FailStage(code);
    return kVisitChildren;
  }
  MENUNETWORKERROR::SetCode(code);
  if (closesBelow) MenuPop(false);
  return SwitchTo("MenuNetworkError", kLeaveBelow);
}

int KVT1PURCHASEMENU::Leave(std::string_view className) {
  order.returnFlag = false;
  return SwitchTo(className);
}

int KVT1PURCHASEMENU::OnClick(int id) {
  // Until the service has answered, no button here works, not even Cancel, so the player cannot
  // click away from a purchase under way.
  if (pending) return kInputConsumed;
  switch (id) {
    case kPayZelcoins:
    case kPayGlintcoins:
      order.currency = id == kPayZelcoins ? Currency::kZelcoins : Currency::kGlintcoins;
      StartPurchase();
      return kInputConsumed;
    case kCancel:
    case kOk:
      return Leave(returnMenu);
    case kGetZelcoins:
      WsOpenBuyPremiumPage();
      return kInputConsumed;
    case kShare:
      if (const CTL4BASE* const link = CtlFindById(this, id)) WsOpenUrl(WsPageAddress(link->strExtra1));
      return kInputConsumed;
    default:
      return Super::OnClick(id);
  }
}
