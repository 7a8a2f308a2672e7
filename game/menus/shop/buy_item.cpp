/*
 * Offers an item for each currency it is sold for, and changes the visible controls as the
 * purchase starts, succeeds or fails for lack of funds. The static setters fill the next order,
 * which the constructor hands to the base class, so they must be called before the menu is
 * created. The clicks are handled in the base class too, by the ids that Init gives the buttons.
 */
#include "game/menus/shop/buy_item.h"

#include "engine/host/text.h"

int MENUBUYITEM::Init() {
  layoutFiles = {"Menu\\Kvt1MenuBuyItem.ini"};
  Super::Init();
  InitControl("BtnCancel", u"Cancel", kCancel);
  InitControl("BtnBuyGold", u"Buy Gold", kGetZelcoins);
  InitControl("BtnConfirmGold", u"Buy Item Gold", kPayZelcoins);
  InitControl("BtnConfirmSilver", u"Buy Item Silver", kPayGlintcoins);
  InitControl("BtnOK", u"OK", kOk);
  // These belong to the time after the purchase; the hooks below bring them back.
  ShowControls({"BtnOK", "BtnOK1", "GfxBackgroundPostPurchase", "TxtFacebook", "BtnFacebook"}, false);
  // Without an item both price buttons are hidden, so nothing can be bought.
  if (const ItemInfo* const item = Item())
    Describe(*item);
  else
    ShowChoices(false, false);
  return 0;
}

void MENUBUYITEM::Describe(const ItemInfo& item) {
  SetText("TxtItemName", Widen(item.shortName));
  ShowControl("TxtItemName", item.type == kItemStage);
  SetText("TxtItemDesc", Widen(item.description));
  SetText("TxtItemPriceGold", Widen(Format("%i", item.goldPrice)));
  SetText("TxtItemPriceSilver", Widen(Format("%i", item.silverPrice)));

  const bool takesGlintcoins = IsSoldFor(item, Currency::kGlintcoins);
  ShowChoices(IsSoldFor(item, Currency::kZelcoins), takesGlintcoins);
  SetText("TxtMessage", takesGlintcoins ? u"Make your selection to purchase with Zelcoins or Glintcoins."
                                        : u"Purchase with Zelcoins.");
}

void MENUBUYITEM::ShowChoices(bool zelcoins, bool glintcoins) {
  ShowControls({"BtnConfirmGold", "TxtItemPriceGold", "GfxGoldIconPrice"}, zelcoins);
  ShowControls({"BtnConfirmSilver", "TxtItemPriceSilver", "GfxSilverIconPrice"}, glintcoins);
}

// With the price and cancel buttons gone, the player cannot click a second purchase while the
// first is running.
void MENUBUYITEM::OnStarted() {
  SetText("TxtMessage", u"Transaction initiated.");
  ShowChoices(false, false);
  ShowControls({"BtnOK", "BtnBuyGold", "BtnCancel"}, false);
}

void MENUBUYITEM::OnBought() {
  SetText("TxtMessage", u"Click the Facebook icon to let your friends know about your cool new stuff!");
  ShowControl("GfxBackgroundPrePurchase", false);
  ShowControls({"GfxBackgroundPostPurchase", "BtnOK", "BtnFacebook", "TxtFacebook"});
}

void MENUBUYITEM::OnTooPoor() {
  SetText("TxtMessage", u"Insufficient funds.");
  ShowControl("BtnOK1");
}
