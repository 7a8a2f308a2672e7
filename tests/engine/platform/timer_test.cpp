/*
 * Moves a manual clock by hand and checks the raw, game and scaled times that the timer derives
 * from it. Step advances the clock before updating the timer, so one call stands for one frame of
 * the given length. The step cap and the scale act on scaled time alone, while a pause holds back
 * game time as well.
 */
#include "engine/platform/timer.h"

#include <gtest/gtest.h>

#include "engine/host/clock.h"
#include "engine/platform/frame_clock.h"

namespace {

class Timer : public testing::Test {
 protected:
  void Step(uint32_t ms) {
    clock.Advance(ms);
    SlTimerUpdate(timer);
  }

  host::ManualClock clock{0xFFFFFFF8};  // the 32-bit count wraps within the first step
  SLTIMER timer = *SlTimerNew();
};

TEST_F(Timer, CapsScalesAndRoundsOnlyTheScaledClock) {
  SlTimerSetMaxStep(timer, 100);
  // The cap comes before the scale: 250 ms is cut to 100, then 2048/1024 doubles it to 200. At
  // 512, 15 ms gives 7.5 and rounds up to 8.
  const struct {
    uint32_t scale, ms, scaledMs;
  } steps[] = {{1024, 16, 16}, {1024, 5000, 100}, {512, 15, 8}, {0, 20, 0}, {2048, 250, 200}};
  for (const auto& step : steps) {
    SlTimerSetScale(timer, step.scale);
    Step(step.ms);
    EXPECT_EQ(timer.gameDtMs, step.ms);
    EXPECT_EQ(timer.scaledDtMs, step.scaledMs);
  }
  EXPECT_FLOAT_EQ(timer.scaledDt, 0.2f);

  PublishFrameClock(timer);
  EXPECT_FLOAT_EQ(GameTimeSeconds, 5.301f);
  EXPECT_FLOAT_EQ(GameScaledTimeSeconds, 0.324f);
  // The published times are globals, so an empty timer is published to keep these values out of
  // later tests.
  PublishFrameClock({});
}

TEST_F(Timer, PausesNestAndEndWithAZeroStep) {
  Step(10);
  SlTimerPause(timer);
  SlTimerPause(timer);
  SlTimerResume(timer);
  Step(500);
  EXPECT_FLOAT_EQ(timer.rawDt, 0.5f);
  EXPECT_FLOAT_EQ(timer.gameDt, 0.01f);
  EXPECT_EQ(timer.scaledDt, 0);

  SlTimerResume(timer);
  Step(500);
  // The first step after a pause counts as zero, so only the steps of 10 and 20 ms reach game
  // time.
  EXPECT_EQ(timer.gameDt, 0);
  EXPECT_EQ(timer.scaledDt, 0);

  Step(20);
  EXPECT_EQ(timer.gameTimeMs, 30u);
  EXPECT_EQ(timer.scaledTimeMs, 30u);
  EXPECT_EQ(timer.gameFrames, 2u);
  EXPECT_EQ(timer.rawFrames, 4u);
}

TEST_F(Timer, ASpareResumeCancelsTheNextPause) {
  SlTimerResume(timer);
  SlTimerPause(timer);
  Step(10);
  Step(20);
  EXPECT_EQ(timer.gameTimeMs, 20u);
}

}  // namespace
