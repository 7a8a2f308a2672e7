/*
 * Runs the score and the timer of the HUD from a small layout and checks their text, their beeps
 * and where they stand. The fixture loads the layout by script, which leaves both entities in Lua
 * globals for the tests. Beeps are found by mixing the sound offline, one slice for each game
 * step, and noting the timer's value when it turns loud. The derived fixture turns drawing on and
 * measures the columns of white text.
 */
#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/sound/offline_mix.h"
#include "engine/platform/sound/sound.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "engine/ui/hud/score.h"
#include "engine/ui/hud/timer.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLayout = R"([Entities]
HudScore HudScore Menus
HudTimer HudTimer Menus
[HudScore]
pos.x=1250
pos.y=20
hAlign=2
value=77
total=3000
hitBonusTotal=50
showBonus=TRUE
deltaPos.y=-8
hitBonusPos.y=50
fontName=Fonts\Trajan Pro_40.abc
hitBonusFontFile=Fonts\MilfordCondensed_20_Outlined.abc
[HudTimer]
pos.x=640
pos.y=12
hAlign=1
fontName=Fonts\Trajan Pro_40.abc
)";

class ScoreAndTimer : public testing::Test {
 protected:
  explicit ScoreAndTimer(bool draw = false) {
    // A global switch, set before the game exists; game is an optional so that it can be made
    // after this call.
    Ds2SetOfflineMixing(true);
    game.emplace(HarnessOptions{.files = {{"Counters.ini", kLayout}}, .draw = draw});
    game->Lua(R"(Game.LoadEntitiesIni("Counters.ini")
                 score = Entity.FindName(Game.GetRootEntity(), "HudScore")
                 timer = Entity.FindName(Game.GetRootEntity(), "HudTimer"))");
  }
  ~ScoreAndTimer() override { Ds2SetOfflineMixing(false); }

  HUDSCORE& Score() { return game->Find<HUDSCORE>("HudScore"); }
  HUDTIMER& Timer() { return game->Find<HUDTIMER>("HudTimer"); }
  std::string ScoreLine() { return Narrow(Score().ScoreLine()); }

  // Runs the clock, and gives the nearest whole second of each beep that the mix holds.
  std::vector<long> BeepsWithin(int seconds) {
    constexpr int kStepsASecond = 50;
    std::vector<long> beeps;
    constexpr float kAboveTheEcho = 0.1f;
    bool sounding = false;
    for (int step = 0; step < seconds * kStepsASecond; ++step) {
      game->Step();
      const auto mix = Ds2MixOffline(kOfflineMixRate / kStepsASecond);
      const bool loud =
          std::ranges::any_of(mix, [](StereoFrame frame) { return std::abs(frame.left) > kAboveTheEcho; });
      // Just the step in which the sound sets in counts, so a beep that lasts several steps is
      // noted once.
      if (loud && !sounding) beeps.push_back(std::lround(Timer().value));
      sounding = loud;
    }
    return beeps;
  }

  std::optional<Harness> game;
};

TEST_F(ScoreAndTimer, TheScoreCountsToEachValueWithinItsLimits) {
  game->Step();
  EXPECT_EQ(ScoreLine(), "0");
  Score().SetValue(1001);  // at 1201.2 a second
  const AllocationCounter allocations;
  // 0.5 x 1201.2 = 600.6 shows as 600. The whole count takes 0.833 seconds, so the 0.84 reached
  // below is past its end.
  game->StepSeconds(0.5f);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(ScoreLine(), "600");
  game->StepSeconds(0.34f);
  EXPECT_EQ(ScoreLine(), "1,001");

  for (const auto& [value, shown] : {std::pair{2000000, "999,999"}, {-5, "0"}}) {
    Score().SetValue(value);
    game->StepSeconds(0.86f);
    EXPECT_EQ(ScoreLine(), shown);
  }
}

TEST_F(ScoreAndTimer, TheBonusSetsTheRateOfBothLines) {
  game->Lua("Entity.SetBool(score, 'showTotal', TRUE)");
  // The bonus is set last and its rate holds for the score too: both stand at 20.5 after a second,
  // though the score is bound for 1000.
  Score().SetValue(1000);
  Score().SetHitBonus(41);  // 20.5 a second
  game->StepSeconds(1);
  EXPECT_EQ(ScoreLine(), "20 of 3000");
  EXPECT_EQ(Narrow(Score().BonusLine()), "Hit Bonus: 20 of 50");
}

TEST_F(ScoreAndTimer, AnImmediateValueIsClampedAndCountingGoesOnFromIt) {
  Score().SetPropBool("immediateCountUp", true);
  Score().SetValue(2000000);
  game->Step();
  EXPECT_EQ(ScoreLine(), "999,999");
  Score().SetValue(500);
  // Written as a property, the value is counted to even now: 500 + 0.1 x 200 = 520, or 519 when
  // the float falls just short.
  game->Lua("Entity.SetInt(score, 'value', 600)");  // at the first rate, 200 a second
  game->StepSeconds(0.1f);
  EXPECT_THAT(ScoreLine(), testing::AnyOf("519", "520"));
}

TEST_F(ScoreAndTimer, TheTimerShowsTheSecondThatItIsIn) {
  // A part of a second counts as a whole one: 75.2 becomes 76 seconds, 1:16. Below zero the text
  // stays at :01.
  const std::tuple<float, bool, const char*> kCases[] = {
      {2.5f, false, ":03"}, {75.2f, false, "1:16"}, {-7, false, ":01"}, {59.996f, true, "1:00"}};
  for (const auto& [value, countUp, text] : kCases) {
    Timer().value = value;
    Timer().countUp = countUp;
    EXPECT_EQ(Timer().Text(), text);
  }
}

TEST_F(ScoreAndTimer, TheTimerBeepsThroughItsLastSecondsWhileItIsSeen) {
  game->Lua("Entity.SetFloat(timer, 'value', 4.5)");
  // On its way from 4.5 to 1.5 the value passes 4 in silence and beeps at 3 and 2.
  EXPECT_THAT(BeepsWithin(3), ElementsAre(3, 2));
  Timer().value += 3;
  EXPECT_THAT(BeepsWithin(6), ElementsAre(3, 2, 1));
  game->Lua("Entity.SetFloat(timer, 'value', 3.5) Entity.Command(timer, 'DeActivate')");
  // The clock runs on unseen from 3.5 to 1.5, which is why 1 is the one beep left after Activate.
  EXPECT_THAT(BeepsWithin(2), IsEmpty());
  game->Lua("Entity.Command(timer, 'Activate')");
  EXPECT_THAT(BeepsWithin(2), ElementsAre(1));
}

class DrawnScoreAndTimer : public ScoreAndTimer {
 protected:
  // The cursor is hidden because white in it would be taken for text.
  DrawnScoreAndTimer() : ScoreAndTimer(true) { gCursorImage = kCursorHidden; }

  // The first and the last column that hold white, of those given.
  std::pair<int, int> WhiteColumns(int from, int to) const {
    const Picture frame = game->Frame();
    // Starts inside out, so the first white pixel sets both ends. With no white at all the result
    // stays {to, from}.
    std::pair<int, int> found = {to, from};
    for (int y = 0; y < frame.height; ++y)
      for (int x = from; x < to; ++x)
        if (frame.Rgb(x, y) == 0xFFFFFF) found = {std::min(found.first, x), std::max(found.second, x)};
    return found;
  }
};

TEST_F(DrawnScoreAndTimer, AlignOnTheirPlaces) {
  // A background that is not pure white, so that WhiteColumns finds the text.
  gEngine.sceneView->SetPropColor3("color", {0.6f, 0.8f, 1});
  Timer().value = 130;
  Score().SetHitBonus(250);
  Score().SetValue(12500);
  game->StepSeconds(0.5f);
  game->Screenshot("hud-score-timer");
  const auto [first, last] = WhiteColumns(0, 900);
  EXPECT_NEAR((first + last) / 2, 640, 4);
  // hAlign=2 ends the score at pos.x=1250, and its last pure white column lies a few pixels before
  // that.
  EXPECT_NEAR(WhiteColumns(900, 1280).second, 1247, 4);
  EXPECT_TRUE(Score().TestFlags(EF_PARENTRELATIVE));
  EXPECT_THAT(game->Problems(), IsEmpty());
}

}  // namespace
