#include <gmock/gmock.h>

#include "engine/host/text.h"
#include "game/menus/round/leaderboard.h"
#include "game/menus/shop/buy_item.h"
#include "tests/game/menus/menu_driver.h"
#include "tests/service_support/test_service.h"

namespace {

constexpr int kQuiver = 5000;  // 180 Glintcoins
constexpr int kMeadowRange = 10000;

// A screen that asks the service, what the player does there to make it ask, and what the screen then shows.
struct AskingScreen {
  const char* name;
  const char* endpoint;
  void (*ask)(MenuDriver& game);
  std::string (*shown)(MenuDriver& game);
  const char* failure;  // the screen's own words for a service that fails
};

void SignInAgain(MenuDriver& game) {
  game.Open("MenuLogin");
  game.SignIn();
}

std::string ErrorPageOrScreen(MenuDriver& game) {
  game.StepUntil([&] { return game.Screen() == "MenuNetworkError"; });
  return game.Screen() == "MenuNetworkError" ? game.Text("MNETxtMessage") : game.Screen();
}

// The end of the stage comes last: the failure of a report stays until the next round.
const AskingScreen kAskingScreens[] = {
    {"sign-in", "user_login.php",
     [](MenuDriver& game) {
       game.Open("MenuLogin");
       game.SubmitLogin();
     },
     [](MenuDriver& game) { return game.Text("TxtStatusMsg"); }, "Server could not be found."},
    {"synchronisation", "get_player_list.php",
     [](MenuDriver& game) {
       game.Open("MenuLogin");
       game.SubmitLogin();
       game.WaitFor("MenuServerSynch");
     },
     [](MenuDriver& game) { return game.Text("TxtLoading"); }, "Communications error! Exiting."},
    {"leaderboard", "get_top_n_player_scores.php",
     [](MenuDriver& game) {
       SignInAgain(game);
       game.Session().currentDiscipline = kDisciplineBow;
       MENULEADERBOARD::SetEventId(kMeadowRange);
       game.Open("MenuLeaderboard");
     },
     // Ten empty rows would say that nobody has scored.
     [](MenuDriver& game) {
       return game.IsShown("TxtScoresFailed") ? game.Text("TxtScoresFailed") : game.Text("TxtPlayer1");
     },
     "The scores could not be loaded."},
    {"conversion", "subtract_player_zelcoins.php",
     [](MenuDriver& game) {
       SignInAgain(game);
       game.Open("MenuConvert");
       game.ClickOn("BtnZelcoinsSubtract");
       game.ClickOn("BtnConvert2");
     },
     [](MenuDriver& game) { return game.Text("TxtStatus"); }, "Transaction Failed"},
    {"purchase", "subtract_player_credits.php",
     [](MenuDriver& game) {
       SignInAgain(game);
       MENUBUYITEM::SetItem(kQuiver);
       game.Open("MenuBuyItem");
       MenuTop()->SetReturnMenu("MenuMain");
       game.ClickOn("BtnConfirmSilver");
     },
     ErrorPageOrScreen, "Server failed to respond to purchase request.\nYou will need to login again.\n63"},
    {"end of the stage", "add_player_exp.php",
     [](MenuDriver& game) {
       SignInAgain(game);
       game.Session().eventCategory = kCategoryArchery;
       game.Session().AwardStationXp();
       game.Open("MenuSaving");
     },
     ErrorPageOrScreen, "Experience earned failed to update on the server.\nYou will now be logged out.\n70"},
};

}  // namespace

// However the reply breaks, the player hears that the service failed: never that the password was wrong, that nobody
// has scored, or that the coins are too few.
TEST(ServiceFailures, EveryScreenTellsABrokenReplyAsTheServiceFailing) {
  for (const auto& [fault, name] :
       {std::pair{server::Fault::kServerError, "an error page"}, std::pair{server::Fault::kTrickle, "a trickle"},
        std::pair{server::Fault::kChunkCut, "a cut"}}) {
    TestService service;
    service.timeoutMs = 3000;  // the game gives up on a trickle only then, and each such case waits it out
    MenuDriver game(service);
    for (const AskingScreen& screen : kAskingScreens) {
      SCOPED_TRACE(Format("%s, against %s", screen.name, name));
      service.SetFault(screen.endpoint, fault);
      screen.ask(game);
      game.Session().client.StopThreads();  // the answer is in
      game.Step(2);
      EXPECT_EQ(screen.shown(game), screen.failure);
      service.ClearFaults();
    }
  }
}
