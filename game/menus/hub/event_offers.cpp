/*
 * Shows one offer, picked by the game's event category, and leads on to the stage selection. Init
 * finds the slot, and Update and OnClick read the offer from it. A slot without a stage hides the
 * screen in Init and leaves it at the next Update.
 */
#include "game/menus/hub/event_offers.h"

#include "game/session/kvt1_game.h"

namespace {

enum OfferControl { kDecline, kAccept, kFirstLink, kSecondLink };

struct Offer {
  int category = 0;
  int stageId = -1;  // none
  std::string_view panel;
};

// The first is also for any other category.
constexpr Offer kOffers[] = {
    {kCategoryArchery, 1, "Menu\\Kvt1PanelEventOffer.dds"},
    {kCategorySkeet, -1, ""},
    {kCategoryTrap, -1, ""},
    {kCategoryRifle, -1, ""},
};

// An unlisted category falls back to slot 0, the archery offer.
int SlotOf(int category) {
  for (int slot = 0; IsIndexOf(slot, kOffers); ++slot)
    if (kOffers[slot].category == category) return slot;
  return 0;
}

}  // namespace

int MENUEVENTOFFERS::Init() {
  layoutFiles = {kBottomBarLayout, "Menu\\Kvt1MenuEventOffers.ini", kTopBarLayout};
  Super::Init();
  slot = SlotOf(game->eventCategory);
  if (kOffers[slot].stageId < 0) Hide();
  SetTitle(u"SPECIALS");
  HideIds({C_PREV, C_NEXT, C_BACK, C_SELECT, C_CHOSEN, C_MENUHELP});
  SetPicture("GfxPanel", kOffers[slot].panel);
  ShowCursor();
  if (pauseMenuOpen) PlayMenuSong();
  return 0;
}

int MENUEVENTOFFERS::Update(float dt) {
  // The change waits for Update because it pops this screen, which Init still goes on using.
  if (kOffers[slot].stageId < 0) return ReplaceWith("MenuStageSelect");
  TurnStarbursts();
  return Super::Update(dt);
}

int MENUEVENTOFFERS::OnClick(int id) {
  if (id == kDecline) return SwitchTo("MenuStageSelect");
  // Accepting hands the stage to the selection as its argument, 1 for archery.
  if (id == kAccept) return SwitchTo("MenuStageSelect", kActivateBelow, kOffers[slot].stageId);
  if (id == kFirstLink) WsOpenUrl(WsPageAddress("EventOfferFirst"));
  if (id == kSecondLink) WsOpenUrl(WsPageAddress("EventOfferSecond"));
  return Super::OnClick(id);
}
