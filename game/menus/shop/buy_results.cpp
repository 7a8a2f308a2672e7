/*
 * Starts its purchase on opening, without asking again, and shows the progress and the outcome as
 * pages of one layout. If the money falls short, the player can get more Zelcoins, convert some or
 * cancel.
 */
#include "game/menus/shop/buy_results.h"

#include <algorithm>

#include "engine/host/text.h"
#include "game/session/kvt1_game.h"

int MENUBUYRESULTS::Init() {
  layoutFiles = {"Menu\\Kvt1MenuBuyResults.ini"};
  Super::Init();
  InitControl("BtnCancel", u"Cancel", kCancel);
  InitControl("BtnGetZelcoins", u"Buy Gold", kGetZelcoins);
  InitControl("BtnConvert", u"Convert", kConvert);
  ShowPage(kStart);
  return 0;
}

// A purchase that cannot start closes the screen through a posted cancel instead of leaving in the
// middle of the push.
int MENUBUYRESULTS::Start() {
  const int result = Super::Start();
  // The return screen is not known until the push is over.
  if (!StartPurchase()) PostClick(kCancel);
  return result;
}

// Sets the controls of all pages each time, so pages may follow in any order. The start page has
// no cancel button.
void MENUBUYRESULTS::ShowPage(Page page) {
  ShowControls({"TxtHeaderStart", "TxtMsgContacting"}, page == kStart);
  ShowControls({"TxtHeaderNeedZelcoins", "TxtMsgWarnZelcoins", "BtnGetZelcoins"}, page == kNeedZelcoins);
  ShowControls({"TxtHeaderNeedGlintcoins", "TxtMsgWarnGlintcoins", "BtnConvert"}, page == kNeedGlintcoins);
  ShowControl("BtnCancel", page == kNeedZelcoins || page == kNeedGlintcoins);
  ShowControls({"TxtHeaderSuccessful", "TxtMsgSuccess", "BtnFacebook", "BtnOk"}, page == kSuccess);
}

// The order must have a valid item here. A price of 500 against a balance of 480 reports 20
// missing; a balance of 600 would give -100 and is raised to 1.
void MENUBUYRESULTS::OnTooPoor() {
  const bool gold = order.currency == Currency::kZelcoins;
  const int64_t balance = gold ? game->profile.zelcoins : game->profile.glintcoins;
  // The service has the last word, even where the profile's balance would do.
  const int64_t missing = std::max<int64_t>(PriceOf(*Item(), order.currency) - balance, 1);
  const std::u16string need = u"Sorry, you need " + Widen(std::to_string(missing));
  if (gold)
    SetText(
        "TxtMsgWarnZelcoins",
        need + u" more Zelcoins to purchase this item. Click the Get Zelcoins button to visit our site and add more!");
  else
    SetText("TxtMsgWarnGlintcoins",
            need + u" more Glintcoins to purchase this item.  Click the Convert button to convert Zelcoins!");
  ShowPage(gold ? kNeedZelcoins : kNeedGlintcoins);
}

int MENUBUYRESULTS::OnClick(int id) {
  if (id != kConvert) return Super::OnClick(id);
  // Copied before Leave, after which this menu may be gone. The convert screen then returns to
  // where this one would have gone.
  const std::string wayBack = returnMenu;
  Leave("MenuConvert");
  if (MENU3BASE* const convert = MenuTop()) convert->SetReturnMenu(wayBack);
  return kInputConsumed;
}
