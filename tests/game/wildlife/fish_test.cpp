/*
 * Runs the fish of a valley's lake through their states and checks the spawner that makes them,
 * the fears that drive them and the cameras that follow them. A Pond loads the valley and then a
 * spawner called Shoal, whose keys decide how many fish there are and when they come. Tests either
 * force a state with ChangeState() and step until the next one, or let the fish live by themselves
 * and watch. Fears made by Frighten() act on them from outside, and the ripple manager shows where
 * they broke the surface.
 */
#include "game/wildlife/fish/fish.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/paths/fear.h"
#include "engine/world/view/scene_view.h"
#include "engine/world/water/ripple_manager.h"
#include "game/player/cameras/fishing_cameras.h"
#include "game/wildlife/fish/fish_spawner.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

constexpr VECTOR3 kMiddle = {205, 9, 270};  // of the valley's lake, a metre under its surface

struct Pond : Harness {
  explicit Pond(const std::string& keys, bool draw = false)
      : Harness({.files = {{"Pond.ini", "[Entities]\nShoal FishSpawner Trees\n[Shoal]\n" + keys +
                                            "\npos.x=205\npos.y=9\npos.z=270\nradius=5\nheight=1\n"}},
                 .draw = draw}) {
    // Pond.ini refers to Trees without defining it, so the valley has to be loaded first.
    Lua(R"(Game.LoadEntitiesIni('Maps\\SplashWorld\\SplashWorld.ini') Game.LoadEntitiesIni('Pond.ini'))");
  }

  ENTFISHSPAWNER& Shoal() { return Find<ENTFISHSPAWNER>("Shoal"); }
  // Needs at least one fish, as the instance is dereferenced unchecked. With several it is just
  // the first.
  ENTFISHKVT1& OnlyFish() { return *EntFirstInstance<ENTFISHKVT1>(); }
  int CountFish() { return EntCountClass(gEngine.root, "FishKvt1", 1000); }
  ENTFEAR& Frighten(int type) {
    ENTFEAR& fear = Create<ENTFEAR>();
    fear.pos = kMiddle;
    // Far wider than the spawner's radius of 5, so a fish anywhere in its water is within reach.
    fear.SetRadius(20);
    fear.SetEnabled(type);
    return fear;
  }
};

constexpr const char* kOneFish = "spawnNow=1\nminFish=1\nmaxFish=1";

TEST(Fish, FindTheWayOutOfTheirCylinder) {
  // The cylinder stands upright and 25 is its radius squared. From x = 1 the wall at 5 is 4 away,
  // and the one at -5 is 6 away; the height of 7 plays no part. From outside, at 6, the answer is
  // -1 in each direction tried.
  EXPECT_EQ(CylinderExitDistance(kAxisX, {1, 7, 0}, {}, 25), 4);
  EXPECT_EQ(CylinderExitDistance(-kAxisX, {1, 0, 0}, {}, 25), 6);
  for (const VECTOR3 direction : {kAxisX, kAxisZ, kUp})
    EXPECT_EQ(CylinderExitDistance(direction, {6, 0, 0}, {}, 25), -1);
}

TEST(Fish, ASpawnerSpawnsOnceAndSendsThemAway) {
  // The numbers are the fish present after loading and after two requests. A second request adds
  // none, a monster comes only on request and not with spawnNow, and an unknown animal gives no
  // fish.
  for (const auto& [keys, atStart, onRequest] : {std::tuple{"minFish=3\nmaxFish=3", 0, 3},
                                                 {"minFish=3\nmaxFish=3\nspawnNow=1", 3, 3},
                                                 {"isMonster=1", 0, 1},
                                                 {"isMonster=1\nspawnNow=1", 0, 0},
                                                 {"animalId=99", 0, 0}}) {
    Pond game(keys);
    EXPECT_EQ(game.CountFish(), atStart) << keys;
    for (int request = 0; request < 2; ++request) game.Shoal().RunCommand("SpawnFishFromSpawner");
    EXPECT_EQ(game.CountFish(), onRequest) << keys;
    if (onRequest == 0) continue;

    game.OnlyFish().SetPropBool("isSpecial", true);  // its sparkles are the spawner's child too
    game.OnlyFish().Recalc();
    game.Shoal().RunCommand("RemoveFishFromSpawner");
    // Removal takes about five seconds: the fish are all there at 4.9 s and gone, sparkles
    // included, by 5.9 s.
    game.StepSeconds(4.9f);
    EXPECT_EQ(game.CountFish(), onRequest);
    game.StepSeconds(1);
    EXPECT_EQ(game.Shoal().FirstChild(), nullptr);
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

TEST(Fish, FleeFromThePlayerButLeapFromOtherFears) {
  Pond game(kOneFish);
  ENTFISHKVT1& fish = game.OnlyFish();
  // Makes the leap certain wherever the fish has the choice, so that fleeing from type 6 is no
  // matter of luck.
  fish.traits.leapChance = 1;
  game.Step();
  // The order matters: the fear of type 1 comes last and leaves the fish leaping, which the steps
  // after the loop build on.
  for (const auto& [type, state] : {std::pair{6, FST_FLEE}, {1, FST_LEAP}}) {
    ENTFEAR& fear = game.Frighten(type);
    fish.pos = kMiddle;
    fish.ChangeState(FST_HOLD);
    game.Step();
    fish.ChangeState(FST_IDLE);
    game.Step();
    EXPECT_EQ(fish.GetState(), state);
    // Otherwise this fear would still act on the fish in the next round.
    fear.Destroy();
  }

  ASSERT_TRUE(game.StepUntil([&] { return !fish.IsUnderwater(); }));
  fish.TakeDamage(1);
  EXPECT_GE(std::ranges::count_if(gRippleMgr->Slots(), &RIPPLESLOT::IsLive), 4);
  EXPECT_TRUE(game.StepUntil([&] { return fish.GetState() == FST_THRASH; }));
  EXPECT_TRUE(fish.IsUnderwater());
}

// A fish that darts at another carries a zone of fear from then on. Its memory is reserved with the fish, so that the
// first attack, in the middle of a stage, allocates nothing.
TEST(Fish, TheFirstAttackMakesTheFishsFearWithoutAllocating) {
  // Two fish, so that each has another to dart at.
  Pond game("spawnNow=1\nminFish=2\nmaxFish=2");
  game.Step();
  for (ENTFISHKVT1& fish : EntInstances<ENTFISHKVT1>()) {
    int64_t allocations = 0;
    {
      // Only the change of state is counted. The checks stay outside this block, since they may
      // allocate themselves.
      const AllocationCounter counter;
      fish.ChangeState(FST_ATTACK);
      allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0) << fish.GetName();
    ASSERT_EQ(fish.GetState(), FST_ATTACK);
    const ENTFEAR* fear = nullptr;
    for (const ENTFEAR& own : fish.Children<ENTFEAR>()) fear = &own;
    ASSERT_NE(fear, nullptr) << fish.GetName();
    EXPECT_EQ(fear->type, 4);
  }
}

TEST(Fish, OneThatIsLiftedLeavesAndOneThatDiesStaysBellyUp) {
  Pond game(kOneFish, true);
  const EntRef<ENTFISHKVT1> fish = &game.OnlyFish();
  game.Unseen([&] {
    // The count is one past the last state, and such a request leaves the fish as it was.
    fish->ChangeState(kFishStateCount);
    EXPECT_EQ(fish->GetState(), FST_IDLE);
    fish->ChangeState(FST_DYING);
    game.StepSeconds(30);
    EXPECT_EQ(fish->GetState(), FST_DYING);
    // Row 1 is the model's own up axis, normalized to take out any scale. A y of 0.087 is the
    // cosine of 85 degrees, so the fish has rolled well over.
    EXPECT_NEAR(Vec3Normalize(fish->modelMatrix.Row(1)).y, 0.087f, 0.01f);

    fish->ChangeState(FST_LIFT);
    EXPECT_TRUE(game.StepUntil([&] { return fish->GetState() == FST_LEAVE; }, 2));
    // The surface is at 10, so it has been lifted 3 m clear of the water.
    EXPECT_NEAR(fish->pos.y, 13, 0.06f);
  });
  ViewFrom(game, fish->pos + fish->modelMatrix.Row(0) * 0.7f, fish->pos);
  game.Step();
  game.Screenshot("fish-lifted");
  game.Unseen([&] { EXPECT_TRUE(game.StepUntil([&] { return !fish; }, 5.1f)); });
}

TEST(Fish, APondRunsTenMinutesWithAllItsEverydayStates) {
  Pond game("spawnNow=1\nminFish=12\nmaxFish=12");
  std::set<int> states;
  int leaps = 0;
  for (int frame = 0; frame < 600 * 50; ++frame) {
    // A brief fright every 3000 frames, which is once a minute, the first at the very start.
    if (frame % 3000 == 0) game.Frighten(1).duration = 0.1f;
    game.Unseen([&] { game.Step(); });
    for (const ENTFISHKVT1& fish : EntInstances<ENTFISHKVT1>()) {
      states.insert(fish.GetState());
      // This counts frames that fish spend above the water, not separate leaps.
      leaps += !fish.IsUnderwater();
      // Fleeing and leaping fish may leave the spawner's radius of 5, but not go far beyond it.
      ASSERT_LT(Vec3Distance(fish.pos, kMiddle), 12) << "state " << fish.GetState() << " in frame " << frame;
    }
  }
  EXPECT_EQ(game.CountFish(), 12);
  EXPECT_GT(leaps, 0);
  EXPECT_THAT(states, IsSupersetOf({FST_IDLE, FST_SWIM, FST_FLEE, FST_LEAP, FST_FOLLOW, FST_ATTACK}));
}

// The angler's camera on the shore keeps a swimming fish in the middle of its view, and the fight camera, while nobody
// pulls at its offsets, shows what the plain shot camera does.
TEST(FishPicture, TheFishingCamerasFollowAFish) {
  constexpr VECTOR3 kShore = {214, 11.5f, 262};
  Pond game(kOneFish, true);
  ENTFISHKVT1& fish = game.OnlyFish();
  // The scene's view has to be in place before the rod camera starts from it.
  ViewFrom(game, kShore + VECTOR3{0, 1, -2}, kMiddle);
  auto& rod = game.Create<ENTKVT1RODFISHCAM>("Rod");
  rod.Start();
  rod.StartFromSceneView(&fish, kShore);
  ASSERT_EQ(game.Find<ENTSCENEVIEW>("Scene").entCamera.Get(), &rod);
  const auto looksAtFish = [&](ENTBASE& camera) {
    // The inverse of the view places the camera in the world: row 2 is the way it looks and row 3
    // where it stands. The cosine allows 0.02 radians, a little over one degree.
    const MAT4 eye = Mat4InverseRigid(camera.GetView()->view);
    return Vec3Dot(eye.Row(2), Vec3Normalize(fish.pos - eye.Row(3))) > std::cos(0.02f);
  };
  for (int look = 0; look < 5; ++look) {
    game.Unseen([&] { game.StepSeconds(2); });
    EXPECT_TRUE(looksAtFish(rod)) << "after " << 2 * look + 2 << " s";
    EXPECT_LT(Vec3Distance(rod.pos, kShore), 0.01f);
  }
  game.Step();
  game.Screenshot("fish-rod-camera");
  // A leap that aims out of the swim area is given up, so it may take a few.
  game.Unseen([&] {
    for (int tries = 0; tries < 10 && fish.IsUnderwater(); ++tries) {
      fish.pos = kMiddle;
      fish.ChangeState(FST_LEAP);
      // Ends on success or as soon as the leap is given up, so that the next try starts from the
      // middle again.
      game.StepUntil([&] { return !fish.IsUnderwater() || fish.GetState() != FST_LEAP; }, 3);
    }
  });
  ASSERT_FALSE(fish.IsUnderwater());
  game.Step();
  EXPECT_TRUE(looksAtFish(rod));
  game.Screenshot("fish-rod-camera-leap");

  auto& fight = game.Create<ENTKVT1CAMFISHFIGHT>("Fight");
  auto& lure = game.Create<ENTKVT1CAMLURE>("Lure");
  // The list needs its type spelled out, as the two pointers differ in type and only share a base.
  for (ENTKVT1CAMBASE* camera : std::initializer_list<ENTKVT1CAMBASE*>{&fight, &lure}) {
    camera->Start();
    camera->followOffsetOn = true;
    camera->followOffset = {0, 1.6f, -3};
    camera->SetTarget(&fish);
    camera->SetLookAt(&fish);
  }
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &fight;
  game.Unseen([&] { game.StepSeconds(3); });
  game.Step();
  game.Screenshot("fish-fight-camera");
  const MAT4 fightView = fight.GetView()->view, lureView = lure.GetView()->view;
  for (int row = 0; row < 4; ++row) EXPECT_LT(Vec3Distance(fightView.Row(row), lureView.Row(row)), 1e-4f) << row;
  // The offset is about 3.4 m long, from 1.6 up and 3 back, so a camera that keeps to it stays
  // within 4 m.
  EXPECT_LT(Vec3Distance(fight.pos, fish.pos), 4);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
