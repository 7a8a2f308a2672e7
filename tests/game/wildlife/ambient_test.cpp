/*
 * Puts a flock of crows or a swarm of flies on the SplashWorld meadow and checks how they move,
 * start again and cope with odd settings. Crows and Flies write the entity file, Meadow loads it
 * on top of the stage, and the tests then either step whole frames or call Update and Steer
 * directly to control the time exactly. The picture tests draw, and run long stretches through
 * Unseen before taking a screenshot.
 */
#include <gmock/gmock.h>

#include "game/wildlife/ambient/bird_flock.h"
#include "game/wildlife/ambient/flock_bird.h"
#include "game/wildlife/ambient/fly_swarm.h"
#include "tests/harness/stills.h"

namespace {

using testing::IsEmpty;

// Over the valley's meadow, which is at y = 12. `keys` come first, and so hold.
std::string Crows(const std::string& keys) {
  return "[Entities]\nCrows BirdFlock\n[Crows]\n" + keys +
         "\npos.x=315\npos.y=6\npos.z=260\nspawnRange=5\nminRange.x=305\nminRange.y=5\nminRange.z=250\nmaxRange.x=325\n"
         "maxRange.y=12\nmaxRange.z=270\nvisFactor=10\nmodelFile=Models\\Birds\\Crow.md3\nanimModelName="
         "Models\\Birds\\Crow\n"
         "soundFile1=Sound\\Animals\\CrowCall.wav\n";
}

// The only key added here is the model, and it comes last, so a test may name another model in
// `keys`.
std::string Flies(const std::string& keys) {
  return "[Entities]\nFlies FlySwarm2\n[Flies]\n" + keys + "\nmodelFile=Models\\Insects\\Hoverfly.md3\n";
}

struct Meadow : Harness {
  explicit Meadow(const std::string& entities, bool draw = false)
      : Harness({.files = {{"Life.ini", entities}}, .draw = draw}) {
    // The stage is loaded first, so the ground is there for the entities of Life.ini. Each
    // backslash is doubled once for C++ and once for Lua.
    Lua("Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini') Game.LoadEntitiesIni('Life.ini')");
  }

  BIRDFLOCK& Flock() { return Find<BIRDFLOCK>("Crows"); }
  ENTFLYSWARM2& Swarm() { return Find<ENTFLYSWARM2>("Flies"); }
  // Returns the first child in that mode, or null if there is none, so callers check it before
  // use.
  BIRD* AnyBird(BIRD::Mode mode) {
    for (BIRD& bird : Flock().Children<BIRD>())
      if (bird.GetMode() == mode) return &bird;
    return nullptr;
  }
};

TEST(Flock, ReplacesItsBirdsAtEachStartAndRaisesItsBoxToTheGround) {
  Meadow game(Crows(""));
  EXPECT_EQ(game.Flock().FirstChild()->GetName(), "Bird 0");
  game.Step();
  game.Flock().RunCommand("Start");
  // The flock itself and ten birds. Names count on across starts: the first ten were Bird 0 to 9,
  // so the last is now Bird 19.
  EXPECT_EQ(game.Flock().CountSubtree(), 11);
  EXPECT_EQ(game.Flock().LastChild()->GetName(), "Bird 19");
  // The file sets minRange.y to 5, and the meadow's 12 m are added to it.
  EXPECT_NEAR(game.Flock().GetCollisionBox()->min.y, 17, 0.01f);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(Flock, SteersTenBirdsAFrameWithALongerStep) {
  // With 25 birds, ten are steered in a frame, so each gets a step of 0.1 x 25 / 10 = 0.25 s.
  // Speed falls by half of itself per second: 1 - 0.5 x 0.25 = 0.875, against 1 - 0.5 x 0.1 = 0.95
  // when all three are steered.
  for (const auto& [count, steered, damping] : {std::tuple{3, 3, 0.95f}, {25, 10, 0.875f}}) {
    Meadow game(Crows("numBirds=" + std::to_string(count)));
    // Without rules, damping is all that changes the velocity.
    game.Flock().rules = {};
    for (BIRD& bird : game.Flock().Children<BIRD>()) bird.velocity = {2, 1, 0};
    game.Flock().Update(0.1f);
    int index = 0;
    for (BIRD& bird : game.Flock().Children<BIRD>()) EXPECT_FLOAT_EQ(bird.velocity.y, index++ < steered ? damping : 1);

    game.Flock().Update(0);  // paused
    EntDestroyChildren(&game.Flock());
    game.Create<BIRD>().Start();  // without a flock
    game.Step();
  }
}

TEST(Flock, BirdsDrawTogetherKeepApartAndAlignUnlessTheyDrift) {
  Meadow game(
      Crows("numBirds=2\nsearchFrequency=-1\ndriftFrequency=1000\ndriftTime=9999\nperchFrequency=1e9\nmaxSpeed=9"));
  BIRD &one = game.Find<BIRD>("Bird 0"), &other = game.Find<BIRD>("Bird 1");
  // Both birds are placed afresh on each call, so the results don't depend on the order of calls.
  // The gap lies along x and the flight along z, which keeps the pull apart from the alignment.
  const auto steer = [&](float apart) {
    one.pos = {315, 8, 260};
    one.velocity = {0, 0, 2};
    other.pos = one.pos + kAxisX * apart;
    other.velocity = {0, 0, 3};
    one.Steer(1);
    return one.velocity;
  };
  EXPECT_NEAR(steer(5).x, 5, 1e-4f);
  // Alignment takes up a tenth of the difference in speed: 2 + 0.1 x (3 - 2).
  EXPECT_NEAR(steer(5).z, 2.1f, 1e-4f);
  // At half a metre the push outweighs the pull: 0.5 - 1.5 = -1, away from the other bird.
  EXPECT_NEAR(steer(0.5f).x, 0.5f + 0.5f * (0.5f - 3.5f), 1e-4f);
  EXPECT_EQ(steer(9).x, 0);
  one.Update(1000);
  EXPECT_EQ(steer(5).x, 0);
}

TEST(FlockPicture, WheelsWithinItsRangeAndPerches) {
  Meadow game(Crows("numBirds=30\nperchFrequency=60\nperchDuration=20"), true);
  game.Unseen([&] { game.StepSeconds(30); });
  for (BIRD& bird : game.Flock().Children<BIRD>()) EXPECT_LT(Vec3Distance(bird.pos, {315, 8, 260}), 35);
  ASSERT_TRUE(game.AnyBird(BIRD::kFlying));
  const VECTOR3 flier = game.AnyBird(BIRD::kFlying)->modelMatrix.Position();
  ViewFrom(game, flier + VECTOR3{-3, -2, -4}, flier);
  game.Step();
  game.Screenshot("birds-flock");

  BIRD* percher = nullptr;
  game.Unseen([&] {
    // The lambda leaves the bird it found in `percher`, and the && keeps a null from being
    // followed. A velocity of zero means that the bird has settled.
    game.StepUntil([&] { return (percher = game.AnyBird(BIRD::kPerched)) && percher->velocity == VECTOR3{}; }, 120);
  });
  ASSERT_TRUE(percher);
  const VECTOR3 perch = percher->modelMatrix.Position();
  EXPECT_NEAR(perch.y, 12.2f, 0.05f);
  EXPECT_EQ(percher->GetPitch(), -0.8f);
  ViewFrom(game, perch + VECTOR3{-1, 0.7f, -1}, perch);
  game.Step();
  game.Screenshot("birds-perched");
  game.Unseen([&] { EXPECT_TRUE(game.StepUntil([&] { return percher->GetMode() == BIRD::kFlying; }, 90)); });
}

TEST(Swarm, GivesTenInsectsASecondTheirTurnAtAnyFrameRate) {
  Meadow game(Flies(""));
  for (const int frames : {4, 128}) {
    game.Swarm().Start();
    // At ten turns a second, 2.05 s give 20.5 turns, so 20 insects. Four frames make 5.125 turns
    // each and 128 make 0.16, so the fraction must carry over from frame to frame.
    for (int i = 0; i < frames; ++i) game.Swarm().Update(2.05f / frames);
    const auto insects = game.Swarm().Insects();
    EXPECT_EQ(std::count_if(insects.begin(), insects.end(), [](auto& insect) { return insect.arrivalTime > 0; }), 20);
  }
}

TEST(Swarm, SurvivesSettingsOfZero) {
  for (const char* keys : {"num=0", "num=-3", "speed=0", "updatePerSec=0", "radius=0\nmMaxY=0", "updatePerSec=1e30"}) {
    Meadow game(Flies(keys));
    game.StepSeconds(1);
    // One NaN or infinity among the terms makes the whole sum non-finite.
    for (const auto& insect : game.Swarm().Insects())
      EXPECT_TRUE(std::isfinite(Vec3Length(insect.position) + insect.arrivalTime + insect.heading)) << keys;
  }
}

TEST(Swarm, WithoutAModelTakesAMetreCube) {
  Meadow game("[Entities]\nFlies FlySwarm2\n[Flies]\npos.x=315\npos.y=12\npos.z=260\nmodelFile=Models\\Gone.md3\n");
  const BOX3& box = *game.Swarm().GetCollisionBox();
  EXPECT_EQ(box.min, (VECTOR3{314.5f, 11.5f, 259.5f}));
  EXPECT_EQ(box.max, (VECTOR3{315.5f, 12.5f, 260.5f}));
  EXPECT_THAT(game.Problems(), testing::Each(testing::HasSubstr("could not find")));
}

TEST(SwarmPicture, BuzzesWithinItsCylinder) {
  const std::string place =
      "pos.x=315\npos.y=12.5\npos.z=260\nradius=1\nmMaxY=1\nspeed=1\nupdatePerSec=1000\nvisFactor=9\n";
  Meadow game(Flies(place + "modelFile=Models\\Insects\\Fritillary.md3"), true);
  game.Unseen([&] { game.StepSeconds(10); });
  for (const auto& insect : game.Swarm().Insects()) {
    // Insect positions are relative to the swarm. The limits are the radius of 1 and the height
    // from 0 to 1, with 0.15 m to spare.
    EXPECT_LT(Vec3Length(Vec3Flat(insect.position)), 1.15f);
    EXPECT_NEAR(insect.position.y, 0.5f, 0.65f);
  }
  ViewFrom(game, {315, 13.6f, 258}, {315, 13, 260});
  game.Step();
  game.Screenshot("birds-swarm");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
