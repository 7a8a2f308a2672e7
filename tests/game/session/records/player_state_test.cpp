/*
 * Checks the player's record: what a reset clears, what the summary gathers over rounds, where the
 * career counters lie, and how scripts reach it.
 */
#include "game/session/records/player_state.h"

#include <gtest/gtest.h>

#include "engine/entity/script/script_library.h"
#include "tests/harness/harness.h"

namespace {

TEST(PlayerState, ARoundEndsInTheSummary) {
  PLAYERSTATE player;
  player.AddAmmo(1);
  player.UseAmmo();
  // Ammunition stops at 0, so the 5 added next make 5 and not 4.
  player.UseAmmo();
  player.AddAmmo(5);
  for (int round = 0; round < 2; ++round) {
    player.AddScore(30);
    player.AddXp(4);
    // The list holds 100 hits and drops the last one. Entry 99 therefore has 99 points, which
    // outlast the reset, and two rounds list 200.
    for (int hit = 0; hit < 101; ++hit) player.AddHit("Clay", 20, hit, 1, 1);
    EXPECT_EQ(player.hitCount, 100);
    player.AccumulateTotals();
    player.Reset();
  }
  EXPECT_EQ(player.score, 0);
  EXPECT_EQ(player.ammo, 5);
  EXPECT_EQ(player.hitList[99].points, 99);
  EXPECT_EQ(player.summary.score, 60);
  EXPECT_EQ(player.summary.xp, 8);
  EXPECT_EQ(player.summary.hitsListed, 200);
}

TEST(PlayerState, CareerCountersRunThroughKillsBestsAndObjectives) {
  PLAYERSTATE player;
  for (const int species : {-1, 36, 37}) {
    player.CountSpecies(species);
    player.RecordSpeciesBest(species, 9);
    player.RecordSpeciesBest(species, 4);
  }
  player.CompleteObjective(25);
  // Only species 36 is in range. Its kills are counter 36, its best is 37 + 36 = 73, where 4 does
  // not replace 9, and objective 25 is 74 + 25 = 99.
  const std::map<int, int> nonZero{{36, 1}, {73, 9}, {99, 1}};
  for (int i = -1; i < 100; ++i) EXPECT_EQ(player.CareerCounter(i), nonZero.contains(i) ? nonZero.at(i) : 0) << i;
}

TEST(PlayerState, ScriptsReachOnlyARecordThatTheyWereGiven) {
  // Static, so that the lambda below can use it without a capture.
  static PLAYERSTATE player;
  Harness game;
  LbRegisterPlayerStateLib();
  LbRegisterLibrary("Test", {{"Player", [](ScriptCall& call) { call.ReturnPart(&player, *gEngine.world); }},
                             {"World", []() -> ENTBASE* { return gEngine.world; }}});
  game.Lua("PlayerState.SetShotsFired(Test.Player(), 7.9) PlayerState.SetShotsFired(Test.World(), 3)");
  EXPECT_EQ(player.shotsFired, 7);
  EXPECT_EQ(game.Eval("PlayerState.GetShotsFired(Test.Player()), PlayerState.GetShotsFired(Test.World())"), "7, nil");
}

}  // namespace
