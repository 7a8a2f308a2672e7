#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/process.h"
#include "engine/ui/controls/edit_line.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "tests/game/menus/menu_driver.h"

namespace {

constexpr int kFivePinSight = 4200;

// A new player's first visit, made with the mouse and the keys alone, against the real stage; the stage's end is
// where its script would put it.
class Trip : public testing::Test {
 protected:
  void Go(MenuDriver& game, std::string_view button, std::string_view screen) {
    game.ClickOn(button);
    game.WaitFor(screen);
  }
  // From the main menu: archery, its first stage, the bow, the pro shop.
  void GoToProShop(MenuDriver& game) {
    game.ChooseCard(1);
    game.WaitFor("MenuEvents");
    game.ChooseCard(0);
    game.WaitFor("MenuStageSelect");
    game.TurnToCard(0);
    Go(game, "BtnNavigateNext", "MenuWeaponSelect");
    Go(game, "BtnNavigateNext", "MenuLoadout");
  }
  void PlayStage(MenuDriver& game) {
    Go(game, "BtnNavigatePlay", "MenuLoadScript");
    game.Step(3);
    // The cursor comes back with the world.
    ASSERT_TRUE(game.WaitUntil([&] { return !gCursorSuppressed; }, 120));
    game.Tap("Space");
    ASSERT_TRUE(game.StepUntil([&] { return game.Screen() == "MenuGameRunning"; }));
  }

  TestService service;
  const TempFolder documents;
  const HarnessOptions options{.documents = documents / "Documents"};
};

TEST_F(Trip, AWholeVisitIsThereAfterARestart) {
  {
    MenuDriver game(service, options);
    game.SignIn("Robin", "quiver");
    // Enough experience for the next rank, from the developer's screen.
    game.Press("LCtrl");
    game.Tap("E");
    game.Release("LCtrl");
    game.ClickOn("BtnDebugBowUp");
    game.ClickOn("BtnDebugClose");

    GoToProShop(game);
    PlayStage(game);
    MenuPushOnRoot("MenuPostStage");
    game.WaitFor("MenuRoundOver");
    game.Tap("Space");
    game.WaitFor("MenuRoundOverLeaderboard");
    EXPECT_TRUE(game.WaitUntil([&] { return game.Text("TxtPlayerCur") == " Your Current Score:0"; }));
    game.ClickOn("BtnScoresContinue");
    game.WaitFor("MenuRankUp");
    EXPECT_EQ(game.Text("TxtRankUp"), "2");
    game.Click(640, 640);
    game.WaitFor("MenuMain");

    // Fifty Zelcoins, one step, before the shop.
    Go(game, "BtnBarConvert", "MenuConvert");
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsEnabled("BtnZelcoinsSubtract"); }));
    game.ClickOn("BtnZelcoinsSubtract");
    game.ClickOn("BtnConvert2");
    EXPECT_TRUE(game.WaitUntil([&] { return game.IsEnabled("BtnDone"); }));
    EXPECT_EQ(game.Text("TxtSilverCount"), "950");
    Go(game, "BtnDone", "MenuMain");

    GoToProShop(game);
    Go(game, "BtnSights", "MenuAccessorySelect");
    game.TurnToCard(1);
    Go(game, "BtnBuyUseSilver", "MenuBuyResults");
    ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("BtnOk"); }));
    Go(game, "BtnOk", "MenuAccessorySelect");
    Go(game, "BtnNavigateNext", "MenuLoadout");
    EXPECT_TRUE(game.Session().profile.IsItemEquipped(kFivePinSight));

    PlayStage(game);
    game.Tap("Esc");
    game.WaitFor("MenuInGame");
    game.ChooseCard(3);
    game.WaitFor("MenuConfirmExitEvent");
    Go(game, "BtnLeaveYes", "MenuMain");

    game.ChooseCard(4);
    game.WaitFor("MenuOptions");
    game.TurnToCard(0);
    const RECTF music = game.Find<CTL4BASE>("SliderMusic").hitRect;
    game.Click(ToInt(music.left + (music.right - music.left) * 0.9f), ToInt((music.top + music.bottom) / 2));
    Go(game, "BtnNavigateOk", "MenuMain");
    game.ChooseCard(5);
    game.WaitFor("MenuLogin");
    game.ClickOn("BtnExit");
    game.Step(2);
    EXPECT_FALSE(game.IsRunning());
  }

  MenuDriver game(service, options);
  game.Open("MenuLogin");
  game.Step(2);
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtEmail").Text(), "Robin");
  game.SignIn("Robin", "quiver");
  ENTKVT1GAME& session = game.Session();
  EXPECT_EQ(session.profile.rank[kDisciplineBow], 2);
  EXPECT_TRUE(session.profile.IsItemEquipped(kFivePinSight));
  EXPECT_EQ(session.profile.zelcoins, 0);
  EXPECT_EQ(session.profile.glintcoins, 500 + 50 * 9 - 360);
  EXPECT_GT(session.settings.volMusic, 0.8f);
  EXPECT_EQ(game.Screen(), "MenuMain") << "no second welcome";
}

}  // namespace
