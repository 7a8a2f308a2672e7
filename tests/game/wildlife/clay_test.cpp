/*
 * Throws clay pigeons in a harness game and checks how they fly, fall, break and splash, and that
 * they leave no entities or voices behind. Each test builds a ClayGround from the ini keys it
 * needs, which loads a small world with the trap in it. Launch() throws one clay and steps a
 * frame; the test then runs the clock or forces a state, and reads the result from the clay or the
 * engine's globals. Clays hang under the entity Last, where Sizes() finds them.
 */
#include <gmock/gmock.h>

#include "engine/entity/event_senders.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/world/water/ripple_manager.h"
#include "game/wildlife/clays/clay_launcher.h"
#include "game/wildlife/clays/clay_pigeon.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"

namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// A launcher 5 m above level ground that throws straight along z at 20 m/s. The keys given come first, and so hold.
HarnessOptions Ground(const std::string& keys) {
  return {.files = {{"Ground.ini",
                     "[Entities]\nPost EntNull\nTrap ClayPigeonLauncher\nLast EntNull\nSprays Particles\n[Trap]\n" +
                         keys + "\npos.x=0\npos.y=5\npos.z=0\narc=0\nvelMin=20\nvelMax=20\n"}}};
}

struct ClayGround : Harness {
  explicit ClayGround(const std::string& keys = "") : ClayGround(Ground(keys)) {}
  explicit ClayGround(HarnessOptions options) : Harness(std::move(options)) {
    Lua("Game.LoadEntitiesIni('Ground.ini')");
  }

  ENTCLAYPIGEONLAUNCHER& Trap() { return Find<ENTCLAYPIGEONLAUNCHER>("Trap"); }
  // The newest clay comes first among the instances, so this is the one just thrown, even while
  // others fly. The reference turns null when the clay goes, and the tests wait for that.
  EntRef<ENTCLAYPIGEON> Launch() {
    Trap().LaunchSingle();
    Step();
    return EntFirstInstance<ENTCLAYPIGEON>();
  }
  // Oldest first.
  std::vector<float> Sizes() {
    std::vector<float> sizes;
    for (ENTCLAYPIGEON& clay : Find("Last").Children<ENTCLAYPIGEON>()) sizes.push_back(clay.scale.x);
    return sizes;
  }
};

int PlayingVoices() {
  int playing = 0;
  for (int i = 0; i < Ds2GetVoiceCount(); ++i) playing += Ds2GetVoiceInfo(i).sample != nullptr;
  return playing;
}

TEST(Clays, FlyLevelForTheirTimeAndThenFall) {
  // The lifetime is two seconds plus adjustLifetime, but at least 0.1: -2 would leave nothing and
  // gives 0.1, while 1 gives 3. At 20 m/s that makes 40, 2 and 60 m.
  for (const auto& [keys, seconds] : {std::pair{"", 2.0f}, {"adjustLifetime=-2", 0.1f}, {"adjustLifetime=1", 3.0f}}) {
    ClayGround game(keys);
    const EntRef<ENTCLAYPIGEON> clay = game.Launch();
    ASSERT_TRUE(game.StepUntil([&] { return clay->GetState() == ENTCLAYPIGEON::kFalling; }));
    // A frame lasts 20 ms, so the change may be seen one frame late.
    EXPECT_NEAR(clay->Age(), seconds, 0.021f);
    EXPECT_NEAR(clay->pos.z, 20 * seconds, 0.9f);
    EXPECT_EQ(clay->pos.y, 5);
    EXPECT_TRUE(game.StepUntil([&] { return !clay; }, 2));
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

TEST(Clays, CurveAndRoll) {
  {
    // z x y is -x, so 5 m/s/s to the left: 2.5 m in a second.
    ClayGround game("curving=1\ncurvature=1");
    const EntRef<ENTCLAYPIGEON> clay = game.Launch();
    // Launch() has stepped once already, so this completes 50 frames, or one second: half of 5
    // times 1 squared is 2.5.
    game.Step(49);
    EXPECT_NEAR(clay->pos.x, -2.5f, 0.1f);
  }
  ClayGround game("actAsRabbit=1\nrabbitLoss=0.5");
  const EntRef<ENTCLAYPIGEON> clay = game.Launch();
  game.StepSeconds(5.9f);
  EXPECT_NEAR(clay->pos.y, 0.216f, 0.05f);
  EXPECT_TRUE(game.StepUntil([&] { return !clay; }, 1));
}

TEST(Clays, APairAlwaysStartsWithAFullSizeClay) {
  ClayGround game("clayType=4\nbirdScale=2");
  // Sizes alternate from throw to throw: full, small, then full and small for the double, then
  // full again. The small one is 0.56 of birdScale, so 1.12 here.
  for (const char* command : {"LaunchSingle", "LaunchSingle", "LaunchDouble", "LaunchSingle"})
    game.Trap().RunCommand(command);
  EXPECT_THAT(game.Sizes(), ElementsAre(2, FloatEq(1.12f), 2, FloatEq(1.12f), 2));
}

TEST(Clays, TheWaypointStartsOneCountdown) {
  ClayGround game("wptTriggered=1\nlaunchWptName=Post\nwptLaunchDelay=0.5\nnumClays=2");
  // A waypoint other than launchWptName must start nothing. Had it done so, its half second would
  // be over long before the check for no clays.
  GeSendWaypointReached(&game.Find("Last"));
  game.StepSeconds(1);
  GeSendWaypointReached(&game.Find("Post"));
  game.StepSeconds(0.46f);
  EXPECT_THAT(game.Sizes(), IsEmpty());
  game.StepSeconds(1.5f);
  EXPECT_EQ(game.Sizes().size(), 2u);
}

TEST(Clays, AHitIsGradedByItsPlaceAndShatteringFreesOneBaby) {
  ClayGround game("babyLaunch=1");
  const EntRef<ENTCLAYPIGEON> clay = game.Launch();
  EXPECT_NEAR(clay->ShotHitDistance(clay->pos + VECTOR3{0.25f, 0, 0}, 0.9f), 0.75f, 0.01f);
  // A miss is reported as -1, not as a zero distance.
  EXPECT_EQ(clay->ShotHitDistance(clay->pos + VECTOR3{1.1f, 0, 0}, 0.9f), -1);

  clay->ChangeState(ENTCLAYPIGEON::kShattered);
  ENTCLAYPIGEON& baby = *EntFirstInstance<ENTCLAYPIGEON>();
  EXPECT_TRUE(baby.IsSpecial());
  EXPECT_NEAR(Vec3Length(baby.GetVelocity()), 23, 0.01f);
  // Two sizes remain below, so the baby, shattered in its turn, has freed no third clay.
  baby.ChangeState(ENTCLAYPIGEON::kShattered);
  EXPECT_THAT(game.Sizes(), ElementsAre(4, FloatEq(3.32f)));
}

TEST(Clays, NothingIsLeftOfMissedOrBrokenOnes) {
  ClayGround game("soundActive=1\nclaySoundFile=Sound\\Animals\\BabyClay.wav");
  // The counts to compare with are taken after a first frame, so that what the world itself sets
  // up and plays is part of them.
  game.Step();
  const int entities = gEngine.root->CountSubtree();
  const int voices = PlayingVoices();
  for (int i = 0; i < 200; ++i) game.Launch();
  EXPECT_GT(PlayingVoices(), voices);
  game.StepSeconds(6);
  EXPECT_EQ(PlayingVoices(), voices);

  for (auto hit : {ENTCLAYPIGEON::kPowdered, ENTCLAYPIGEON::kShattered, ENTCLAYPIGEON::kChipped})
    game.Launch()->ChangeState(hit);
  game.StepSeconds(7);
  EXPECT_EQ(gEngine.root->CountSubtree(), entities);
}

// The trap keeps what its clays use, so that a throw after the last clay has gone reads no file.
TEST(Clays, AThrowWhenNoneIsLeftLoadsNothingAgain) {
  ClayGround game("soundActive=1\nclaySoundFile=Sound\\Animals\\BabyClay.wav");
  game.Launch();
  game.StepSeconds(7);
  ASSERT_EQ(EntFirstInstance<ENTCLAYPIGEON>(), nullptr);
  for (auto model : {"ClayStandardBreak4", "ClaySpecialBreak4", "ClaySpecialRedBreak4"})
    EXPECT_TRUE(Mdl3ExIsLoaded(model)) << model;
  game.Launch();
  const std::string log = game.Log();
  // The first and the last match are the same place only if the line was not logged a second time.
  EXPECT_EQ(log.find("BabyClay.wav)... loaded."), log.rfind("BabyClay.wav)... loaded."));
}

TEST(Clays, BreakOverTheLakeWherePiecesSplashOnceEach) {
  HarnessOptions options = Ground("pos.x=200\npos.y=13\npos.z=260\nvelMin=4\nvelMax=4\npitch=-0.3\nadjustLifetime=0");
  options.draw = true;
  // The 17 characters are the whole line with its newline. Particles found below then belong to
  // the valley.
  options.files["Ground.ini"].erase(options.files["Ground.ini"].find("Sprays Particles\n"), 17);
  ClayGround game(options);
  game.Lua("Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini')");
  game.Find("Last").LinkAsLastChild(gEngine.world);
  // The order under the world is now valley, clays, sprays.
  if (ENTBASE* sprays = EntFindClass(gEngine.world, "Particles")) sprays->LinkAsLastChild(gEngine.world);
  ViewFrom(game, {207, 13, 263}, {200, 13.7f, 263});

  std::vector<EntRef<ENTCLAYPIGEON>> clays;
  game.Unseen([&] {
    for (int i = 0; i < 4; ++i) {
      clays.push_back(game.Launch());
      // With the step in Launch(), throws are 23 frames apart, about 1.8 m at 4 m/s. The first
      // clay is 70 frames old, or 1.4 s, when it is broken, so its two seconds are not yet up.
      game.Step(i < 3 ? 22 : 0);
    }
    clays[0]->ChangeState(ENTCLAYPIGEON::kPowdered);
    clays[1]->ChangeState(ENTCLAYPIGEON::kShattered);
    clays[2]->ChangeState(ENTCLAYPIGEON::kChipped);
    game.Step(9);
  });
  game.Step();
  game.Screenshot("clays-broken");

  // Only the shattered clay may reach the water, or the ripples of the others would be counted
  // too.
  for (int i : {0, 2, 3}) clays[i]->Destroy();
  game.Unseen([&] { game.StepUntil([&] { return !clays[1] || clays[1]->pos.y < 9; }); });
  EXPECT_EQ(std::ranges::count_if(gRippleMgr->Slots(), &RIPPLESLOT::IsLive), 16);
}

}  // namespace
