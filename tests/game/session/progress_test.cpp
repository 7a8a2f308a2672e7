/*
 * Runs stations and stages through the game object and checks what they leave in the player's
 * profile and at the online service. Tests fill in the round's counters by hand, send the event
 * that ends a station or stage, and call Settle before they rely on the service's answer, because
 * a report is still pending when Send returns. Experience, scores, achievements and the periodic
 * refresh of balances are covered, with failing and stalled requests among them.
 */
#include "game/session/rules/round_rules.h"
#include "tests/game/session/game_fixture.h"

namespace {

using Progress = GameObjectTest;
using server::Fault;

// The ranks begin at 0, 400 and 1200, and the tenth at 60000.
TEST_F(Progress, RanksFollowExperience) {
  // 399 is one short of the second rank. 600 lies a quarter of the way from 400 to 1200, as (600 -
  // 400) / 800 = 0.25. 60000 reaches the tenth and last rank, so no next threshold is left and
  // progress is 1.
  game.profile.xp = {399, 600, 60000};
  game.UpdateRanks();
  EXPECT_EQ(game.profile.rank, (std::array{1, 2, 10}));
  EXPECT_EQ(game.profile.rankedUp, (std::array{false, true, true}));
  EXPECT_FLOAT_EQ(game.GetRankProgress(kDisciplineShotgun), 0.25f);
  EXPECT_EQ(game.GetNextRankXp(kDisciplineBow), 0);
  EXPECT_EQ(game.GetRankProgress(kDisciplineBow), 1);

  // -1 asks for the current discipline, and gives 0 as long as none is chosen.
  EXPECT_EQ(game.GetRank(-1), 0);
  game.currentDiscipline = kDisciplineShotgun;
  EXPECT_EQ(game.GetRank(-1), 2);

  // Negative experience leaves the rank at the 2 it had, while 0 takes the third from 10 down to
  // 1. RecalcRanks lifts the first to 2 without marking it as a rank gained.
  game.profile.xp = {400, -5, 0};
  game.RecalcRanks();
  EXPECT_EQ(game.profile.rank, (std::array{2, 2, 1}));
  EXPECT_FALSE(game.profile.rankedUp[kDisciplineRifle]);
  EXPECT_EQ(game.GetRankProgress(kDisciplineShotgun), 0);
}

TEST_F(Progress, ARoundReachesTheProfileAndTheServiceOnce) {
  SignIn();
  harness.WriteFile("Stage.lua", "function PostStage() posted = true end Script.WaitFrame(3) resumed = true");
  game.StartStageScript("Stage.lua");
  game.eventCategory = kCategorySkeet | kCategoryTrap;
  game.selectedStage = game.tables.stages->GetAt(4);
  game.stageSlot = 4;
  game.profile.glintcoins = 500;
  round.score = 12;
  round.extraHits = 5;
  round.glintcoins = 250;
  round.pendingXp = 60;
  round.claysHit = 12;

  Send(KVT1_STATIONEND);
  EXPECT_EQ(game.serverStatus, ServerStatus::kPending);
  // The profile gains the station's 40 at once, before the service has answered.
  EXPECT_EQ(game.profile.xp, (std::array{0, 40, 0}));
  game.EndStage();
  Settle();
  // A second end of the same stage must add nothing: 500 + 250 stays 750, and the 12 clays do not
  // become 24.
  game.EndStage();
  Settle();
  EXPECT_EQ(game.serverStatus, ServerStatus::kAccepted);
  EXPECT_EQ(std::tuple(game.profile.glintcoins, game.profile.claysHit, game.profile.GetBestScore(4)),
            std::tuple(750, 12, 12));
  // Five steps outlast the script's wait of three frames. That resumed is still nil shows that the
  // waiting script was stopped with the stage, although PostStage ran.
  harness.Step(5);
  EXPECT_EQ(harness.Eval("posted, resumed"), "true, nil");

  // After the reset these values can only come from the service: 100 is the station's 40 plus the
  // 60 that were pending, and 17 is the score of 12 plus 5 extra hits.
  game.profile.Reset();
  game.client.RequestBalancesAndExperience();
  game.client.RequestTopScore(kServiceShotgun, game.selectedStage->guid);
  Settle();
  EXPECT_EQ(game.profile.glintcoins, 750);
  EXPECT_EQ(game.profile.xp, (std::array{0, 100, 0}));
  EXPECT_EQ(game.client.OwnTopScore().score, 17);
}

TEST_F(Progress, AFailedReportStaysFailedUntilTheNextRound) {
  SignIn();
  game.eventCategory = kCategoryRifle;
  game.selectedStage = game.tables.stages->GetAt(2);
  game.client.RequestTopScore(kServiceRifle, game.selectedStage->guid);  // there is none yet
  Settle();
  EXPECT_EQ(game.serverStatus, ServerStatus::kAccepted);

  for (const auto& [endpoint, code] :
       {std::pair{"add_player_score.php", KVT1_SCOREFAILED}, std::pair{"add_player_exp.php", KVT1_SERVERERROR}}) {
    service.SetFault(endpoint, Fault::kRefuse, 1);
    round.score = 5;
    Send(KVT1_STATIONEND);
    // Neither a further report nor a success event may cover up the failure; only PrepareStage
    // clears it.
    game.RecordStageStats();
    Settle();
    Send(KVT1_UPDATEOK);
    EXPECT_EQ(game.serverStatus, ServerStatus::kFailed) << endpoint;
    EXPECT_EQ(game.serverErrorCode, code);
    game.PrepareStage();
    EXPECT_EQ(game.serverStatus, ServerStatus::kAccepted);
  }
  Send(KVT1_ADDCREDITSFAILED);
  EXPECT_EQ(game.serverStatus, ServerStatus::kFailed);
}

TEST_F(Progress, ExperienceThatABusyClientDropsStaysPending) {
  SignIn();
  game.eventCategory = kCategoryRifle;
  // The stalled request keeps the client busy while the second station ends. The first station's
  // experience was handed over, leaving 0; the second finds no taker, so 30 + 40 = 70 stays
  // pending.
  service.SetFault("add_player_exp.php", Fault::kStall);
  Send(KVT1_STATIONEND);
  EXPECT_EQ(round.pendingXp, 0);
  round.pendingXp = 30;
  Send(KVT1_STATIONEND);
  EXPECT_EQ(round.pendingXp, 70);
  service.ClearFaults();
}

// Only the record gains it; there is no discipline to report it under.
TEST_F(Progress, AStationWithoutACategoryAddsNoDisciplinesExperience) {
  SignIn();
  // Categories are bit flags: -1 has every bit set and 0 has none, yet neither may pick a
  // discipline. The two stations leave 2 * 40 = 80 in the round.
  for (const int category : {-1, 0}) {
    game.eventCategory = category;
    Send(KVT1_STATIONEND);
    Settle();
    EXPECT_EQ(game.profile.xp, (std::array{0, 0, 0})) << category;
  }
  EXPECT_EQ(round.xp, 80);
  EXPECT_EQ(round.pendingXp, 80);
  EXPECT_EQ(game.serverStatus, ServerStatus::kAccepted);
  EXPECT_EQ(service.CountRequests("add_player_exp.php"), 0);
}

TEST_F(Progress, BalancesAreRefreshedFiveTimes) {
  SignIn();
  const size_t before = service.Requests().size();
  game.ScheduleBalanceRefresh();
  std::vector<int> seconds;
  for (size_t seen = before, second = 1; second < 200; ++second) {
    game.Update(1);
    // With the client's threads stopped before the count, a request is counted in the second that
    // caused it.
    game.client.StopThreads();
    if (std::exchange(seen, service.Requests().size()) != seen) seconds.push_back(second);
  }
  // The first refresh comes after 5 seconds and four more at intervals of 30. The loop runs on to
  // 199, so a sixth at 155 would be noticed.
  EXPECT_EQ(seconds, (std::vector{5, 35, 65, 95, 125}));
}

TEST_F(Progress, AchievementsAreEarnedAtTheirThresholds) {
  const auto earned = [&] {
    game.EvaluateAchievements();
    std::vector<int> rows;
    for (int row = 0; row < 50; ++row)
      if (game.profile.IsAchievementEarned(row)) rows.push_back(row);
    return rows;
  };
  // Ten clays are enough for row 6, but no stage is running yet, and 59.9 falls just short of the
  // distance.
  round.claysHit = 10;
  game.profile.longestKillDistance = 59.9f;
  EXPECT_THAT(earned(), testing::IsEmpty());

  // The clean round, row 1, waits for the screen at the end.
  game.stageRunning = true;
  game.profile.longestKillDistance = 60;
  game.profile.careerCounters[AID_GOOSE] = 20;
  EXPECT_EQ(earned(), (std::vector{3, 5, 6}));

  // A list that begins with -1 names no level and counts as met; with 999 in front of the -1 it
  // does not.
  AchievementInfo objectives{.type = 1, .levels = {-1}, .threshold = 1};
  EXPECT_TRUE(IsAchievementMet(objectives, game.profile, round, false, *game.tables.stages));
  objectives.levels = {999, -1};
  EXPECT_FALSE(IsAchievementMet(objectives, game.profile, round, false, *game.tables.stages));
}

// Row 6 needs ten clays in the round, row 2 one rare animal in the career, row 1 a round without illegal hits.
TEST_F(Progress, TheEndOfARoundEarnsWhatTheRoundAndTheCareerHoldTogether) {
  game.stageRunning = true;
  round.claysHit = 10;
  round.rareHits = 1;
  round.illegalHits = 1;
  // This call clears the round's clays, so row 6 has to be judged before that, and row 2 only
  // after the rare hit has joined the career.
  game.RecordStageStats();
  EXPECT_EQ(round.claysHit, 0);
  for (const auto& [row, earned] : {std::pair{6, true}, {2, true}, {1, false}, {0, false}})
    EXPECT_EQ(game.profile.IsAchievementEarned(row), earned) << row;
}

}  // namespace
