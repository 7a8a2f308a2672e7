/*
 * Runs the main menu as a set of cards, where the current card decides the panel, the text and
 * whether the discipline rows are on show. Init fills the rows and builds the cards, then calls
 * OnCardChanged for the starting one. Selecting posts the card's own id as a click, and OnClick
 * acts on that id. The card table and the id list must therefore keep the same order.
 */
#include "game/menus/hub/main_menu.h"

#include "engine/ui/controls/status_bar.h"
#include "game/session/kvt1_game.h"

namespace {

// The control ids of the cards, in their order.
enum CardControl { kHelp = 1, kChooseEvent, kNews, kPlayerStats, kOptions, kLogout };

struct MainCard {
  std::string_view card;
  std::string_view panel;
  std::u16string_view text;  // empty for a card that leads nowhere
};

// Indexed by CurrentCard: row 0 belongs to kHelp, which is 1, and row 4 to kOptions, which is 5.
constexpr MainCard kCards[] = {
    {"Menu\\Kvt1CardHelp.dds", "Menu\\Kvt1PanelHelp.dds",
     u"Lost?  Confused?  New to PC games?\n\nThese help screens walk you through the basics of Fernhollow from "
     u"choosing "
     u"a sport and selecting your equipment, to advancing though the ranks and choosing accessories that will help you "
     u"maximize your scores.\n\nYou'll learn how to earn and spend Zelcoins and Glintcoins, and how to gain experience "
     u"to improve your skills.\n\nAs the game expands, we will add new pages to describe the latest features."},
    {"Menu\\Kvt1CardChooseEvent.dds", "Menu\\Kvt1PanelChooseEvent.dds",
     u"Choose from a variety of exciting outdoor sports including archery, skeet, trap and rifle shooting.\n\nThe more "
     u"you play, the more experience you will earn and the higher ranks you will achieve.\n\nEarn credits to purchase "
     u"new bows, guns, and accessories that will help you score higher and work your way up the ranks."},
    {"Menu\\Kvt1CardNews.dds", "Menu\\Kvt1PanelNews.dds", u""},
    {"Menu\\Kvt1CardPlayerStats.dds", "Menu\\Kvt1PanelPlayerStats.dds", u""},
    {"Menu\\Kvt1CardOptions.dds", "Menu\\Kvt1PanelOptions.dds",
     u"Customize video, audio and control settings on this menu."},
    {"Menu\\Kvt1CardLogout.dds", "Menu\\Kvt1PanelLogout.dds",
     u"Choose this option to log out of the game.\n\nYou can then log in under a different account, or exit the game."},
};

struct DisciplineRow {
  int discipline = kNoDiscipline;
  std::string_view emblem, rank, experience, bar, star;
};

constexpr DisciplineRow kRows[] = {
    {kDisciplineBow, "GfxDisciplineArchery", "TxtRankArchery2", "TxtXPArcheryCount2", "RankSliderArchery",
     "GfxXpStarOverlay2"},
    {kDisciplineRifle, "GfxDisciplineRifle", "TxtRankRifle2", "TxtXPRifleCount2", "RankSliderRifle",
     "GfxXpStarOverlay3"},
    {kDisciplineShotgun, "GfxDisciplineShotgun", "TxtRankShotgun2", "TxtXPShotgunCount2", "RankSliderShotgun",
     "GfxXpStarOverlay4"},
};

}  // namespace

int MENUMAIN::Init() {
  layoutFiles = {"Menu\\MenuTest.ini", kTopBarLayout, kBottomBarLayout};
  Super::Init();
  // No discipline is chosen at this point. Start passes the value on to the header's discipline
  // graphic.
  game->currentDiscipline = kNoDiscipline;
  HideIds({C_BACK});
  SetTitle(u"MAIN MENU");
  FillDisciplineRows();
  // The starting index is 2 - 1 = 1, the card for choosing an event.
  BuildCards(kCards, kChooseEvent - kHelp);
  ShowCursor();
  PlayMenuSong();
  OnCardChanged();
  return 0;
}

// Init calls this once, so the rows show the profile as it was when the screen opened. A row whose
// bar is missing from the layout still gets its texts.
void MENUMAIN::FillDisciplineRows() {
  for (const DisciplineRow& row : kRows) {
    SetNumber(row.rank, game->profile.rank[row.discipline]);
    SetText(row.experience, MenuHeader::ExperienceText(*game, row.discipline));
    if (auto* const bar = Find<CTL4STATBAR3COLOR>(row.bar)) bar->SetValue(game->GetRankProgress(row.discipline));
  }
}

void MENUMAIN::ShowDisciplineRows(bool shown) {
  for (const DisciplineRow& row : kRows) ShowControls({row.emblem, row.rank, row.experience, row.bar, row.star}, shown);
}

void MENUMAIN::OnCardChanged() {
  const MainCard& card = kCards[CurrentCard()];
  PlayReleaseSound();
  // Card 3 gives 1 + 3 = 4, which is kPlayerStats, so the rows show on that card and are hidden on
  // the others.
  ShowDisciplineRows(kHelp + CurrentCard() == kPlayerStats);
  SetText("TxtInfo", card.text);
  ShowControl("TxtInfo", !card.text.empty());
  SetControlEnabled("BtnNavigateNext", !card.text.empty());
  ShowPanel(card.panel);
}

int MENUMAIN::OnClick(int id) {
  switch (id) {
    case C_SELECT:
      // The posted id comes back to OnClick as a click of its own and meets the cases below. The
      // news card has no case, so its click ends in the base, which passes it on.
      PostClick(kHelp + CurrentCard());
      break;
    case kHelp:
      return SwitchTo("MenuHelp");
    case kChooseEvent:
      return SwitchTo("MenuEvents");
    case kPlayerStats:
      return kInputConsumed;
    case kOptions:
      // The options are opened from the main menu here, so they must not lead back to a pause
      // menu.
      pauseMenuOpen = false;
      return SwitchTo("MenuOptions", kLeaveBelow);
    case kLogout:
      // Played first, because the sample belongs to this screen, which SwitchTo pops.
      PlayReleaseSound();
      game->Logout();
      return SwitchTo("MenuLogout");
    case C_BUYPREMIUM:
      // A purchase can change the balance, so a refresh is scheduled here. The break then lets the
      // base open the page.
      game->ScheduleBalanceRefresh();
      break;
  }
  return Super::OnClick(id);
}
