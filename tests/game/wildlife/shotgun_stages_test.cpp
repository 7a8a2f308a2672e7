// The shotgun stages, played from the menus to the leaderboard by a marksman who aims with the mouse as a player does.

#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "game/menus/shop/prices.h"
#include "tests/game/menus/menu_driver.h"
#include "tests/game/wildlife/shotgun_marksman.h"

namespace {

using testing::IsEmpty;

// One row of the table that drives the test. A stage without clays keeps 0, which the round must
// then report as its launched clays.
struct ShotgunStage {
  int guid = 0;
  int category = kCategorySkeet;
  const char* name = "";
  int clays = 0;
  bool bought = false;  // a new player does not have it yet
  int zelcoins = 0;     // granted to buy it with, where a new player's Glintcoins fall short
};

// Fields left out of a row keep their defaults. The ridge trap is both bought and granted 100
// Zelcoins, so it takes the gold button; the sporting stage has no grant and takes the silver one.
constexpr ShotgunStage kStages[] = {
    {10200, kCategoryTrap, "stage-trap", 25},
    {10201, kCategorySkeet, "stage-skeet", 25},
    {10202, kCategorySkeet, "stage-sporting", 25, true},
    {10300, kCategorySkeet, "stage-marsh"},
    {10301, kCategoryTrap, "stage-drive"},
    {10203, kCategoryTrap, "stage-ridge-trap", 25, true, 100},
};

// The first field of the service's answer that comes after so many others, such as 400 from "+++1|400"; -1 for none.
int ServiceValue(TestService& service, std::string_view endpoint, int field, server::Query query) {
  const std::string reply = service.Accounts().Answer(endpoint, query).value_or("");
  // For "+++1|400" and field 1, the start is 3, past the pluses; the separator at 4 moves it to 5,
  // and atoi reads 400 up to the next character that is not a digit. An empty reply has no start
  // and gives -1.
  size_t start = reply.find_first_not_of('+');
  for (int skipped = 0; skipped < field && start != std::string::npos; ++skipped) start = reply.find('|', start) + 1;
  if (start == std::string::npos || start == 0) return -1;
  return std::atoi(reply.c_str() + start);
}

int TotalScoreOn(const MenuDriver& game) {
  const std::string text = game.Text("TxtTotalScore");
  // Only what follows the colon is read, and stoi skips the blanks before the number. It throws
  // when no number is there, which fails the test.
  return std::stoi(text.substr(text.find(':') + 1));
}

TEST(ShotgunStages, TheMarksmanPlaysEachFromTheMenusToTheLeaderboard) {
  for (const ShotgunStage& stage : kStages) {
    SCOPED_TRACE(stage.name);
    // Each stage gets its own service and program, so balances, experience and top score start
    // afresh, and the exact comparisons at the end hold for one round alone.
    TestService service;
    MenuDriver game(service);
    ENTKVT1GAME& session = game.Session();
    game.Unseen([&] { game.SignIn(); });
    session.eventCategory = stage.category;
    session.currentDiscipline = kDisciplineShotgun;
    // Whose rank has unlocked the stage.
    session.profile.rank[kDisciplineShotgun] = FindShopItem(*session.tables.items, stage.guid)->silverRank;
    game.Open("MenuStageSelect", stage.guid);
    ASSERT_EQ(session.selectedStage->guid, stage.guid);
    if (stage.zelcoins > 0) {
      service.Accounts().GrantZelcoins("hunter", "secret", stage.zelcoins);
      // The grant changes only the account at the service. The session learns of it by asking, and
      // the purchase below must wait for that answer.
      session.client.RequestBalances();
      ASSERT_TRUE(game.WaitUntil([&] { return session.profile.zelcoins >= stage.zelcoins; }));
    }
    if (stage.bought) {
      // A stage that is not owned cannot be played yet; the way on is tried only after the
      // purchase has put it into the profile.
      EXPECT_FALSE(game.IsEnabled("BtnNavigateNext"));
      game.ClickOn(stage.zelcoins > 0 ? "BtnBuyUseGold" : "BtnBuyUseSilver");
      game.WaitFor("MenuBuyResults");
      ASSERT_TRUE(game.WaitUntil([&] { return game.IsShown("BtnOk"); }));
      game.Step(2);
      game.ClickOn("BtnOk");
      game.WaitFor("MenuStageSelect");
      ASSERT_TRUE(session.profile.HasItem(stage.guid));
    }
    // The same button name leads on from two screens in a row, so each click waits for its screen
    // before the next one is made.
    for (const auto& [button, screen] : {std::pair{"BtnNavigateNext", "MenuWeaponSelect"},
                                         {"BtnNavigateNext", "MenuLoadoutGun"},
                                         {"BtnNavigatePlay", "MenuLoadScript"}}) {
      game.ClickOn(button);
      game.WaitFor(screen);
    }
    game.Unseen([&] { ASSERT_TRUE(game.WaitUntil([] { return !gCursorSuppressed; }, 60)); });
    game.Click(100, 100);
    ASSERT_TRUE(game.StepUntil([&] { return (session.gameFlags & GF_READYTOSTART) != 0; }, 5));

    // The marksman plays until the round is over; a picture is taken at his third shot.
    ShotgunMarksman marksman(game);
    // The condition is checked before each step, so the marksman aims once a frame and his input
    // lands in the frame that follows. The 0.02 seconds must match the length of a frame, because
    // he divides by it to get a quarry's velocity.
    const auto play = [&](const std::function<bool()>& until) {
      game.Unseen([&] {
        game.StepUntil(
            [&] {
              marksman.TakeAim(0.02f);
              return until() || game.Screen() == "MenuRoundOver";
            },
            900);
      });
    };
    play([&] { return marksman.shots >= 3; });
    // The third press has been posted but not stepped when play returns. This step carries it out,
    // and it lies outside Unseen because a frame skipped there would leave nothing to photograph.
    if (game.IsRunning() && std::getenv("FERNHOLLOW_SHOTS")) {
      game.Step();
      game.Screenshot(stage.name);
    }
    // With a condition that never holds, only the end of the round or the limit of 900 game
    // seconds stops him. He is the same marksman, so his count goes on from the earlier shots.
    play([] { return false; });
    ASSERT_EQ(game.Screen(), "MenuRoundOver");
    EXPECT_GT(marksman.shots, 5);
    const PLAYERSTATE& round = session.LocalPlayerState();
    EXPECT_GT(round.summary.score, 0);
    EXPECT_EQ(round.summary.claysLaunched, stage.clays);
    const int total = TotalScoreOn(game);
    game.Shoot(std::string(stage.name) + "-totals");

    // The reports go out in real time. They must be done before the leaderboard and the service
    // are compared with this round's total.
    game.Unseen([&] { ASSERT_TRUE(game.WaitUntil([&] { return !session.client.IsReporting(); }, 30)); });
    game.Tap("Enter");
    ASSERT_EQ(game.Screen(), "MenuRoundOverLeaderboard");
    const std::string top = Format("Your Top Score: %i", total);
    EXPECT_TRUE(game.WaitUntil([&] { return game.Text("TxtPlayerSelf") == top; })) << game.Text("TxtPlayerSelf");
    game.Shoot(std::string(stage.name) + "-leaderboard");

    // What the round earned is what the service holds.
    const std::string player = std::to_string(session.playerId), guid = std::to_string(stage.guid);
    // Only a purchase with Glintcoins lowers the balance checked next. The ridge trap was paid for
    // in Zelcoins, so its spent amount is 0.
    const int spent =
        stage.bought && stage.zelcoins == 0 ? FindShopItem(*session.tables.items, stage.guid)->silverPrice : 0;
    EXPECT_EQ(ServiceValue(service, "get_player_credits.php", 0, {{"pid", player}}),
              server::AccountService::kStartingGlintcoins - spent + round.summary.glintcoins);
    EXPECT_EQ(ServiceValue(service, "get_player_exp.php", 1, {{"pid", player}, {"t", "3"}}), round.summary.xp);
    EXPECT_EQ(ServiceValue(service, "get_player_top_score.php", 3, {{"pid", player}, {"t", "3"}, {"s", guid}}), total);
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

}  // namespace
