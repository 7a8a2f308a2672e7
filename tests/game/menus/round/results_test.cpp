/*
 * Plays a round to its end and checks the screens that follow: station table, totals,
 * leaderboards, saving, rank-up and the error screen. FinishRound does what a stage script would
 * do at the last station; the test then steps frames and presses keys while the menus move on.
 * Reports to the service run alongside, so a test waits for a screen or a condition wherever an
 * answer matters, and sets a fault before the request that is to meet it.
 */
#include "engine/entity/event_senders.h"
#include "engine/host/text.h"
#include "engine/ui/controls/card_stack.h"
#include "engine/ui/controls/static_text.h"
#include "engine/world/view/scene_view.h"
#include "game/menus/round/station_over.h"
#include "game/player/targets/tactical_target.h"
#include "tests/game/menus/round/round_fixture.h"

namespace {

using server::Fault;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Results : public RoundFixture {
 protected:
  ENTTACTICALTARGET& AddTarget(std::string_view name, float metres, bool reviewed = true) {
    auto& target = game.Create<ENTTACTICALTARGET>();
    target.displayName = name;
    target.reviewMode = reviewed;
    target.SetPos({0, 0, metres});
    return target;
  }

  // The cells of each row of the station's table, joined; a star marks a yellow row.
  std::vector<std::string> StationRows() const {
    // Cells are grouped by exact height, so those of one row must share the same y; within a row
    // they join in the order of the children.
    std::map<float, std::string> byHeight;
    for (const CTL4STATICTEXT& cell : game.Find("Frame2").Children<CTL4STATICTEXT>()) {
      std::string& row = byHeight[cell.pos.y];
      row += (!row.empty() ? "|" : cell.color == 0xFFFFFF00 ? "*" : "") + Narrow(cell.caption);
    }
    std::vector<std::string> rows;
    for (const auto& [y, row] : byHeight) rows.push_back(row);
    return rows;
  }

  // The figures are set after StartRound, which clears the round's summary. Nothing is waited for
  // here: MenuPostStage is merely pushed, and the caller steps on to MenuRoundOver.
  void FinishRound(int discipline, int score, int extraHits = 0) {
    StartRound(discipline);
    round.score = score;
    round.extraHits = extraHits;
    round.glintcoins = 25;
    Broadcast(KVT1_STATIONEND);
    MenuPushOnRoot("MenuPostStage");
  }

  // A failed assertion leaves only this helper; the calling test runs on.
  void GoOnToSaving() {
    game.WaitFor("MenuRoundOver");
    game.Tap("Space");
    game.ClickOn("BtnScoresContinue");
    ASSERT_EQ(game.Screen(), "MenuSaving");
  }
};

TEST_F(Results, AStationListsItsTargets) {
  StartRound(kDisciplineBow);
  // The world has a camera of this name too, so it goes before the test makes its own.
  TakeTheWorldAway();
  game.Create<CTL4STATICTEXT>("MainCamera");
  AddTarget("Far Target", 50);
  AddTarget("Elsewhere", 10, false);
  ENTTACTICALTARGET& near = AddTarget("Near Target", 20);
  // Just this hit counts. The second on the same target is ignored, and the third differs in case
  // from "Far Target", which stays a miss. Hence 4 Glintcoins and not 4 + 1 + 5.
  round.AddHit("Near Target", 18, 9, 4, 11);
  round.AddHit("Near Target", 30, 1, 1, 1);
  round.AddHit("far target", 50, 10, 5, 5);
  MenuPushOnRoot("MenuStationOver");
  game.Shoot("rounds-station");
  EXPECT_FALSE(session.IsPaused());
  EXPECT_EQ(game.Text("TxtGlintcoinsEarned"), "4");
  EXPECT_EQ(game.Text("TxtXPEarned"), "51");
  EXPECT_EQ(round.summary.stations, 1);
  EXPECT_EQ(round.summary.claysLaunched, 2);
  EXPECT_EQ(round.hitCount, 0);

  GeSendResultsTarget(&near);
  game.Shoot("rounds-station-marked");
  // The near row shows the distance of its hit: 18 m / 0.9144 = 19.7, so 20, where the target's
  // own 20 m would give 22. The missed target has its position: 50 m is 54.7, so 55. The
  // unreviewed target has no row.
  EXPECT_THAT(StationRows(), UnorderedElementsAre("*Near Target|20 Yards|9", "Far Target|55 Yards|Miss"));
  EXPECT_EQ(game.Find("MenuStationOver").GetPropBool("done"), false);
  game.Click(100, 100);
  EXPECT_EQ(game.Find("MenuStationOver").GetPropBool("done"), true);

  MenuPop(true);
  session.practiceMode = true;
  round.AddHit("Near Target", 18, 9, 4, 11);
  MenuPushOnRoot("MenuStationOver");
  EXPECT_EQ(game.Text("TxtGlintcoinsEarned") + game.Text("TxtXPEarned"), "00");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Results, ARoundEndsInTotalsLeaderboardAndARank) {
  // Service and local profile are both put 10 short of the next rank, so the 40 points of this
  // round cross it.
  session.client.AddExperienceAllNow(session.GetNextRankXp(kDisciplineShotgun) - 10);
  session.profile.xp[kDisciplineShotgun] = session.GetNextRankXp(kDisciplineShotgun) - 10;
  FinishRound(kDisciplineShotgun, 300, 20);
  round.summary.stations = 5;
  // The fade still runs at 3.9 s and is over by 5.4 s, which brackets the change of screen.
  game.StepSeconds(3.9f);
  EXPECT_EQ(game.Screen(), "MenuPostStage");
  EXPECT_GT(game.Find<ENTSCENEVIEW>("MasterFader").fadeAlpha, 0.7f);
  game.StepSeconds(1.5f);
  ASSERT_EQ(game.Screen(), "MenuRoundOver");
  EXPECT_EQ(MenuDepth(), 1);
  EXPECT_EQ(game.Text("TxtNumStations"), "Total Stations: 5");
  EXPECT_EQ(game.Text("TxtHitBonus"), "Hit Bonuses: 20");
  EXPECT_EQ(game.Text("TxtTotalScore"), "Total Score: 320");
  EXPECT_EQ(game.Text("TxtTotalXp"), "40");
  EXPECT_EQ(game.Text("TxtTotalSilver"), "25");
  game.Shoot("rounds-totals");

  // A score still on its way could be missing from the leaderboard that is asked for next.
  game.WaitUntil([&] { return !session.client.IsReporting(); });
  game.Tap("Enter");
  ASSERT_EQ(game.Screen(), "MenuRoundOverLeaderboard");
  EXPECT_TRUE(game.WaitUntil([&] { return game.Text("TxtPlayerSelf") == "Your Top Score: 320"; }));
  EXPECT_EQ(game.Text("TxtPlayerCur"), " Your Current Score:320");
  EXPECT_EQ(game.Text("TxtPlayer1") + game.Text("TxtScore1"), "1: hunter320");
  EXPECT_EQ(game.Text("TxtPlayer2") + game.Text("TxtScore2"), "2: - -");
  game.Shoot("rounds-round-leaderboard");

  game.Tap("Enter");
  game.StepSeconds(2);
  game.Shoot("rounds-saving");
  EXPECT_EQ(game.Screen(), "MenuSaving");
  game.WaitFor("MenuRankUp");
  EXPECT_EQ(game.Text("TxtRankUp"), "2");
  game.Shoot("rounds-rank-up");
  game.ClickOn("BtnRankUpContinue");
  EXPECT_EQ(game.Screen(), "MenuMain");

  // This second round earns too little for another rank, so saving leads straight to the main
  // menu.
  FinishRound(kDisciplineShotgun, 10);
  GoOnToSaving();
  game.WaitFor("MenuMain");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Results, OnlyTheShotgunHasHitBonuses) {
  FinishRound(kDisciplineRifle, 300, 20);
  game.WaitFor("MenuRoundOver");
  EXPECT_FALSE(game.IsShown("TxtHitBonus"));
  EXPECT_EQ(game.Text("TxtTotalScore"), "Total Score: 300");
}

TEST_F(Results, AFailedReportEndsInTheErrorScreen) {
  const std::pair<std::string_view, int> reports[] = {{"add_player_credits.php", KVT1_ADDCREDITSFAILED},
                                                      {"add_player_score.php", KVT1_SCOREFAILED}};
  for (const auto& [endpoint, code] : reports) {
    service.SetFault(endpoint, Fault::kMissing);
    FinishRound(kDisciplineRifle, 300);
    GoOnToSaving();
    game.WaitFor("MenuNetworkError");
    // A general server error is accepted beside the report's own code.
    EXPECT_THAT(session.serverErrorCode, testing::AnyOf(code, KVT1_SERVERERROR)) << endpoint;
    // The failure logs the player out, so the next pass signs in anew and meets just its own
    // fault.
    service.ClearFaults();
    game.Open("MenuLogin");
    game.SignIn();
  }

  service.SetFault("add_player_exp.php", Fault::kRefuse);
  FinishRound(kDisciplineRifle, 300);
  // The refusal can come before or after the totals appear. If before, the error screen follows
  // without a stop at saving.
  game.WaitUntil([&] { return session.serverStatus == ServerStatus::kFailed; });
  if (game.Screen() == "MenuRoundOver") GoOnToSaving();  // the answer took longer than the fade
  game.WaitFor("MenuNetworkError");
}

TEST_F(Results, SavingWaitsForASlowReport) {
  service.SetFault("add_player_score.php", Fault::kStall);
  session.client.RequestAddScore(kServiceRifle, 10100, 300);
  game.Open("MenuSaving");
  // The report must be held by the server before the stall ends, or it is simply answered.
  EXPECT_TRUE(game.WaitUntil([&] { return service.CountRequests("add_player_score.php") == 1; }));
  // Drawn frames of the world would let the report run into the client's time limit.
  game.Unseen([&] { game.StepSeconds(5); });
  EXPECT_EQ(game.Screen(), "MenuSaving");
  service.ClearFaults();
  game.WaitFor("MenuNetworkError");  // a stall ends in "not found"
}

TEST_F(Results, AFailedLeaderboardSaysSoAndIsNoFailedRound) {
  service.SetFault("get_top_n_player_scores.php", Fault::kMissing);
  FinishRound(kDisciplineRifle, 300);
  game.WaitFor("MenuRoundOver");
  game.Tap("Space");
  EXPECT_TRUE(game.WaitUntil([&] { return game.IsShown("TxtScoresFailed"); }));
  game.Shoot("rounds-leaderboard-failed");
  game.ClickOn("BtnScoresContinue");
  // A failed report would end in MenuNetworkError; scores that cannot be read do not hold up the
  // round.
  game.WaitFor("MenuMain");
}

TEST_F(Results, AStageNobodyHasPlayedHasEmptyRows) {
  ChooseStage(kDisciplineBow);
  game.Open("MenuLeaderboard");
  EXPECT_TRUE(game.WaitUntil([&] { return service.CountRequests("get_player_top_score.php") == 1; }));
  // The count tells only that the request arrived. Stopping the threads waits until the answer is
  // in, and the two frames let the screen take it up.
  session.client.StopThreads();
  game.Step(2);
  EXPECT_EQ(game.Text("TxtPlayer10"), "10: - -");
  EXPECT_EQ(game.Text("TxtPlayerSelf"), "");
  EXPECT_EQ(game.Text("TxtEventName"), "Meadow Range");
  EXPECT_FALSE(game.IsShown("TxtScoresFailed"));
  game.TurnToCard(4);
  EXPECT_EQ(game.Text("TxtPlayer10"), "10: - -") << "every period shows the same rows";
  game.Shoot("rounds-leaderboard-last");
  game.TurnToCard(1);
  game.Shoot("rounds-leaderboard");
  game.Tap("Esc");
  EXPECT_EQ(game.Screen(), "MenuStageSelect");
  game.Open("MenuLeaderboard");
  EXPECT_EQ(game.Find<CTL4CARDSTACK1>("CardStack").current, 1) << "it opens on the period last shown";
}

}  // namespace
