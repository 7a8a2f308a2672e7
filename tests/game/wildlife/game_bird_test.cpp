/*
 * Takes game birds through their states in flight, on paths, on the ground and on water, and
 * checks shots, hits and the launcher that flushes them. An Aviary adds birds directly in a chosen
 * state, while a Field also loads a launcher and a three-point path over flat ground at 0.
 * Follow() is the main tool: it steps the game and lists the states a bird passes through, which
 * the tests compare with the expected chain. Birds hang under the entity Last, so Launched()
 * counts there and tests clear its children between rounds. The picture tests draw the birds as
 * well.
 */
#include "game/wildlife/birds/game_bird.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/entity/event_senders.h"
#include "engine/entity/hit_test.h"
#include "engine/scene/paths/waypoint_path.h"
#include "engine/world/water/ripple_manager.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/birds/bird_launcher.h"
#include "tests/harness/stills.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its lake is at y = 10, and its meadow at 12.
constexpr char kLoadValley[] = "Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini')";
constexpr VECTOR3 kLake = {240, 10, 262}, kMeadow = {315, 12, 260};

// Without a terrain, the ground is at 0. The launcher sends ducks straight along z from 20 m up; `keys` come first, and
// so hold. The path climbs, turns right and descends.
std::string FieldIni(const std::string& keys) {
  return "[Entities]\nA WaypointGeneric\nB WaypointGeneric\nC WaypointGeneric\nRoute WptPath\nCovert BirdLauncher\n"
         "Last EntNull\n[A]\npos.y=10\n[B]\npos.y=20\npos.z=100\n[C]\npos.x=100\npos.y=5\npos.z=100\n"
         "[Route]\nwpt0=A\nwpt1=B\nwpt2=C\n[Covert]\n" +
         keys +
         "\npos.y=20\nradius=0\nyawArc=0\npitchArc=0\ninitialState=12\nspeciesId=19\nflushDurMin=1\nflushDurMax=1\n";
}

struct Aviary : Harness {
  using Harness::Harness;

  // Needs an entity called Last, which becomes the parent. The state is only requested, so the
  // bird is still in BST_NONE until the game steps, and Follow() lists that first.
  ENTBIRD1& Add(int species, VECTOR3 at, int state) {
    ENTBIRD1& bird = *AnimalInfoTable::Acquire()->GetAt(species)->CreateBird(&Find("Last"));
    bird.pos = at;
    bird.speedWalk = 0.5f;
    bird.flushSpeed = 10;
    bird.shotSense.runPct = 1;
    bird.RequestState(state);
    bird.Start();
    return bird;
  }

  // The states that it goes through, from the present one to `last`.
  std::vector<int> Follow(const ENTBIRD1& bird, int last, float seconds = 60) {
    std::vector<int> states = {bird.GetState()};
    StepUntil(
        [&] {
          if (bird.GetState() != states.back()) states.push_back(bird.GetState());
          return states.back() == last;
        },
        seconds);
    return states;
  }
};

struct Field : Aviary {
  explicit Field(const std::string& keys = "") : Aviary({.files = {{"Field.ini", FieldIni(keys)}}}) {
    Lua("Game.LoadEntitiesIni('Field.ini')");
  }

  // The newest bird comes first among the instances, so this is one of those just launched. It has
  // to have launched something, as the result is dereferenced.
  ENTBIRD1& Launch() {
    Find("Covert").RunCommand("LaunchBird");
    return *EntFirstInstance<ENTBIRD1>();
  }
  ENTBIRD1& OnRoute(bool loop) {
    // The bird begins at waypoint A, so it joins the path without a jump.
    ENTBIRD1& bird = Add(AID_GOOSE, {0, 10, 0}, BST_PATHFLAP);
    bird.SetPath(&Find<ENTWPTPATH>("Route"), 0);
    bird.loopPath = loop;
    return bird;
  }
  // The count includes Last itself, hence the one less. Anything attached to a bird, such as
  // feathers, would count too.
  int Launched() { return Find("Last").CountSubtree() - 1; }
};

int LiveRipples() {
  return std::count_if(gRippleMgr->Slots().begin(), gRippleMgr->Slots().end(),
                       [](auto& slot) { return slot.IsLive(); });
}

TEST(GameBird, FliesUntilItsFlightOrItsLifeIsOver) {
  {
    Field field("timeOfFlight=2.5");
    ENTBIRD1& bird = field.Launch();
    EXPECT_THAT(field.Follow(bird, BST_GONE),
                ElementsAre(BST_NONE, BST_FLUSH, BST_FLAP, BST_GLIDE, BST_FLAP, BST_DESCEND, BST_FADEOUT, BST_GONE));
    EXPECT_NEAR(bird.pos.y, 0, 0.2f);
    EXPECT_EQ(bird.pos.x, 0);
    EXPECT_THAT(field.Problems(), IsEmpty());
  }
  // Half a second is shorter than the flush of one second, yet the flush is completed and the bird
  // fades from BST_FLAP. It does not descend, so it stays at exactly 20.
  Field field("timeToLive=0.5");
  ENTBIRD1& bird = field.Launch();
  EXPECT_THAT(field.Follow(bird, BST_GONE), ElementsAre(BST_NONE, BST_FLUSH, BST_FLAP, BST_FADEOUT, BST_GONE));
  EXPECT_EQ(bird.pos.y, 20);
}

TEST(GameBird, LeavesAlongTheLaunchersAxisAndEndsItsTakeOffBelowTheCeiling) {
  // Nine seconds of flush are more than the eight that Follow() waits, so only the ceiling at 25
  // can end it.
  Field field("mslLimitMin=25\nmslLimitMax=25\nflushDurMin=9\nflushDurMax=9");
  auto& covert = field.Find<ENTBIRDLAUNCHER>("Covert");
  covert.SetYaw(kHalfPi);
  // A negative pitch points up. At 45 degrees the bird gains as much along x as in height, about
  // 4.72 m each.
  covert.SetPitch(-kPi / 4);
  covert.Recalc();
  ENTBIRD1& bird = field.Launch();
  EXPECT_THAT(field.Follow(bird, BST_FLAP, 8), ElementsAre(BST_NONE, BST_FLUSH, BST_FLAP));
  EXPECT_NEAR(bird.pos.y, 24.72f, 0.06f);
  EXPECT_NEAR(bird.pos.x, bird.pos.y - 20, 0.01f);
  EXPECT_NEAR(bird.pos.z, 0, 0.01f);
}

TEST(GameBird, FallsInABurstOfFeathersAndLiesForFifteenSeconds) {
  Field field;
  ENTBIRD1& bird = field.Launch();
  field.StepSeconds(0.5f);
  // The health returned goes below zero instead of stopping there.
  EXPECT_EQ(bird.TakeDamage(45), -5);
  field.Step();
  EXPECT_THAT(bird.CountSubtree() - 1, testing::AllOf(testing::Ge(10), testing::Le(19)));
  // The feathers stay where the bird was hit, at 20 m, and do not fall along with it.
  EXPECT_NEAR(bird.FirstChild()->CopyPos().y, 20, 0.1f);

  bird.Flush();  // too late
  EXPECT_THAT(field.Follow(bird, BST_DEADGROUND), ElementsAre(BST_FALL, BST_DEADGROUND));
  field.StepSeconds(14.9f);
  // It still lies there after 14.9 s; Follow() then sees it fade within the next 2.3 s.
  EXPECT_EQ(bird.pos.y, 0);
  EXPECT_THAT(field.Follow(bird, BST_GONEDEAD, 2.3f), ElementsAre(BST_DEADGROUND, BST_FADEOUT, BST_GONEDEAD));
  EXPECT_EQ(bird.CountSubtree(), 1);
}

TEST(GameBird, StandsAndWalksInTurnAndDiesWhereItIs) {
  Aviary game;
  game.Lua(kLoadValley);
  ENTBIRD1& bird = game.Add(AID_GROUSE, kMeadow + kUp * 30, BST_GROUNDIDLE);
  bird.heightOffset = 0.25f;
  bird.idleDur = bird.walkDur = {1, 1};
  // Numbers outside the states are ignored by both calls, and the state requested in Add() stays
  // in force.
  for (const int noState : {-1, 24, 1 << 30}) bird.RequestState(noState), bird.ChangeState(noState);
  EXPECT_THAT(game.Follow(bird, BST_GONE, 2.5f), ElementsAre(BST_NONE, BST_GROUNDIDLE, BST_WALK, BST_GROUNDIDLE));
  // It was put 30 m too high, and stands on the meadow at 12 plus its heightOffset of 0.25.
  EXPECT_NEAR(bird.pos.y, 12.25f, 0.01f);
  EXPECT_GT(Vec3Length(Vec3Flat(bird.pos - kMeadow)), 0.2f);
  EXPECT_EQ(bird.Opacity(), 1);

  bird.TakeDamage(bird.health);
  EXPECT_THAT(game.Follow(bird, BST_GONEDEAD), ElementsAre(BST_GROUNDIDLE, BST_DIE, BST_FADEOUT, BST_GONEDEAD));

  // A bird told to swim on dry land still changes states, but does not count as swimming.
  ENTBIRD1& aground = game.Add(AID_HARLEQUINN, kMeadow, BST_SWIM);
  EXPECT_THAT(game.Follow(aground, BST_WATERIDLE, 0.1f), ElementsAre(BST_NONE, BST_SWIM, BST_WATERIDLE));
  EXPECT_FALSE(aground.swimming);
}

TEST(GameBird, FlushesAtAShotByItsChances) {
  struct Case {
    float distance, startle, run;
    int of400;
  };
  Field field;
  // The range of 100 is exclusive: 99 is heard and 100 is not. The share that flushes is the
  // smaller of run and 1 - startle: 0.5 against 0.7 gives 200 of 400, and 0.5 against 0.2 gives
  // 80. Two independent chances would give 140 and 40.
  for (const Case c : {Case{99, 0, 1, 400}, {100, 0, 1, 0}, {1, 0, 0, 0}, {1, 0.3f, 0.5f, 200}, {1, 0.8f, 0.5f, 80}}) {
    for (int i = 0; i < 400; ++i) field.Add(AID_GROUSE, {}, BST_GROUNDIDLE).shotSense = {100, c.startle, c.run};
    GeSendShotNoise(0, {c.distance, 0, 0});
    field.Step(2);
    int flushed = 0;
    for (ENTBIRD1& bird : EntInstances<ENTBIRD1>()) flushed += bird.GetState() == BST_FLUSH;
    // The remainder is zero for 0 and 400, where chance has no part and the count must be exact.
    // Elsewhere 30 is three standard deviations or more, as that of 400 even chances is 10.
    EXPECT_NEAR(flushed, c.of400, c.of400 % 400 ? 30 : 0);
    EntDestroyChildren(&field.Find("Last"));
  }
}

TEST(GameBird, FlapsUpAPathGlidesDownItAndIsGoneAtItsEnd) {
  Field field;
  ENTBIRD1& bird = field.OnRoute(false);
  EXPECT_THAT(field.Follow(bird, BST_PATHGLIDE), ElementsAre(BST_NONE, BST_PATHFLAP, BST_PATHGLIDE));
  // The path turns downwards at B, and that is where flapping gives way to gliding.
  EXPECT_LT(Vec3Distance(bird.pos, {0, 20, 100}), 2);

  bird.glideDur = {0, 0};  // so its timer runs out on the last frame too
  EXPECT_THAT(field.Follow(bird, BST_GONE), ElementsAre(BST_PATHGLIDE, BST_GONE));
  EXPECT_LT(Vec3Distance(bird.pos, {100, 5, 100}), 2);
}

TEST(GameBird, StartsALoopingPathAgainAndOutlivesIt) {
  Field field;
  ENTBIRD1& bird = field.OnRoute(true);
  ASSERT_TRUE(field.StepUntil([&] { return bird.pos.x > 90; }, 60));
  // Near C the bird is past 90, and the next time it is below that it must already be at A. A bird
  // that flew back would be seen close to 90 instead.
  ASSERT_TRUE(field.StepUntil([&] { return bird.pos.x < 90; }));
  EXPECT_LT(Vec3Distance(bird.pos, {0, 10, 0}), 0.5f);
  // The bird still flies the path when one waypoint and the path itself go, and must carry on
  // without them.
  for (const char* name : {"B", "Route"}) field.Find(name).Destroy();
  field.StepSeconds(30);
  EXPECT_LT(Vec3Length(bird.pos), 400);
}

TEST(GameBird, IsHitOnlyInItsVitalZones) {
  Field field;
  // A mallard's middle is 0.16 m up, its head 0.31 m up and 0.17 m forward; all is within 0.46 m of the middle.
  ENTBIRD1& bird = field.Add(AID_HARLEQUINN, {0, 0, 10}, BST_GROUNDIDLE);
  field.Step(2);
  // This ray passes about 0.35 m from the middle, inside the 0.46 m that encloses the bird, but
  // through no zone. The next one points away from it.
  EXPECT_FALSE(bird.RayHitTest({-5, 0.5f, 9.9f}, kAxisX));
  EXPECT_FALSE(bird.RayHitTest({-5, 0.16f, 10}, -kAxisX));
  EXPECT_EQ(bird.RayHitTest({0, 0.16f, 10}, kAxisX), 0);
  // The zone is recorded only when vital shots are allowed, so the hit above has left it at -1.
  EXPECT_EQ(bird.hitZoneIndex, -1);
  bird.allowVitalShots = true;
  // The ray runs through the middle of the head, 5 m away, and meets its surface 0.07 m earlier. A
  // miss counts as 0 and fails.
  EXPECT_NEAR(bird.RayHitTest({-5, 0.31f, 10.17f}, kAxisX).value_or(0), 4.93f, 0.01f);
  EXPECT_EQ(bird.hitZoneIndex, 1);

  std::array<ENTHITREC, 2> room;
  // The point is 0.4 m from the duck's middle: a radius of 0.1 does not reach a zone, and 0.35
  // does.
  EXPECT_THAT(EntHitTestShot(gEngine.world, {0.4f, 0.16f, 10}, 0.1f, room), IsEmpty());
  EXPECT_EQ(EntHitTestShot(gEngine.world, {0.4f, 0.16f, 10}, 0.35f, room).size(), 1u);
  bird.ChangeState(BST_FADEOUT);
  EXPECT_FALSE(bird.RayHitTest({-5, 0.16f, 10}, kAxisX));
}

TEST(BirdLauncher, LaunchesGroupsBelowTheMaximumAndNothingOfAnUnknownSpecies) {
  Field field("launchGroupMin=2\nlaunchGroupMax=4");
  std::set<int> sizes;
  for (int i = 0; i < 30; ++i) {
    field.Launch();
    sizes.insert(field.Launched());
    EntDestroyChildren(&field.Find("Last"));
  }
  // The maximum is exclusive, so 2 and 4 give groups of two or three. Thirty flushes make it all
  // but certain that both turn up.
  EXPECT_THAT(sizes, ElementsAre(2, 3));
  field.Find("Covert").SetPropInt("speciesId", AID_MAX);
  field.Find("Covert").RunCommand("LaunchBird");
  EXPECT_EQ(field.Launched(), 0);
}

// The launcher stocks its species for four of its largest groups when it starts: those flushes make their birds, names
// included (the ducks' names are longer than a text holds without memory), without allocating. The birds of a flush
// give back what they took when they go, so the flushes after the fourth allocate nothing either.
TEST(BirdLauncher, AFlushAllocatesNothing) {
  Field field("launchGroupMin=2\nlaunchGroupMax=4");
  for (int flush = 0; flush < 10; ++flush) {
    int64_t allocations = 0;
    {
      const AllocationCounter counter;
      // Finding the launcher and running its command are counted too, not just making the birds.
      field.Launch();
      allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0) << "flush " << flush;
    EXPECT_THAT(EntFirstInstance<ENTBIRD1>()->GetName(), testing::StartsWith("Harlequin Duck-"));
    EntDestroyChildren(&field.Find("Last"));
  }
}

TEST(BirdLauncher, LaunchesByItsTimerOrOnceForEachTimeItsWaypointIsReached) {
  {
    Field field("autoLaunch=1\ndelayMin=1\ndelayMax=1");
    field.StepSeconds(0.9f);
    EXPECT_EQ(field.Launched(), 0);
    // By now 2.2 s have passed, so the timer has run out at about 1 s and again at about 2 s.
    field.StepSeconds(1.3f);
    EXPECT_EQ(field.Launched(), 2);
  }
  Field field("wptTriggered=1\nlaunchWptName=B");
  // The numbers are running totals. Five frames pass each time, so a launch repeated on every
  // frame would show.
  for (const auto& [waypoint, launched] : {std::pair{"A", 0}, {"B", 1}, {"B", 2}}) {
    GeSendWaypointReached(&field.Find(waypoint));
    field.Step(5);
    EXPECT_EQ(field.Launched(), launched);
  }
}

TEST(GameBirdPicture, DucksFlushFromTheLakeAndOneThatIsHitFallsIn) {
  Aviary game({.draw = true});
  game.Lua(kLoadValley);
  ViewFrom(game, kLake + VECTOR3{3.5f, 1.2f, 0}, kLake + kUp * 0.6f);
  for (int i = 0; i < 5; ++i) game.Add(AID_HARLEQUINN, kLake + VECTOR3{-0.8f * (i % 2), 0, i - 2.0f}, BST_SWIM);
  ENTBIRD1& duck = *EntFirstInstance<ENTBIRD1>();
  const auto show = [&](float seconds, const char* name) {
    // Only a bird that is drawn moves its limbs, so the last moments go by in a few long frames.
    game.Unseen([&] { game.StepSeconds(seconds); });
    for (int i = 0; i < 6; ++i) game.clock.Advance(80), game.Step();
    game.Screenshot(name);
  };
  show(2, "birds-lake");
  EXPECT_EQ(LiveRipples(), 0);

  GeSendShotNoise(0, kLake);
  show(0, "birds-flush");
  EXPECT_EQ(duck.GetState(), BST_FLUSH);
  EXPECT_GT(duck.pos.y, 10.1f);
  // Four ripples for each of the five ducks that took off. The fall of the one that is hit adds
  // another four, which makes 24 while the earlier ones still live.
  EXPECT_EQ(LiveRipples(), 20);

  duck.TakeDamage(duck.health);
  game.Unseen([&] { EXPECT_THAT(game.Follow(duck, BST_DEADWATER), ElementsAre(BST_FLUSH, BST_FALL, BST_DEADWATER)); });
  EXPECT_EQ(duck.pos.y, 10);
  EXPECT_EQ(LiveRipples(), 24);
  ViewFrom(game, duck.pos + VECTOR3{2, 1.2f, 0}, duck.pos);
  show(0, "birds-fallen");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(GameBirdPicture, EverySpeciesShowsInEveryClip) {
  struct Exhibit : ENTBASE {
    int Draw() override {
      // Bodies and places are matched by index. The count runs on from frame to frame, so the 40
      // expected below, five species by eight clips, holds for a single drawn frame.
      for (size_t i = 0; i < bodies.size(); ++i) drawn += bodies[i].Draw(places[i]) == kAnimDrawnSkinned;
      return kVisitChildren;
    }
    std::vector<CreatureBody> bodies;
    std::vector<MAT4> places;
    int drawn = 0;
  };

  Aviary game({.draw = true, .width = 1920, .height = 1080});
  game.Lua(kLoadValley);
  const VECTOR3 stage = kMeadow + kUp * 20;
  ViewFrom(game, stage + VECTOR3{0, 3, -4.6f}, stage + kUp * 1.7f);
  auto& exhibit = *new Exhibit;
  exhibit.LinkAsLastChild(&game.Find("Last"));
  float height = 0;
  for (const int species : {AID_PARTRIDGE, AID_GROUSE, AID_HARLEQUINN, AID_HARLEQUINNX, AID_GOOSE}) {
    float across = -3.6f;
    for (const int clip :
         {kBirdStand, kBirdWalk, kBirdSwim, kBirdTakeOff, kBirdFlap, kBirdGlide, kBirdFall, kBirdLieDead}) {
      // This reference holds only until the next emplace_back, which may move the bodies.
      CreatureBody& body = exhibit.bodies.emplace_back();
      ASSERT_TRUE(body.Load(AnimalInfoTable::Acquire()->GetAt(species)->animFile, 100, 100));
      body.Blend(clip, 1, 0);
      body.Animate(0.04f + 0.03f * height);
      exhibit.places.push_back(Mat4RotationY(2.2f) * Mat4RotationX(-0.35f) *
                               Mat4Translation(stage + VECTOR3{across, height, 0}));
      // Eight steps of 1.03 from -3.6 end at about 3.6, and five rows of 0.85 reach 3.4, so the
      // view at height 1.7 has the whole grid centred.
      across += 1.03f;
    }
    height += 0.85f;
  }
  game.Step();
  game.Screenshot("birds-clips");
  EXPECT_EQ(exhibit.drawn, 40);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
