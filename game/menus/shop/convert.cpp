/*
 * Lets the player set aside Zelcoins in steps of 50 and sends the amount with its worth in
 * Glintcoins as one request. The answer arrives through GameEvent in two halves, first the debit
 * and then the balances. The amount taken is only a plan shown on screen; the profile's balances
 * are read here, not written. While a request is pending, the buttons for stepping, converting and
 * leaving do nothing.
 */
#include "game/menus/shop/convert.h"

#include "engine/entity/game_event_codes.h"
#include "engine/platform/sound/sound.h"
#include "game/session/kvt1_game.h"
#include "game/session/records/saturating.h"

namespace {

constexpr int kRate = 9;   // Glintcoins to a Zelcoin
constexpr int kStep = 50;  // Zelcoins
constexpr std::u16string_view kFailed = u"Transaction Failed";

enum Button { kAdd = 3004, kSubtract, kConvert, kDone };

}  // namespace

int MENUCONVERT::Init() {
  layoutFiles = {"Menu\\MenuConvert.ini", kTopBarLayout, kBottomBarLayout};
  Super::Init();
  SetTitle(u"CONVERT CREDITS");
  HideIds({C_PREV, C_NEXT, C_BACK, C_SELECT, C_CHOSEN});
  successSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\ChaChing1.wav"));
  clickSound = DS2SAMPLE::CreateFromWav(DataFile("Sound\\UI\\AimHelpLow.wav"));
  TakeBalances();
  ShowCursor();
  return 0;
}

void MENUCONVERT::TakeBalances() {
  zelcoins = game->profile.zelcoins;
  glintcoins = game->profile.glintcoins;
  taken = 0;
  Refresh();
}

// Keeps taken between 0 and the Zelcoins owned: with 120 of them, 100 may be taken but not 150, so
// the last 20 stay unconverted.
bool MENUCONVERT::CanStep(int change) const { return !pending && taken + change >= 0 && taken + change <= zelcoins; }

void MENUCONVERT::Refresh() {
  int glintcoinsAfter = glintcoins;
  // Taking 100 Zelcoins with 10 Glintcoins held shows 10 + 100 * 9 = 910.
  AddSaturating(glintcoinsAfter, taken * kRate);
  SetNumber("TxtZelcoinAmount", zelcoins - taken);
  SetNumber("TxtGlintcoinAmount", glintcoinsAfter);
  SetControlEnabled("BtnZelcoinsAdd", CanStep(-kStep));
  SetControlEnabled("BtnZelcoinsSubtract", CanStep(kStep));
  SetControlEnabled("BtnConvert2", !pending && taken > 0);
  SetControlEnabled("BtnDone", !pending);
}

int MENUCONVERT::OnClick(int id) {
  switch (id) {
    case kAdd:
    case kSubtract:
      // Adding gives Zelcoins back to the balance, so it lowers taken.
      Step(id == kAdd ? -kStep : kStep);
      return kInputConsumed;
    case kConvert:
      Convert();
      return kInputConsumed;
    case kDone:
      return pending ? kInputConsumed : SwitchTo(returnMenu);
    case C_CONVERT:  // the screen would become its own way back
      return kInputConsumed;
    default:
      return Super::OnClick(id);
  }
}

void MENUCONVERT::Step(int change) {
  if (!CanStep(change)) return;
  taken += change;
  Ds2Play(kInterfaceSoundGroup, clickSound);
  Refresh();
}

void MENUCONVERT::Convert() {
  if (pending || taken == 0) return;
  // A debit reported for an earlier request must not count for this one.
  debited = false;
  pending = game->client.RequestConvert(taken, taken * kRate);
  SetText("TxtStatus", pending ? u"Transaction Processing" : kFailed);
  Refresh();
}

// Balances are also refreshed in the background, with the same codes.
int MENUCONVERT::GameEvent(int code, const GameEventData&) {
  switch (code) {
    case KVT1_BALANCESCHANGED:
      TakeBalances();
      RefreshHeader();
      break;
    case KVT1_DEBITOK:
      debited = true;
      break;
    case KVT1_BALANCESOK:
      // A balance answer proves nothing until the debit was reported; without the second flag a
      // background refresh could announce success too early.
      if (!pending || !debited) break;
      Ds2Play(kInterfaceSoundGroup, successSound);
      Finish(u"Transaction Succeeded");
      break;
    case KVT1_TRANSACTIONFAILED:
    case KVT1_INSUFFICIENTFUNDS:
    case KVT1_ADDCREDITSFAILED:
    case KVT1_SERVERERROR:
      if (!pending) break;
      Finish(kFailed);
      game->client.RequestBalances();  // the Zelcoins may have been taken all the same
      break;
  }
  return kVisitChildren;
}

void MENUCONVERT::Finish(std::u16string_view status) {
  pending = false;
  SetText("TxtStatus", status);
  Refresh();
}
