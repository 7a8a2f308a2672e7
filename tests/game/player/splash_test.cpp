/*
 * Asks for bursts of sprites through the static SpawnSplash, then reads the manager's pool, or the
 * drawn picture, to see what became of them. The order of calls matters in the first test: the
 * same kind of burst is requested before a manager exists, before Start and after Destroy, and
 * none of these may do harm.
 */
#include <gmock/gmock.h>

#include "game/player/splash_manager.h"
#include "tests/harness/stills.h"

namespace {

void Splash(int count, float seconds) {
  ENTSPLASH2MGR::SpawnSplash({}, 0.05f, count, seconds, seconds, 1, 1, 0.3f, 0.3f);
}

int CountBusy(const ENTSPLASH2MGR& manager) {
  return std::ranges::count_if(manager.Sprites(), [](const auto& sprite) { return !sprite.IsFree(); });
}

TEST(Splashes, AFullPoolGivesUpItsNewestAndNoPoolDoesNothing) {
  Harness game;
  Splash(3, 1);
  auto& manager = game.Create<ENTSPLASH2MGR>();
  Splash(3, 1);
  manager.Start();
  manager.numSlots = 500;
  Splash(4, 1);
  EXPECT_EQ(CountBusy(manager), 4);

  manager.Update(0.5f);
  Splash(6, 2);
  // Both sprites land in slot 4. The pool of ten is full and its six newest share an age of 0, so
  // the first sprite replaces the first of those, and the second finds that replacement just as
  // new.
  Splash(2, 3);
  std::vector<float> durations;
  for (const auto& sprite : manager.Sprites()) durations.push_back(sprite.duration);
  EXPECT_THAT(durations, testing::ElementsAre(1, 1, 1, 1, 3, 2, 2, 2, 2, 2));

  // 0.5 + 0.6 = 1.1 s, which ends the four one-second sprites and leaves the other six.
  manager.Update(0.6f);
  manager.Draw();
  EXPECT_EQ(CountBusy(manager), 6);

  manager.numSlots = -1;
  manager.Start();
  Splash(3, 1);
  manager.Destroy();
  Splash(3, 1);
}

TEST(Splashes, RiseFromTheirPointAndVanish) {
  Harness game({.draw = true, .width = 640, .height = 480, .stepMs = 100});
  game.Create<ENTCLEAR>().color = {};
  game.Create<ENTSPLASH2MGR>().Start();
  ViewFrom(game, {0, 0, -2}, {});
  constexpr int kBelowCursor = 64;
  const auto litRows = [&](int from, int to) {
    const Picture frame = game.Frame();
    return std::count_if(&frame.pixels[from * 640], &frame.pixels[to * 640], [](uint32_t c) { return c & 0xFFFFFF; });
  };

  Splash(10, 1);
  game.Step(6);
  game.Screenshot("water-splash");
  // The origin projects to the middle row, about 240 of 480, so a burst that only rises lights
  // pixels above it and none below. Six steps of 100 ms catch it at 0.6 s of its one second.
  EXPECT_GT(litRows(kBelowCursor, 240), 1000);
  EXPECT_EQ(litRows(243, 479), 0);
  game.Step(6);
  EXPECT_EQ(litRows(kBelowCursor, 479), 0);
}

}  // namespace
