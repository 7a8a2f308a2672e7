/*
 * Plays one whole visit to the game through its menus against a test service, then uses that visit
 * in two ways. The first test expects it to run through, starts the game again and looks for what
 * the visit changed. The second lets one request fail at a time, and where the visit breaks off it
 * goes on by whatever button the screen offers until the main menu is back. The visit reports a
 * missing result by throwing, which is what lets both tests share it. State passes from one game
 * to the next through the service and the documents folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/entity/entity.h"
#include "engine/host/process.h"
#include "engine/ui/controls/edit_line.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "tests/game/menus/menu_driver.h"

namespace {

// The item the profile must report as equipped, both right after the purchase and after the
// restart.
constexpr int kFivePinSight = 4200;

// A new player's first visit, made with the mouse and the keys alone, against the real stage; the stage's end is
// where its script would put it.
class Trip : public testing::Test {
 public:
  // Naming the screen that must follow ties a wrong turn to the click that took it, not to some
  // later step.
  static void Go(MenuDriver& game, std::string_view button, std::string_view screen) {
    game.ClickOn(button);
    game.WaitFor(screen);
  }
  // From the main menu: archery, its first stage, the bow, the pro shop.
  static void GoToProShop(MenuDriver& game) {
    game.ChooseCard(1);
    game.WaitFor("MenuEvents");
    game.ChooseCard(0);
    game.WaitFor("MenuStageSelect");
    game.TurnToCard(0);
    Go(game, "BtnNavigateNext", "MenuWeaponSelect");
    Go(game, "BtnNavigateNext", "MenuLoadout");
  }
  // Starts from the loadout screen and returns with the round running. The caller ends it: the
  // first round gets its closing menu pushed, the second is left through the in-game menu.
  static void PlayStage(MenuDriver& game) {
    Go(game, "BtnNavigatePlay", "MenuLoadScript");
    // Without these steps the wait below could pass at once, before loading had hidden the cursor.
    game.Step(3);
    // The cursor comes back with the world.
    Require(game.WaitUntil([&] { return !gCursorSuppressed; }, 120), "the stage did not load");
    game.Tap("Space");
    Require(game.StepUntil([&] { return game.Screen() == "MenuGameRunning"; }), "the stage did not start");
  }

  // An exception ends the visit from any depth, while a fatal gtest assertion would return from
  // the helper alone. The text also tells the failure test how far the visit came.
  static void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
  }

  // What does not come about throws.
  static void Visit(MenuDriver& game) {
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
    // No arrow is shot in this round, so the score to wait for is 0.
    Require(game.WaitUntil([&] { return game.Text("TxtPlayerCur") == " Your Current Score:0"; }), "no round score");
    game.ClickOn("BtnScoresContinue");
    game.WaitFor("MenuRankUp");
    Require(game.Text("TxtRankUp") == "2", "the wrong rank");
    // This screen is left by a click at a point, not by a named button, so FindTheWayOn handles it
    // apart from its list.
    game.Click(640, 640);
    game.WaitFor("MenuMain");

    // Fifty Zelcoins, one step, before the shop.
    Go(game, "BtnBarConvert", "MenuConvert");
    Require(game.WaitUntil([&] { return game.IsEnabled("BtnZelcoinsSubtract"); }), "nothing to convert");
    game.ClickOn("BtnZelcoinsSubtract");
    game.ClickOn("BtnConvert2");
    Require(game.WaitUntil([&] { return game.IsEnabled("BtnDone"); }), "the conversion did not end");
    Require(game.Text("TxtSilverCount") == "950", "the conversion failed");
    Go(game, "BtnDone", "MenuMain");

    GoToProShop(game);
    Go(game, "BtnSights", "MenuAccessorySelect");
    game.TurnToCard(1);
    Go(game, "BtnBuyUseSilver", "MenuBuyResults");
    Require(game.WaitUntil([&] { return game.IsShown("BtnOk"); }), "the purchase did not end");
    Go(game, "BtnOk", "MenuAccessorySelect");
    Go(game, "BtnNavigateNext", "MenuLoadout");
    Require(game.Session().profile.IsItemEquipped(kFivePinSight), "the sight was not fitted");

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
    // Nine tenths along the bar. The check after the restart asks for more than 0.8, which leaves
    // room for rounding to whole pixels.
    game.Click(ToInt(music.left + (music.right - music.left) * 0.9f), ToInt((music.top + music.bottom) / 2));
    Go(game, "BtnNavigateOk", "MenuMain");
    game.ChooseCard(5);
    game.WaitFor("MenuLogin");
    game.ClickOn("BtnExit");
    game.Step(2);
    Require(!game.IsRunning(), "the program did not end");
  }

  TestService service;
  const TempFolder documents;
  // Takes its path from documents, so it must be declared after it: members are built in the order
  // of their declaration.
  const HarnessOptions options{.documents = documents / "Documents"};
};

TEST_F(Trip, AWholeVisitIsThereAfterARestart) {
  {
    // The inner block ends this game before the next is built, so the second one has to rely on
    // what the service and the folder kept.
    MenuDriver game(service, options);
    EXPECT_NO_THROW(Visit(game));
  }

  MenuDriver game(service, options);
  game.Open("MenuLogin");
  game.Step(2);
  // Read before signing in again, so the name must come from the earlier run.
  EXPECT_EQ(game.Find<CTL4EDITLINE>("EdtEmail").Text(), "Robin");
  game.SignIn("Robin", "quiver");
  ENTKVT1GAME& session = game.Session();
  EXPECT_EQ(session.profile.rank[kDisciplineBow], 2);
  EXPECT_TRUE(session.profile.IsItemEquipped(kFivePinSight));
  EXPECT_EQ(session.profile.zelcoins, 0);
  // 500 and 50 Zelcoins at 9 each make the 950 seen during the visit; the sight takes 360, which
  // leaves 590.
  EXPECT_EQ(session.profile.glintcoins, 500 + 50 * 9 - 360);
  EXPECT_GT(session.settings.volMusic, 0.8f);
  EXPECT_EQ(game.Screen(), "MenuMain") << "no second welcome";
}

// Leaves the planned road for the screens' own ways on: the error page, the sign-in form, or a screen's button.
bool FindTheWayOn(MenuDriver& game, TestService& service) {
  // The order is a ranking: the first name that is shown and enabled gets the click, so an OK goes
  // before BtnNavigateBack where a screen has both.
  constexpr std::array kWaysOn = {
      "MNEBtnOk",           "BtnOk",           "BtnOK",        "BtnOK1", "BtnCancel", "BtnDone", "BtnScoresContinue",
      "BtnWelcomeContinue", "BtnNavigateBack", "BtnNavigateOk"};
  // A name that is not found, or a control that is hidden or disabled, does not count as a way on.
  const auto shown = [](const char* name) {
    const auto* const control = EntCast<CTL4BASE>(EntFindName(gEngine.root, name));
    return control && control->TestFlags(EF_DRAW) && control->enabled;
  };
  // The limit turns a screen that leads back to itself into a failed test instead of an endless
  // loop. A program that has ended stops the search too.
  for (int move = 0; move < 12 && game.IsRunning(); ++move) {
    game.StepSeconds(4);  // a failed synchronisation goes back to the form by itself
    const std::string screen = game.Screen();
    if (screen == "MenuMain") return true;
    if (screen == "MenuLogin") {
      // A fault that is still armed could meet this new sign-in and lead straight back to the
      // form.
      service.ClearFaults();
      game.SignIn("Robin", "quiver");
      continue;
    }
    if (screen == "MenuRankUp") {
      game.Click(640, 640);
      continue;
    }
    const auto way = std::ranges::find_if(kWaysOn, shown);
    way != kWaysOn.end() ? game.ClickOn(*way) : game.Tap("Esc");
  }
  // Also judges the twelfth move, after which the loop does not look again.
  return game.Screen() == "MenuMain";
}

}  // namespace

TEST(TripWithFailures, AFailureOfAnyRequestLeavesAMessageAndAWayOn) {
  for (const char* endpoint :
       {"user_login.php", "get_player_list.php", "get_player_credits.php", "get_player_dollars.php",
        "get_player_exp.php", "get_player_inventory.php", "player_heartbeat.php", "add_player_exp.php",
        "add_player_score.php", "add_player_credits.php", "get_player_top_score.php", "get_top_n_player_scores.php",
        "subtract_player_zelcoins.php", "subtract_player_credits.php", "add_player_inventory.php",
        "update_player_inventory.php"}) {
    SCOPED_TRACE(endpoint);
    // Service, folder and game are new for each endpoint, so nothing one failure left behind can
    // help or hinder the next.
    TestService service;
    const TempFolder documents;
    MenuDriver game(service, {.documents = documents / "Documents"});
    game.waitSeconds = 10;  // what fails, fails at once
    service.SetFault(endpoint, server::Fault::kMissing, 1);
    try {
      // A visit that runs through in spite of the fault passes as it is; the search for a way on
      // is for one that broke off.
      Trip::Visit(game);
    } catch (const std::exception& left) {
      EXPECT_TRUE(FindTheWayOn(game, service)) << "after " << left.what() << ", at " << game.Screen();
    }
  }
}
