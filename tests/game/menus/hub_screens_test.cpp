/*
 * Plays the screens around the main menu: help, sports, offers, credits, the exit question, and
 * the developer's quick debug and overlay. The tests of the fixture begin signed in at the main
 * menu, then turn cards, click and press keys, and read back the screen on top, the depth of the
 * menu stack and the session. Several change the profile or session directly and then open or
 * activate a screen, because that is when it takes up the new values. The last test needs no game
 * and steps an AutoRepeat by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/process.h"
#include "engine/platform/input/input_queue.h"
#include "engine/render/kernel/device.h"
#include "engine/ui/controls/card_stack.h"
#include "game/menus/auto_repeat.h"
#include "game/menus/developer/overlay.h"
#include "game/menus/game_menu_base.h"
#include "game/session/online/service_settings.h"
#include "tests/game/menus/menu_driver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A signed-in game for each test. The service is declared before the game because the game is
// built with a reference to it, and members are destroyed in reverse order.
class HubScreens : public testing::Test {
 protected:
  HubScreens() { game.SignIn("Robin"); }

  int Card() { return game.Find<CTL4CARDSTACK1>("CardStack").current; }
  // Holds the modifier down for the whole tap. The step at the end lets the game take in the
  // release before the test looks at the result.
  void TapWithCtrl(std::string_view key) {
    game.Press("Crl");
    game.Tap(key);
    game.Release("Crl");
    game.Step();
  }

  TestService service;
  MenuDriver game{service};
};

}  // namespace

TEST_F(HubScreens, TheMainMenuShowsWhatBelongsToEachCard) {
  // Enough experience to be past the last archery rank, so that count stands alone, while the
  // untouched rifle count still shows its \"0 / \" and a next goal.
  game.Session().profile.xp[kDisciplineBow] = 1000000;
  game.Open("MenuMain");
  for (int card = 0; card < 6; ++card) {
    SCOPED_TRACE(card);
    game.TurnToCard(card);
    const bool leadsOn = card != 2 && card != 3;
    EXPECT_EQ(game.IsEnabled("BtnNavigateNext"), leadsOn);
    EXPECT_EQ(game.IsShown("TxtInfo"), leadsOn);
    EXPECT_EQ(game.IsShown("RankSliderRifle"), card == 3);
    game.Shoot("menus-main-" + std::to_string(card));
    // Enter is pressed only on the cards that lead nowhere, where it must change nothing; on the
    // others it would open their screen.
    if (!leadsOn) game.Tap("Enter");
    EXPECT_EQ(game.Screen(), "MenuMain");
  }
  EXPECT_EQ(game.Text("TxtXPArcheryCount2"), "1,000,000");  // there is no next rank
  EXPECT_THAT(game.Text("TxtXPRifleCount2"), testing::StartsWith("0 / "));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(HubScreens, TheHelpKeepsItsCardAndTheMainMenuDoesNot) {
  game.ChooseCard(0);
  for (int card = 0; card < 8; ++card) {
    game.TurnToCard(card);
    game.Shoot("menus-help-" + std::to_string(card));
  }
  game.Tap("Esc");
  ASSERT_EQ(game.Screen(), "MenuMain");
  // The main menu was left on card 0 and comes back on card 1, its starting card. One step back to
  // card 0 then reopens the help, which is still on card 7, the last one turned to.
  EXPECT_EQ(Card(), 1);
  game.ClickOn("BtnNavigatePrev");
  game.ClickOn("BtnNavigateNext");
  ASSERT_EQ(game.Screen(), "MenuHelp");
  EXPECT_EQ(Card(), 7);
  game.ClickOn("BtnNavigateBack");
  EXPECT_EQ(game.Screen(), "MenuMain");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(HubScreens, ASportSetsTheCategoryAndIsRemembered) {
  const std::array<std::pair<int, int>, 4> categoryAndDiscipline = {{{1, 2}, {8, 0}, {2, 1}, {4, 1}}};
  for (int card = 0; card < 4; ++card) {
    game.Open("MenuEvents");
    // The screen opens on the card chosen in the pass before: card 2 expects 1, for instance. The
    // first pass has no earlier choice and expects 0.
    EXPECT_EQ(Card(), std::max(card - 1, 0));
    game.TurnToCard(card);
    game.Shoot("menus-sport-" + std::to_string(card));
    game.Tap("Enter");
    EXPECT_EQ(game.Screen(), "MenuStageSelect");
    EXPECT_EQ(std::pair(game.Session().eventCategory, game.Session().currentDiscipline), categoryAndDiscipline[card]);
  }
  // A remembered card beyond the last is brought back to the last one, 3.
  game.Session().profile.firstSportCard = 99;
  game.Open("MenuEvents");
  EXPECT_EQ(Card(), 3);
}

TEST_F(HubScreens, TheHeaderCyclesUntilADisciplineIsChosen) {
  // Joins the names of all ranks on show, so two at once would give something like
  // \"RifleShotgun\" and fail the comparisons.
  const auto shown = [&] {
    std::string names;
    for (const std::string name : {"Rifle", "Shotgun", "Archery"})
      if (game.IsShown("TxtRank" + name)) names += name;
    return names;
  };
  ASSERT_TRUE(game.StepUntil([&] { return shown() == "Rifle"; }));
  // Each discipline is shown for 2 seconds. The extra tenth steps clear of the change, and the
  // next wait of exactly 2 keeps that distance.
  game.StepSeconds(2.1f);
  EXPECT_EQ(shown(), "Shotgun");
  game.StepSeconds(2);
  EXPECT_EQ(shown(), "Archery");

  game.Session().currentDiscipline = kDisciplineShotgun;
  // The header takes up the chosen discipline when its screen is activated. The 2.5 seconds that
  // follow are longer than one turn, so a header still cycling would have moved on.
  MenuTop()->Activate();
  game.StepSeconds(2.5f);
  EXPECT_EQ(shown(), "Shotgun");
  EXPECT_EQ(game.Find<CTL4STATICGRAPHIC>("GfxDiscipline").pxlUV.left, 128);
}

TEST_F(HubScreens, TheHelpPageLiesOverItsScreen) {
  for (const auto& [screen, title] : {std::pair{"MenuEvents", "CHOOSE SPORT"}, std::pair{"MenuMain", "MAIN MENU"}}) {
    game.Open(screen);
    game.ClickOn("BtnHelp");
    EXPECT_EQ(game.Text("TxtHelpTitle"), title);
    game.Shoot("menus-help-page");
    game.ClickOn("BtnHelpClose");
    EXPECT_EQ(game.Screen(), screen);
    EXPECT_TRUE(MenuTop()->active);
  }
}

TEST_F(HubScreens, AnOfferIsShownOnlyWhereThereIsOne) {
  const host::WebAddressRecorder browser;
  game.Session().eventCategory = kCategoryArchery;
  game.Open("MenuEventOffers");
  game.Shoot("menus-offer");
  game.ClickOn("BtnOfferFirstLink");
  game.ClickOn("BtnOfferSecondLink");
  EXPECT_EQ(game.Screen(), "MenuEventOffers");
  EXPECT_THAT(browser.addresses, ElementsAre(WsPageAddress("EventOfferFirst"), WsPageAddress("EventOfferSecond")));
  game.ClickOn("BtnOfferAccept");
  EXPECT_EQ(game.Screen(), "MenuStageSelect");
  EXPECT_EQ(MenuArgument(), 1);

  // There is no offer for this category, so the offer screen gives way to the stage selection by
  // itself. The depth of 2 shows that it took the offer's place on the stack rather than lying on
  // top of it, with the farewell inactive below.
  game.Session().eventCategory = kCategoryRifle;
  game.Open("MenuLogout");
  MenuPushOnRoot("MenuEventOffers");
  game.Step();
  EXPECT_EQ(game.Screen(), "MenuStageSelect");
  EXPECT_EQ(MenuDepth(), 2);
  EXPECT_FALSE(MenuAt(0)->active);
}

TEST_F(HubScreens, TheCreditsAndTheExitQuestionLeadOn) {
  game.Open("MenuCredits");
  game.Shoot("menus-credits");
  game.ClickOn("BtnExit");
  EXPECT_EQ(game.Screen(), "MenuOptions");

  game.Open("MenuConfirmExit");
  game.Shoot("menus-confirm-exit");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuMain");
  game.Open("MenuConfirmExit");
  game.ClickOn("BtnExitGameYes");
  game.Step(2);
  EXPECT_FALSE(game.IsRunning());
}

TEST_F(HubScreens, QuickDebugOpensOnceAndChangesTheProfile) {
  game.Tap("E");
  EXPECT_EQ(game.Screen(), "MenuMain");
  TapWithCtrl("E");
  // The second press must not stack another copy: the depth stays at 2, the main menu and one
  // debug screen.
  TapWithCtrl("E");
  ASSERT_EQ(MenuDepth(), 2);
  game.ClickOn("BtnDebugBowUp");
  game.ClickOn("BtnDebugRanksDown");
  // One click more than needed for a rank already at the bottom, to show that ranks stop at 0.
  game.ClickOn("BtnDebugRanksDown");
  EXPECT_EQ(game.Text("TxtExpBow"), "1,000");
  EXPECT_EQ(game.Text("TxtRanks"), "0 / 0 / 0");
  EXPECT_TRUE(game.WaitUntil([&] { return service.CountRequests("add_player_exp.php") == 1; }));
  game.Shoot("menus-quick-debug");
  game.ClickOn("BtnDebugClose");
  // Read from the main menu's header after closing, so the screen beneath must have taken up the
  // changed rank.
  EXPECT_EQ(game.Text("TxtRankArchery"), "0");
}

TEST_F(HubScreens, TheOverlayTurnsThroughItsPagesAndOff) {
  for (int page = 1; page <= 7; ++page) {
    TapWithCtrl("D");
    // The seventh press wraps round to page 0, which is off.
    EXPECT_EQ(game.Find<MENUDEBUG>("MenuDebug").Page(), page % 7);
    if (page < 5) game.Shoot("menus-overlay-" + std::to_string(page));
  }
}

TEST_F(HubScreens, TheOverlayDrawsNothingWhileSwitchedOff) {
  const auto& overlay = game.Find<MENUDEBUG>("MenuDebug");
  game.Step(5);
  // The draw calls of a frame without the overlay, as the measure for the frames with it on and
  // after it is switched off again.
  const int plain = gD3dCounters.drawCalls;
  TapWithCtrl("D");
  EXPECT_GT(gD3dCounters.drawCalls, plain);
  // Posts the click of a control to the input queue. It switches the overlay off without turning
  // the page, so the page is still 1 and the count of draw calls has to fall back to the plain
  // one.
  SlInputPostEvent(SLEV_CONTROL, 5003, CTLN_CLICKED);
  game.Step(2);
  EXPECT_FALSE(overlay.active);
  EXPECT_EQ(overlay.Page(), 1);
  EXPECT_EQ(gD3dCounters.drawCalls, plain);
  EXPECT_EQ(game.Screen(), "MenuMain");
}

TEST(AutoRepeat, SpeedsUpToALimitAndStartsAfresh) {
  AutoRepeat repeat;
  // In hundredths of a second; the steps are a little longer, to stay clear of rounding.
  const auto nextDelay = [&] {
    // Counts the step that fires as well, hence the start at 1. The limit of 100 ends the loop
    // when nothing is held, and then stands for no repeat at all.
    int steps = 1;
    while (!repeat.Step(0.01001f) && steps < 100) ++steps;
    return steps;
  };
  repeat.Hold(C_NEXT);
  std::array<int, 11> delays{};
  std::generate(delays.begin(), delays.end(), nextDelay);
  // The first repeat comes after 0.35 seconds and each later one 0.03 sooner, down to 0.08: 35
  // less nine times 3 is 8, where it stays.
  EXPECT_THAT(delays, ElementsAre(35, 32, 29, 26, 23, 20, 17, 14, 11, 8, 8));
  repeat.Release();
  EXPECT_EQ(nextDelay(), 100);
  // A new hold begins again at the long delay and not at the 8 that the last one had reached.
  repeat.Hold(C_PREV);
  EXPECT_EQ(nextDelay(), 35);
}
