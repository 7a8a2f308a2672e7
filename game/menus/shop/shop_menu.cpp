/*
 * Keeps a list of wares sorted by rank, gives them cards with badges, and works the price and buy
 * controls for the current one. A screen's Init calls InitShop, then AddWare for its items, then
 * OpenShop, which builds the cards and one badge entry per ware, so wares and badges share an
 * index. Refresh redraws the badges and the controls beside the stack from the player's rank and
 * inventory, on activation and when the card changes. Buying is left to the results screen, which
 * receives the order through static setters.
 */
#include "game/menus/shop/shop_menu.h"

#include <algorithm>

#include "engine/host/text.h"
#include "engine/ui/controls/static_text.h"
#include "game/menus/shop/buy_results.h"
#include "game/session/kvt1_game.h"

namespace {

constexpr std::string_view kPriceLayout = "Menu\\ShopPrices.ini";
constexpr uint32_t kShadeColor = 0xA0000000;
constexpr uint32_t kLabelColor = 0xFFFFF3CE;

std::u16string NumberText(int number) { return Widen(std::to_string(number)); }

CTL4STATICTEXT* CreateLabel(ENTBASE* card, std::string_view font, VECTOR3 position, int hAlign) {
  CTL4STATICTEXT* const label = EntCreate<CTL4STATICTEXT>(card);
  if (!label) return nullptr;
  label->SetFlags(EF_PARENTRELATIVE);
  label->fontName = font;
  label->pos = position;
  label->color = kLabelColor;
  label->useParentAlpha = false;
  label->hAlign = hAlign;
  label->vAlign = VAL_TOP;
  label->hAnchor = HAN_LEFT;
  label->vAnchor = VAN_TOP;
  label->Start();
  return label;
}

}  // namespace

// Until this sets the capacity, which starts at 0, AddWare turns every item away.
void KVT1SHOPMENU::InitShop(std::string_view layout, size_t maxWares) {
  layoutFiles = {layout, kPriceLayout, kTopBarLayout, kBottomBarLayout};
  capacity = maxWares;
  repeatsWhileHeld = true;
  Super::Init();
}

void KVT1SHOPMENU::AddWare(int itemId, std::string_view card, std::string_view panel, int row) {
  const ItemInfo* const item = FindShopItem(*game->tables.items, itemId);
  // The limit goes by the order of the calls, not by rank: once the list is full, a ware of low
  // rank is dropped as well.
  if (!item || wares.size() >= capacity) return;
  const auto isLater = [&](const Ware& ware) { return ware.item && ware.item->silverRank > item->silverRank; };
  // With ranks 1, 3, 3 listed, a new 2 goes to index 1 and a new 3 to the end. A card without an
  // item never counts as later, so one put first stays first.
  wares.insert(std::ranges::find_if(wares, isLater), {item, card, panel, row});
}

void KVT1SHOPMENU::OpenShop(std::u16string_view title, const CardShape& shape, int firstCard, int& returnCard) {
  HideIds({C_CHOSEN});
  SetTitle(title);
  BuildCards(wares, returnCard >= 0 ? returnCard : firstCard);
  returnCard = kNoCard;
  // A ware without an item or a card still gets an empty entry, as ShowBadges uses the ware's
  // index for badges too.
  for (int index = 0; index < std::ssize(wares); ++index)
    badges.push_back(wares[index].item && Card(index) ? CreateBadges(index, shape) : BadgeControls());
  ShowCursor();
  game->ResumeGame();
}

// Reads the ware's item without a check; OpenShop calls it only where both item and card exist.
KVT1SHOPMENU::BadgeControls KVT1SHOPMENU::CreateBadges(int index, const CardShape& shape) {
  const auto badge = [&](std::string_view texture, VECTOR3 position, int right = kCardRight, int bottom = kCardBottom) {
    CTL4STATICGRAPHIC* const picture = AddCardPicture(index, texture, right, bottom);
    if (picture) picture->SetPosition(position);
    return picture;
  };
  CTL4STATICGRAPHIC* const shade = CreatePicture(Card(index), "", ToInt(shape.width) - 1, ToInt(shape.height) - 1);
  if (shade) {
    shade->color = kShadeColor;
    shade->useParentAlpha = false;
  }
  const BadgeControls controls = {
      .shade = shade,
      .amountPlate = badge("Menu\\ItemCards\\Kvt1OwnedAmtOverlay.dds", {-42, 60}, 128, 128),
      .amount = CreateLabel(Card(index), "Fonts\\WaukeganLDOExtend12", {18, 100}, HAL_CENTER),
      .purchased = badge("Menu\\ItemCards\\Kvt1CardPurchased.dds", {-20, shape.purchasedBadgeY}),
      .locked = badge(shape.lockedBadge, {}),
      .buyNow = badge("Menu\\ItemCards\\Kvt1CardBuyNow.dds", {-14, 60}, 116, 93),
      .rank = CreateLabel(Card(index), "Fonts\\Milford Condensed_16", {120, 80}, HAL_LEFT)};
  TintWithCard(index, controls.amount);
  SetText(controls.rank, u"Requires Rank " + NumberText(wares[index].item->silverRank));
  return controls;
}

int KVT1SHOPMENU::CardOfItem(int itemId) const {
  const auto found =
      std::ranges::find_if(wares, [=](const Ware& ware) { return ware.item && ware.item->id == itemId; });
  return found == wares.end() ? kNoCard : static_cast<int>(found - wares.begin());
}

// Searches from the end, so that of several equipped wares the one needing the highest rank is
// found.
int KVT1SHOPMENU::LastEquippedCard() const {
  for (int index = static_cast<int>(wares.size()) - 1; index >= 0; --index)
    if (wares[index].item && game->profile.IsItemEquipped(wares[index].item->id)) return index;
  return kNoCard;
}

const Ware* KVT1SHOPMENU::CurrentWare() const {
  return IsIndexOf(CurrentCard(), wares) ? &wares[CurrentCard()] : nullptr;
}

// Rank comes before ownership: an owned item that needs rank 5 counts as locked for a player of
// rank 4, and can be neither selected nor bought.
KVT1SHOPMENU::Standing KVT1SHOPMENU::StandingOf(const ItemInfo& item) const {
  if (game->GetRank(kNoDiscipline) < item.silverRank) return kLocked;
  return game->profile.HasItem(item.id) ? kOwned : kForSale;
}

int KVT1SHOPMENU::QuantityHeld(const ItemInfo& item) const {
  const InventoryEntry* const entry = game->profile.FindItem(item.id);
  return entry ? entry->quantity : 0;
}

// A locked item is offered, but cannot be bought.
bool KVT1SHOPMENU::IsOffered(const ItemInfo& item, Currency currency) const {
  return IsSoldFor(item, currency) && (StandingOf(item) != kOwned || CanBuyMore(item));
}

// The card without an item can be selected at any rank; an item has to be owned and unlocked.
bool KVT1SHOPMENU::CanSelect(const Ware* ware) const {
  return ware && (!ware->item || StandingOf(*ware->item) == kOwned);
}

void KVT1SHOPMENU::Activate() {
  Refresh();
  Super::Activate();
}

int KVT1SHOPMENU::Update(float dt) {
  TurnStarbursts();
  return Super::Update(dt);
}

void KVT1SHOPMENU::Refresh() {
  PlayReleaseSound();
  // Runs over badges, not wares, so that a refresh before OpenShop has made them touches none.
  for (int index = 0; index < std::ssize(badges); ++index) ShowBadges(index);

  const Ware* const ware = CurrentWare();
  const ItemInfo* const item = ware ? ware->item : nullptr;
  ShowPrice(item, Currency::kZelcoins);
  ShowPrice(item, Currency::kGlintcoins);
  ShowControl("TxtRank2", item != nullptr);
  ShowControl("GfxPanelLocked", item && StandingOf(*item) == kLocked);
  ShowControl("GfxPanelPurchased", item && StandingOf(*item) == kOwned);
  ShowControls({"GfxStarburst1", "GfxStarburst2", "GfxSale"}, CurrentCard() == highlightedCard);
  SetControlEnabled("BtnNavigateNext", CanSelect(ware));
  if (ware) ShowDetail(*ware);
}

void KVT1SHOPMENU::ShowDetail(const Ware& ware) {
  if (!ware.panel.empty()) ShowPanel(ware.panel);
  if (!ware.item) return;
  // The rank is worded as a requirement until the item is owned and there is no more of it to buy.
  const bool settled = StandingOf(*ware.item) == kOwned && !CanBuyMore(*ware.item);
  SetText("TxtRank2", (settled ? u"Rank: " : u"Requires Rank: ") + NumberText(ware.item->silverRank));
}

void KVT1SHOPMENU::ShowPrice(const ItemInfo* item, Currency currency) {
  const bool gold = currency == Currency::kZelcoins;
  CTL4BASE* const button = Find(gold ? "BtnBuyUseGold" : "BtnBuyUseSilver");
  CTL4BASE* const price = Find(gold ? "TxtGoldCount2" : "TxtSilverCount2");
  // A null item hides both the button and the price, which is how a card without an item clears
  // them.
  const bool offered = item && IsOffered(*item, currency);
  ShowControl(button, offered);
  ShowControl(price, offered);
  if (!offered) return;
  const bool locked = StandingOf(*item) == kLocked;
  SetControlEnabled(button, !locked);
  SetText(price, locked ? u"?" : NumberText(PriceOf(*item, currency)));
}

// An owned item above the player's rank is shaded and marked purchased, without lock or rank
// label. The amount is left false, so the count stays hidden unless a derived screen turns it on.
KVT1SHOPMENU::Badges KVT1SHOPMENU::BadgesOf(const ItemInfo& item, bool) const {
  const bool held = game->profile.HasItem(item.id);
  const bool locked = StandingOf(item) == kLocked;
  return {.shade = locked,
          .purchased = held,
          .locked = locked && !held,
          .buyNow = !locked && !held,
          .rank = locked && !held};
}

void KVT1SHOPMENU::ShowBadges(int index) {
  const ItemInfo* const item = wares[index].item;
  if (!item) return;
  const Badges shown = BadgesOf(*item, index == CurrentCard());
  const BadgeControls& controls = badges[index];
  ShowControl(controls.shade, shown.shade);
  ShowControl(controls.amountPlate, shown.amount);
  ShowControl(controls.amount, shown.amount);
  ShowControl(controls.purchased, shown.purchased);
  ShowControl(controls.locked, shown.locked);
  ShowControl(controls.buyNow, shown.buyNow);
  ShowControl(controls.rank, shown.rank);
  SetText(controls.amount, NumberText(QuantityHeld(*item)));
}

int KVT1SHOPMENU::OnClick(int id) {
  switch (id) {
    case kBuyWithZelcoins:
      return Buy(Currency::kZelcoins);
    case kBuyWithGlintcoins:
      return Buy(Currency::kGlintcoins);
    case C_SELECT:
    case C_CHOSEN:
      return CanSelect(CurrentWare()) ? Select(*CurrentWare()) : kInputPassOn;
    default:
      return Super::OnClick(id);
  }
}

int KVT1SHOPMENU::Buy(Currency currency) {
  const Ware* const ware = CurrentWare();
  // Asks again what ShowPrice asked for the buttons, so a click that gets through for a locked or
  // unoffered item buys nothing.
  if (!ware || !ware->item || !IsOffered(*ware->item, currency) || StandingOf(*ware->item) == kLocked)
    return kInputPassOn;
  RememberCard();
  // The order is static and may hold the values of an earlier purchase, so item, picture, flag and
  // currency are all set each time.
  MENUBUYRESULTS::SetItem(ware->item->id);
  MENUBUYRESULTS::SetCardPicture(ware->card);
  MENUBUYRESULTS::SetReturnFlag(true);
  currency == Currency::kZelcoins ? MENUBUYRESULTS::SetPayWithZelcoins() : MENUBUYRESULTS::SetPayWithGlintcoins();
  return DetourTo("MenuBuyResults");
}
