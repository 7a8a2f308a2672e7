/*
 * Shows one weapon advertisement, picked by the session's event category, and leads from it to the
 * weapon menu or to a web page. Init and OnClick each look the offer up again, so the panel and
 * the buttons agree as long as the category does not change while the menu is open.
 */
#include "game/menus/shop/weapon_offers.h"

#include "game/session/kvt1_game.h"

namespace {

// OnClick subtracts kFirstPage from the button to index Offer::pages, so the page buttons must
// stay adjacent and in page order: kSecondPage gives 3 - 2 = 1.
enum Button { kSkip, kView, kFirstPage, kSecondPage };

struct Offer {
  int eventCategory = 0;
  int item = 0;
  std::string_view panel;
  std::array<std::string_view, 2> pages;  // keys of "Services.ini"
};

constexpr std::string_view kBowPanel = "Menu\\ItemCards\\CallToAction\\Kvt1MenuCalltoActionBow.dds";
constexpr std::string_view kShotgunPanel = "Menu\\ItemCards\\CallToAction\\Kvt1MenuCalltoActionShotgun.dds";
constexpr std::string_view kRiflePanel = "Menu\\ItemCards\\CallToAction\\Kvt1MenuCalltoActionRifle.dds";

constexpr std::array<Offer, 4> kOffers = {{
    {kCategoryArchery, 3015, kBowPanel, {"BowOffer", "BowMaker"}},
    {kCategorySkeet, 2005, kShotgunPanel, {"ClayGunOffer", "ClayGunMaker"}},
    {kCategoryTrap, 2006, kShotgunPanel, {"FieldGunOffer", "FieldGunMaker"}},
    {kCategoryRifle, 1000, kRiflePanel, {"RifleOffer", "RifleMaker"}},
}};

// A category without an entry gets the first offer, so callers need no check for a missing one.
const Offer& OfferFor(int eventCategory) {
  for (const Offer& offer : kOffers)
    if (offer.eventCategory == eventCategory) return offer;
  return kOffers.front();
}

}  // namespace

int MENUWEAPONOFFERS::Init() {
  layoutFiles = {kBottomBarLayout, "Menu\\Kvt1MenuWeaponOffers.ini", kTopBarLayout};
  Super::Init();
  SetTitle(u"SPECIALS");
  HideIds({C_PREV, C_NEXT, C_BACK, C_SELECT, C_CHOSEN, C_MENUHELP});
  SetPicture("GfxPanel", OfferFor(game->eventCategory).panel);
  ShowCursor();
  PlayMenuSong();
  return 0;
}

int MENUWEAPONOFFERS::Update(float dt) {
  TurnStarbursts();
  return Super::Update(dt);
}

int MENUWEAPONOFFERS::OnClick(int id) {
  const Offer& offer = OfferFor(game->eventCategory);
  switch (id) {
    case kSkip:
      return SwitchTo("MenuWeaponSelect");
    case kView:
      // The item id travels as the menu argument, and the weapon menu opens on that weapon's card.
      return SwitchTo("MenuWeaponSelect", kActivateBelow, offer.item);
    case kFirstPage:
    case kSecondPage:
      WsOpenUrl(WsPageAddress(offer.pages[id - kFirstPage]));
      return kInputConsumed;
    default:
      return Super::OnClick(id);
  }
}
