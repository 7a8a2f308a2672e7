/*
 * Checks how the reticle maps the mouse to the screen, and how score blips live and die in their
 * pool, with the camera fixture's game stepped by whole frames.
 */
#include "engine/platform/input/input_event.h"
#include "game/player/reticle_cursor.h"
#include "game/player/score_blip.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

using Reticle = CameraTest;
using Blips = CameraTest;

TEST_F(Reticle, FollowsTheMouseWithinLimitsAndItsOwnerBeyondThem) {
  auto& reticle = game.Create<ENTRETICLECURSOR1>();
  reticle.SetInputScale(2, 2);
  reticle.SetInputOffset(0, 5);
  // Scale comes before offset: y = 20 * 2 + 5 = 45, while x = 150 is held at 100. SetNormalizedPos
  // below goes beyond that limit.
  reticle.HandleInput({SLEV_MOUSEPOS, SLINPUTEVENT::FromFloat(75), SLINPUTEVENT::FromFloat(20)});
  EXPECT_EQ(std::pair(reticle.x, reticle.y), std::pair(100.0f, 45.0f));

  reticle.SetNormalizedPos(0.5f, 0.5f);
  EXPECT_EQ(std::pair(reticle.x, reticle.y), std::pair(960.0f, 180.0f));
  EXPECT_EQ(std::pair(reticle.GetNormalizedPos().x, reticle.GetNormalizedPos().y), std::pair(0.5f, 0.5f));
}

TEST_F(Blips, WaitFadeInHoldAndFadeOutInRealTime) {
  game.Game().SetTimeScale(0.1f);
  const SCOREBLIPITEM& blip = *Started<ENTSCOREBLIP>("Blips").AddBlip(
      u"+10", {.times = {0.49f, 0.39f, 0.99f, 0.4f}, .color = 0xFF123456, .riseSpeed = -10}, {.y = 100});
  // Frames of 20 ms.
  const struct {
    int frames;
    bool shown;
    int alpha;
  } kSteps[] = {{24, false, 0}, {11, true, 130}, {10, true, 255}, {50, true, 255}, {15, true, 63}, {6, false, 0}};
  // A phase starts on the frame that ends the one before it: the wait of 0.49 s ends at 0.50, so
  // at 0.70 the fade is 0.20 / 0.39 through, alpha 130.
  for (const auto& [frames, shown, alpha] : kSteps) {
    game.Step(frames);
    EXPECT_EQ(blip.IsShown(), shown) << frames;
    EXPECT_NEAR(blip.color >> 24, alpha, 1) << frames;
  }
  // Shown from 0.50 to 2.30 s, it rises 1.8 * 10 = 18.
  EXPECT_NEAR(blip.pos.y, 82, 0.25f);
}

TEST_F(Blips, APoolOfTwentyRefusesMoreUntilOneIsFree) {
  auto& blips = Started<ENTSCOREBLIP>("Blips");
  EXPECT_EQ(blips.AddBlip3D(std::u16string(300, u'x'), {}, {})->text.size(), 255u);
  for (int i = 0; i < 9; ++i) blips.AddPopBlip(u"Hit", {.times = {.hold = 5}}, 0, {});
  // One plain blip and nine pop blips of two halves hold 19 places, so this one gets a single
  // half.
  EXPECT_TRUE(blips.AddPopBlip(u"Room for one half", {.times = {.hold = 5}}, 0, {}));
  EXPECT_FALSE(blips.AddBlip(u"Full", {}, {}));
  game.Step(4);  // the first, whose phases have no length and which has no camera to face
  EXPECT_TRUE(blips.AddBlip(u"Room", {}, {}));
}

}  // namespace
