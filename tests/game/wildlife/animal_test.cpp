/*
 * Spawns animals on a small field of waypoints and follows them through their states: grazing,
 * walking, running, being startled, charging, being wounded and dying. Field builds the world and
 * the player, Spawn and OnTrail make an animal with fixed speeds and no timer running, and Watch
 * steps the game and lists the states passed through. Other tests count allocations to show that
 * cached species spawn without any, check hit zones, the script functions and branching paths, or
 * draw a herd. Many expected numbers follow from the field's geometry and from a walk of 1 m/s and
 * a run of 8 m/s.
 */
#include "game/wildlife/animals/animal.h"

#include <gmock/gmock.h>

#include "engine/app/game_parts.h"
#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/entity/hit_test.h"
#include "engine/host/text.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/paths/fear.h"
#include "game/session/tables/animal_table.h"
#include "game/wildlife/animals/branching_path.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Notes what attackers announce, without repeats.
class ENTATTACKLOG : public ENTTYPICAL {
  ENT_CLASS(ENTATTACKLOG, ENTTYPICAL, "AttackLog");

 public:
  int GameEvent(int code, const GameEventData&) override {
    // This takes the codes from KVT1_ANIMALATTACK to KVT1_ATTACKERRELEASE as one unbroken range,
    // so the order of that enumeration matters.
    const bool isAttack = code >= KVT1_ANIMALATTACK && code <= KVT1_ATTACKERRELEASE;
    // Only the last entry is compared, so an event sent in every frame is noted once, while one
    // that returns after another is noted again.
    if (isAttack && (events.empty() || events.back() != code)) events.push_back(code);
    return kVisitChildren;
  }
  std::vector<int> events;
};

std::string Waypoint(const char* name, float x, float z, const char* more = "") {
  return Format("[%s]\npos.x=%f\npos.y=0\npos.z=%f\nagl=0\n%s\n", name, x, z, more);
}

// The trail runs 20 m north and then 20 m east. At A, the web forks to B alone.
const std::string kField =
    "[Entities]\nA WaypointBranch\nB WaypointBranch\nC WaypointGeneric\nTrail WptPath\nWeb BranchingPath\n"
    "Gappy BranchingPath\nLast EntNull\n[Trail]\nwpt0=A\nwpt1=B\nwpt2=C\n[Web]\nwpt0=A\nwpt1=B\nwpt2=B\n"
    "[Gappy]\nwpt0=A\nwpt2=C\n" +
    Waypoint("A", 0, 0, "linkname0=B") + Waypoint("B", 0, 20) + Waypoint("C", 20, 20);

struct Field : Harness {
  explicit Field(bool draw = false)
      : Harness({.files = {{"Field.ini", kField}}, .draw = draw, .changeParts = [](GameParts& parts) {
                   parts.classes.push_back(Publish<ENTATTACKLOG>());
                 }}) {
    // An undrawn field holds just the entities of kField, with heights at 0. A drawn one runs the
    // stage's own script instead.
    Lua(draw ? "dofile(Game.GetDataPath() .. 'Maps/SplashWorld/SplashWorld.lua')"
             : "Game.LoadEntitiesIni('Field.ini')");
    player = &Create<ENTATTACKLOG>("Player");
    player->pos = {0, 0, 30};
  }

  // It stands facing north until something happens. It walks at 1 m/s and runs at 8.
  ENTANIMAL1& Spawn(int species = AID_WHITE_TAIL_DEER, VECTOR3 at = {}) {
    ENTANIMAL1& animal = *table->GetAt(species)->CreateAnimal(&Find("Last"));
    animal.SetSpeciesRow(species);
    animal.pos = at;
    animal.walkSpeed = 1;
    animal.runSpeed = 8;
    animal.canBeMortWounded = false;
    animal.player = player;
    animal.Start();
    animal.SetHeading(0);
    animal.aiTimer = 0;
    return animal;
  }
  // Starts at A on the first leg, in the given state, with the timer still at 0. A test that wants
  // a timed change sets aiTimer itself.
  ENTANIMAL1& OnTrail(int state, int species = AID_WHITE_TAIL_DEER) {
    ENTANIMAL1& animal = Spawn(species);
    animal.SetPath(&Find<ENTWPTPATH>("Trail"), 0);
    animal.ChangeState(state);
    return animal;
  }
  // As a drive spawns one onto the trail, with what that allocates.
  struct Drive {
    ENTANIMAL1& animal;
    int64_t allocations;
  };
  // The counter is made first and read last, so creation, species, path and Start are all counted.
  // Here the path is set before Start, and speeds and timer stay as the game chooses them.
  Drive DriveOnTrail(int species) {
    const AllocationCounter counter;
    ENTANIMAL1& animal = *table->GetAt(species)->CreateAnimal(&Find("Last"));
    animal.SetSpeciesRow(species);
    animal.SetPath(&Find<ENTWPTPATH>("Trail"), 0);
    animal.Start();
    return {animal, counter.Count()};
  }
  // The states that it goes through, from the present one on.
  std::vector<int> Watch(const ENTANIMAL1& animal, float seconds) {
    // The list opens with the present state and grows only on a change. It counts 50 frames to a
    // second, so 6.5 s are 325 steps. A state entered and left within one frame goes unseen.
    std::vector<int> states = {animal.GetState()};
    for (int frame = 0; frame < seconds * 50; ++frame) {
      Step();
      if (states.back() != animal.GetState()) states.push_back(animal.GetState());
    }
    return states;
  }

  // As a member, it is acquired after the Harness base is built and released before that base is
  // destroyed.
  TableRef<AnimalInfoTable> table = AnimalInfoTable::Acquire();
  ENTATTACKLOG* player = nullptr;
};

// A sound without a sample gives -1, which keeps a missing sound apart from one that is loaded but
// silent, which gives 0.
int VoicesOf(const CreatureSounds::Sound& sound) { return sound.sample ? sound.sample->PlayCount() : -1; }

// A drive spawns animals while the station plays: what the species cache made ready, a spawn takes without a file
// or an allocation. The elk is spawned nowhere else in the field, so the cache is all that holds its model.
TEST(Animals, TheSpeciesCacheStocksTheModelAndSoundsOfASpawn) {
  Field game;
  game.Lua("EntGame.LoadAnimal(AID_ELK_M)");
  const AnimalInfo& elk = *game.table->GetAt(AID_ELK_M);
  // Body and sounds end with each pass, so the second pass shows that the cache can serve the same
  // species again.
  for (int spawn = 0; spawn < 2; ++spawn) {
    CreatureBody body;
    CreatureSounds sounds(5, 100);
    // Counting starts after both objects are built, so it covers only what setting the species and
    // loading cost.
    const AllocationCounter allocations;
    sounds.SetSpecies(elk);
    sounds.Load();
    ASSERT_TRUE(body.Load(elk.animFile, 100, 100));
    EXPECT_EQ(allocations.Count(), 0) << "spawn " << spawn;
    EXPECT_NE(sounds.run.sample, nullptr);
  }
}

// An animal that goes gives its model back to the stock, where the next spawn of its species takes it. That one must
// look and move as a new instance does: a running body, half faded and set to draw skinned nearer, is given back, and
// the next walks from rest like a body whose instance was never used.
TEST(Animals, AModelGivenBackToTheStockPlaysAsANewOne) {
  Field game;
  const std::string_view file = game.table->GetAt(AID_ELK_M)->animFile;
  CreatureBody::Stock(file, 1);
  // Records the zone centres at rest and after each of eight frames, nine sets in all. The
  // identity matrix keeps them in the body's own space, so two bodies can be compared directly.
  const auto walk = [](CreatureBody& body) {
    std::vector<VECTOR3> poses;
    for (int zone = 0; zone < body.NumZones(); ++zone) poses.push_back(body.ZoneCentre(zone, Mat4Identity()));
    body.Blend(static_cast<int>(AnimalClip::kWalk), 1, 0.3f);
    for (int frame = 0; frame < 8; ++frame) {
      body.Animate(0.07f);
      for (int zone = 0; zone < body.NumZones(); ++zone) poses.push_back(body.ZoneCentre(zone, Mat4Identity()));
    }
    return poses;
  };

  {
    // The block ends this body's life, which gives its instance back with the clips, alpha and
    // distances set here still on it.
    CreatureBody used;
    ASSERT_TRUE(used.Load(file, 100, 100));
    used.Blend(static_cast<int>(AnimalClip::kRun), 1, 0.2f);
    used.Blend(static_cast<int>(AnimalClip::kIdle), 0.5f, 0);
    used.Animate(0.9f);
    used.SetAlpha(0.4f);
    used.Instance()->skinnedDistance = 3;
    used.Instance()->colorScale = 2;
  }
  CreatureBody reused, fresh;
  {
    const AllocationCounter allocations;
    // The order matters: the stock holds one instance, so `reused` must load first to get it.
    // `fresh` then finds the stock empty and has to make a new one.
    ASSERT_TRUE(reused.Load(file, 100, 100));
    ASSERT_EQ(allocations.Count(), 0) << "it takes the instance given back";
    ASSERT_TRUE(fresh.Load(file, 100, 100));
    // Where the counter doesn't count, it can't show that `fresh` was newly made, so the check is
    // left out.
    if (AllocationCounter::Counts()) {
      ASSERT_GT(allocations.Count(), 0) << "the stock is empty";
    }
  }
  ASSERT_GT(reused.NumZones(), 1);
  const ANIMMODEL& look = *reused.Instance();
  EXPECT_EQ(look.alpha, 1);
  EXPECT_EQ(look.colorScale, 1);
  // The value from Load, not the 3 left by the earlier user.
  EXPECT_EQ(look.skinnedDistance, 100);
  const std::vector<VECTOR3> reusedPoses = walk(reused), freshPoses = walk(fresh);
  ASSERT_EQ(reusedPoses.size(), freshPoses.size());
  // The poses lie one after another with all zones of a pose together, so with five zones, entry
  // 12 would be pose 2, zone 2.
  for (size_t i = 0; i < freshPoses.size(); ++i)
    EXPECT_LT(Vec3Distance(reusedPoses[i], freshPoses[i]), 1e-4f)
        << "pose " << i / reused.NumZones() << ", zone " << i % reused.NumZones();
  // Two bodies that both stood still would match as well, so this makes sure that the walk moved
  // them.
  EXPECT_GT(Vec3Distance(freshPoses.back(), freshPoses.front()), 0.01f) << "it walks";
}

// An animal that a drive spawns is made in memory and named in storage reserved with its species cache, and its dust is
// one of the sprays stocked there: the spawn allocates nothing, and the spray is lent again once the animal has gone.
TEST(Animals, ASpawnOfACachedSpeciesAllocatesNothingAndGivesBackItsDust) {
  Field game;
  // A stage loads several species, and each cache takes dust of its own.
  const int species[] = {AID_WHITE_TAIL_DEER, AID_WHITE_TAIL_DOE, AID_ELK_M};
  game.Lua(
      "EntGame.LoadAnimal(AID_WHITE_TAIL_DEER) EntGame.LoadAnimal(AID_WHITE_TAIL_DOE) EntGame.LoadAnimal(AID_ELK_M)");
  game.Step();
  // With `onlyDusty` it counts just the sprays that have particles in the air, otherwise all that
  // exist.
  const auto count = [](bool onlyDusty) {
    int sprays = 0;
    for (const PARTICLESPRAY& spray : EntInstances<PARTICLESPRAY>()) sprays += !onlyDusty || !spray.Particles().empty();
    return sprays;
  };
  const int sprays = count(false);
  // Five of each species one after another, more than its stock of four holds; the names are longer than a text holds
  // without memory.
  for (int spawn = 0; spawn < 15; ++spawn) {
    const auto [animal, allocations] = game.DriveOnTrail(species[spawn % 3]);
    EXPECT_EQ(allocations, 0) << animal.GetName();
    animal.ChangeState(ST_WPT_RUN);
    game.StepSeconds(1);
    // The total must stay what it was before the first spawn: the animal borrows a spray and
    // doesn't create one.
    EXPECT_EQ(count(false), sprays) << animal.GetName();
    // Exactly one shows that this animal raises dust and that nothing is left in the air from the
    // one before.
    EXPECT_EQ(count(true), 1) << animal.GetName() << ": it raises dust";
    animal.Destroy();
    game.StepSeconds(4);  // its last dust fades
  }
}

// A wolf starts with the zone that the other animals fear; its species cache reserves the zone's memory with the
// animal's, so that the spawns of a drive, one after another, make theirs without allocating.
TEST(Animals, AWolfOfACachedSpeciesMakesItsFearWithoutAllocating) {
  Field game;
  game.Lua("EntGame.LoadAnimal(AID_WOLF)");
  game.Step();
  for (int spawn = 0; spawn < 3; ++spawn) {
    const auto [wolf, allocations] = game.DriveOnTrail(AID_WOLF);
    EXPECT_EQ(allocations, 0) << "spawn " << spawn;
    const ENTFEAR* fear = nullptr;
    for (const ENTFEAR& own : wolf.Children<ENTFEAR>()) fear = &own;
    ASSERT_NE(fear, nullptr);
    EXPECT_EQ(fear->type, 4);
    // The radius is kept squared, so this is 10 m.
    EXPECT_EQ(fear->radiusSq, 100);
    wolf.Destroy();
    game.Step();
  }
}

TEST(Animals, EveryLandSpeciesHasItsClipsZonesAndSounds) {
  Field game;
  int landSpecies = 0;
  for (int row = 0; row < AID_MAX; ++row) {
    // The table also has rows for other creatures, which are told apart by the folder of their
    // model.
    if (!game.table->GetAt(row)->animFile.starts_with("Models\\Animals")) continue;
    SCOPED_TRACE(game.table->GetAt(row)->animFile);
    ++landSpecies;
    ENTANIMAL1& animal = game.Spawn(row);
    for (int clip = 0; clip <= static_cast<int>(AnimalClip::kLookAhead); ++clip)
      EXPECT_GT(animal.Body().Length(clip), 0.2f) << clip;
    ASSERT_GE(animal.Body().NumZones(), 3);
    // Zone 1 is the head. A ray straight down from 10 m above it must meet that zone first, and
    // vitalZone keeps the zone that was hit.
    const VECTOR3 head = animal.Body().ZoneCentre(1, animal.modelMatrix);
    EXPECT_TRUE(animal.RayHitTest(head + kUp * 10, kDown));
    EXPECT_EQ(animal.vitalZone, 1);
  }
  // Without this count, a filter that matched no row would let the test pass with nothing checked.
  EXPECT_EQ(landSpecies, 24);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(Animals, IdleThenWalkThenRunToThePathsEnd) {
  Field game;
  ENTANIMAL1& deer = game.OnTrail(ST_GRAZING);
  EXPECT_EQ(deer.GetName(), "White-Tailed Buck-0");
  // One second of grazing is left, and then the animal sets off by itself.
  deer.aiTimer = 1;
  EXPECT_THAT(game.Watch(deer, 6.5f), ElementsAre(ST_GRAZING, ST_WPT_WALK));
  EXPECT_NEAR(deer.pos.z, 5, 0.1f);  // 5.5 s at 1 m/s, less the 0.5 s that the speed lags
  // Cuts the walk short, so that it breaks into a run within the next half second.
  deer.aiTimer = 0.1f;
  game.StepSeconds(0.5f);
  EXPECT_EQ(VoicesOf(deer.sounds.run), 1);
  const PARTICLESPRAY& dust = *EntFirstInstance<PARTICLESPRAY>();
  EXPECT_THAT(dust.Particles(), testing::Not(IsEmpty()));
  EXPECT_EQ(dust.colorFinal, (VECTOR4{0.6f, 0.5f, 0.3f, 0})) << "brown, and thinning away";
  EXPECT_THAT(game.Watch(deer, 8), ElementsAre(ST_WPT_RUN, ST_INACTIVE_DONE));
  // It counts as arrived a little before the last waypoint, about 1.4 m from C.
  EXPECT_NEAR(Vec3Distance(deer.pos, {20, 0, 20}), 1.4f, 0.15f);
  EXPECT_EQ(VoicesOf(deer.sounds.run), 0);
}

TEST(Animals, APathMayLoopAndItsEndIsFinal) {
  Field game;
  ENTANIMAL1& looping = game.OnTrail(ST_WPT_RUN);
  looping.loopAtPathEnd = true;
  ASSERT_TRUE(game.StepUntil([&] { return looping.pos.x > 15; }));
  // From C back to A is about 28 m, or 3.5 s at 8 m/s. Being there within 2 s shows that it is put
  // back at the start and doesn't run there.
  EXPECT_TRUE(game.StepUntil([&] { return Vec3Length(looping.pos) < 0.5f; }, 2));
  looping.Destroy();

  // It is asked to run and to charge in the very frame in which it arrives.
  ENTANIMAL1& late = game.OnTrail(ST_WPT_WALK);
  EXPECT_EQ(VoicesOf(late.sounds.run), 0);
  late.SetPath(&game.Find<ENTWPTPATH>("Trail"), 1);
  // One metre before C is within the distance that counts as arrival, so the path ends in the next
  // frame.
  late.pos = {19, 0, 20};
  late.autoChargeDist = 100;
  // The noise is at its own position and the chance of running is 1, and the player, about 21 m
  // away, is well within autoChargeDist. Still, the end of the path must win over both.
  late.SenseReact(late.pos, {.range = 1, .runPct = 1});
  EXPECT_THAT(game.Watch(late, 1), ElementsAre(ST_WPT_WALK, ST_INACTIVE_DONE));
}

TEST(Animals, TimedStatesLeadOn) {
  // Each row is everything seen in 7 s. Rows with a single state are those that don't end by
  // themselves in that time.
  const std::vector<int> lives[] = {
      {ST_WPT_JUMP, ST_IDLE},
      {ST_POPUP, ST_LOOKAROUND, ST_POPDOWN, ST_INACTIVE_DONE},
      {ST_BEAR_FEED, ST_WPT_RUN},
      {ST_SPECIAL1, ST_WPT_RUN},
      {kAnimalLimp, ST_WPT_RUN},
      {ST_MORTALLY_WOUNDED, ST_COLLAPSE},
      {kAnimalLeap, ST_FADEOUT, ST_INACTIVE_DONE},
      {ST_DEAD, ST_INACTIVE_DONE},
      {ST_WPT_GRAZE},
      {ST_WPT_STALK},
      {ST_CACHE},
  };
  Field game;
  for (const std::vector<int>& life : lives) {
    ENTANIMAL1& deer = game.OnTrail(life[0]);
    EXPECT_EQ(game.Watch(deer, 7), life);
    deer.Destroy();
  }
}

TEST(Animals, FlyAtTheHeightOfThePath) {
  Field game;
  ENTANIMAL1& deer = game.OnTrail(ST_WPT_FLY);
  deer.pathOffset.y = 3;
  game.StepSeconds(2);
  // It climbs at 1 m/s, so it is at 2 m after 2 s. After 4 s it must be at exactly 3, without
  // overshooting.
  EXPECT_NEAR(deer.pos.y, 2, 0.05f);
  game.StepSeconds(2);
  EXPECT_EQ(deer.pos.y, 3);
}

TEST(Animals, IdleClipsChangeWithoutTurningIt) {
  Field game;
  ENTANIMAL1& deer = game.Spawn();
  EXPECT_THAT(game.Watch(deer, 30), ElementsAre(ST_IDLE));
  EXPECT_EQ(deer.Heading(), 0);
}

TEST(Animals, NoisesStartleOrScareByTheirChances) {
  int counts[3] = {};
  const NoiseSense sense = {100, 0.3f, 0.5f};
  // The result serves as the index. Of 10000 noises, about 3000 startle, 5000 scare and the other
  // 2000 do nothing. The standard deviation is at most 50, so a margin of 250 hardly ever fails by
  // chance.
  for (int i = 0; i < 10000; ++i) ++counts[sense.React({}, {50, 0, 0})];
  EXPECT_NEAR(counts[NoiseSense::kStartle], 3000, 250);
  EXPECT_NEAR(counts[NoiseSense::kRun], 5000, 250);

  Field game;
  ENTANIMAL1& deer = game.OnTrail(ST_WPT_WALK);
  deer.aiTimer = 50;
  deer.shotSense = {100, 1, 0};
  // The range itself is out of earshot: at 100 m nothing happens, at 99 m the deer is startled.
  GeSendShotNoise(0, {100, 0, 0});
  EXPECT_THAT(game.Watch(deer, 0.1f), ElementsAre(ST_WPT_WALK));
  GeSendShotNoise(0, {99, 0, 0});
  game.StepSeconds(1.5f);
  EXPECT_GT(deer.Body().ZoneCentre(1, deer.modelMatrix).x, 0.05f) << "it looks to its right";
  EXPECT_THAT(game.Watch(deer, 1), ElementsAre(ST_STARTLE, ST_WPT_WALK));
  // Of the 2.6 s since the timer was set to 50, only about 0.6 s were spent walking. The time
  // spent startled isn't taken off.
  EXPECT_NEAR(deer.aiTimer, 49.4f, 0.1f);
}

TEST(Animals, OnlyInnerZonesOfTheLivingAreHit) {
  Field game;
  ENTANIMAL1& deer = game.Spawn();
  // Held still, so that the zone centres taken now stay valid for the rays below.
  deer.ChangeState(kAnimalHold);
  game.Step();
  const VECTOR3 heart = deer.Body().ZoneCentre(2, deer.modelMatrix);
  EXPECT_NEAR(deer.RayHitTest(heart - kAxisX * 10, kAxisX).value_or(0), 10 - 0.1155f, 0.001f);  // 0.11 x 1.05
  EXPECT_EQ(deer.vitalZone, 2);
  // From inside a zone, the distance is the one to the far side.
  EXPECT_NEAR(deer.RayHitTest(heart, kAxisX).value_or(0), 0.1155f, 0.001f);
  EXPECT_FALSE(deer.RayHitTest({-10, 0.2f, 0}, kAxisX)) << "between its legs";
  EXPECT_FALSE(deer.RayHitTest(heart + kAxisX * 10, kAxisX));
  EXPECT_FALSE(deer.ShotHitTest({0, 0.2f, 0}, 0.05f));
  deer.Destroy();

  std::array<ENTHITREC, 4> room;
  ENTANIMAL1& other = game.Spawn();
  game.Step();
  // Each of the three tests must find the animal once, which makes 3. They share `room`, so each
  // size is taken before the next call writes there.
  const auto hits = [&] {
    return EntHitTestShot(gEngine.world, {0, 0.8f, 0}, 0.2f, room).size() +
           EntHitTestRay(gEngine.world, {-10, 0.8f, 0}, kAxisX, room).size() +
           EntHitTestSegment(gEngine.world, {-10, 0.8f, 0}, {10, 0.8f, 0}, room).size();
  };
  EXPECT_EQ(hits(), 3u);
  // No frame is stepped afterwards: an animal that is gone must stop being hit at once.
  other.RequestState(ST_GONE);
  EXPECT_EQ(hits(), 0u);
}

TEST(Animals, AWoundScaresAndAKillFadesAway) {
  Field game;
  ENTANIMAL1& deer = game.OnTrail(ST_WPT_WALK);
  ENTANIMAL1& neighbour = game.Spawn(AID_WHITE_TAIL_DOE, {5, 0, 0});
  neighbour.hitSense = {10, 0, 1};
  deer.stored.fear = true;
  // TakeDamage returns the health that is left: 130 - 80 = 50, and later 50 - 60 = -10.
  EXPECT_EQ(deer.TakeDamage(80, 0), 50);
  EXPECT_FALSE(deer.stored.fear);
  const ENTFEAR* const fear = EntFind<ENTFEAR>(&deer);
  ASSERT_TRUE(fear);
  // The wound leaves a fear of 5 m around the deer, stored as 25.
  EXPECT_EQ(std::pair(fear->radiusSq, fear->type), std::pair(25.0f, 2));
  EXPECT_THAT(game.Watch(deer, 1), ElementsAre(kAnimalHitReaction, ST_WPT_RUN));
  EXPECT_EQ(neighbour.GetState(), ST_WPT_RUN);
  neighbour.Destroy();

  EXPECT_EQ(deer.TakeDamage(60, 0), -10);
  // A request can't bring a dead animal back, so the collapse goes on.
  deer.RequestState(ST_IDLE);
  EXPECT_THAT(game.Watch(deer, 4), ElementsAre(ST_COLLAPSE, ST_FADEOUT));
  EXPECT_NEAR(deer.Body().Instance()->alpha, 0.5f, 0.03f);  // 3.25 s of falling, and half of 1.5 s
  EXPECT_LT(deer.Body().ZoneCentre(1, deer.modelMatrix).y, 0.25f) << "its head is on the ground";
  EXPECT_THAT(game.Watch(deer, 5), ElementsAre(ST_FADEOUT, ST_INACTIVE_KILLED));
  // Its dust must have gone with it, although it ran earlier.
  EXPECT_FALSE(EntFirstInstance<PARTICLESPRAY>());
}

TEST(Animals, HowItDiesDependsOnWhatItWasDoing) {
  const std::array<int, 4> cases[] = {
      // the state, the side, and then the new state and the type
      {ST_WPT_WALK, 1, ST_COLLAPSE, CT_LEFT},         {ST_WPT_RUN, 0, ST_COLLAPSE, CT_RIGHT},
      {kAnimalLeap, 0, ST_COLLAPSE, kCollapseInLeap}, {ST_WPT_FLY, 0, ST_COLLAPSE, kCollapseInFlight},
      {ST_SPECIAL1, 0, ST_COLLAPSE, CT_DIE_SPECIAL1}, {ST_ATTACK_CAM_REL, 0, kAnimalCamAttackDeath, CT_LEFT},
      {ST_WPT_JUMP, 0, ST_COLLAPSE, CT_RIGHT},
  };
  Field game;
  for (const auto& [state, side, next, type] : cases) {
    SCOPED_TRACE(state);
    ENTANIMAL1& deer = game.OnTrail(state);
    // Far more than its health, so the one hit kills whatever the state. The side then picks the
    // way it falls, unless the state has a death of its own.
    deer.TakeDamage(999, side);
    EXPECT_EQ(deer.collapseType, type);
    EXPECT_EQ(deer.hitWhileJumping, state == ST_WPT_JUMP);
    EXPECT_THAT(game.Watch(deer, 5), ElementsAre(next, ST_FADEOUT, ST_INACTIVE_KILLED));
  }
}

TEST(Animals, FallFromTheStartOfTheClipWhateverElseWasPlaying) {
  Field game;
  for (const int state : {ST_STARTLE, ST_WPT_RUN}) {
    // Different times catch the earlier clip at different points, so a fall that took over the old
    // clip's position would show.
    for (const float seconds : {0.3f, 0.7f, 1.1f}) {
      ENTANIMAL1& deer = game.OnTrail(state);
      deer.SetHeading(2);  // so that it leans into a turn
      game.StepSeconds(seconds);
      deer.TakeDamage(999, 0);
      game.StepSeconds(0.3f);
      // After 0.3 s the body must still be up, and after 3.2 s, just short of the 3.25 s that a
      // fall takes, it must be down.
      EXPECT_GT(deer.Body().ZoneCentre(0, deer.modelMatrix).y, 0.55f) << state << " " << seconds;
      game.StepSeconds(2.9f);
      EXPECT_LT(deer.Body().ZoneCentre(0, deer.modelMatrix).y, 0.2f) << state << " " << seconds;
    }
  }
}

TEST(Animals, SomeLingerAndSomeDieInSilenceUntilAsked) {
  Field game;
  ENTANIMAL1& filmed = game.Spawn();
  filmed.bulletCamMe = true;
  filmed.TakeDamage(999, 0);
  game.Step();
  // An animal followed by the bullet camera falls without a sound until deathSoundRequest is set.
  EXPECT_EQ(VoicesOf(filmed.sounds.collapse[1]), 0);
  filmed.deathSoundRequest = true;
  game.Step(2);
  EXPECT_EQ(VoicesOf(filmed.sounds.collapse[1]), 1);

  ENTANIMAL1& deer = game.Spawn();
  deer.canBeMortWounded = true;
  int lingering = 0;
  for (int i = 0; i < 1000; ++i) {
    // ChangeState sets the state outright, dead or not, so one deer can serve for all 1000 deaths.
    deer.ChangeState(ST_IDLE);
    deer.TakeDamage(999, 0);
    lingering += deer.GetState() == ST_MORTALLY_WOUNDED;
  }
  // A mortal wound comes in about 31 of 100 deaths. The standard deviation is near 15, so 50
  // leaves more than three of them.
  EXPECT_NEAR(lingering, 310, 50);
}

TEST(Animals, ChargeAttackAndMakeOff) {
  for (const auto& [species, type, attack] : {std::tuple{AID_BLACK_BEAR, ATK_STATIC, ST_ATTACK_STATIC},
                                              {AID_WOLF, ATK_STRAFE, ST_ATTACK_STRAFE},
                                              {AID_COUGAR, ATK_CAM_REL, ST_ATTACK_CAM_REL}}) {
    Field game;
    ENTANIMAL1& beast = game.Spawn(species);
    beast.attackType = type;
    beast.ChangeState(ST_CHARGE_WARN);
    EXPECT_THAT(game.Watch(beast, 16),
                ElementsAre(ST_CHARGE_WARN, ST_CAM_CHARGE, attack, kAnimalPostAttack, ST_FADEOUT, ST_INACTIVE_DONE));
    EXPECT_THAT(game.player->events, ElementsAre(KVT1_ANIMALCHARGEBEGIN, KVT1_ANIMALCHARGEEND, KVT1_ANIMALATTACK));
    EXPECT_TRUE(beast.snapToTerrain);
    EXPECT_THAT(game.Problems(), IsEmpty());
  }
}

TEST(Animals, TheGrizzlyLetsGoAndTheHareNeverAttacks) {
  Field game;
  ENTANIMAL1& grizzly = game.Spawn(AID_GRIZZLY_BEAR);
  grizzly.chargeWhenShot = true;
  // The slightest wound is enough, as chargeWhenShot turns it into a charge.
  grizzly.TakeDamage(1, 0);
  ASSERT_TRUE(game.StepUntil([&] { return grizzly.GetState() == ST_ATTACK_STATIC; }));
  game.Step();
  // The bear holds the player by now, and moving the player 5 m away must make it let go.
  game.player->pos.z += 5;
  game.Step(5);
  EXPECT_THAT(game.player->events,
              ElementsAre(KVT1_ANIMALCHARGEBEGIN, KVT1_ANIMALCHARGEEND, KVT1_ATTACKERLOCK, KVT1_ATTACKERRELEASE));

  ENTANIMAL1& hare = game.OnTrail(ST_WPT_RUN, AID_ARCTIC_HARE);
  // The player stands 30 m from the start, so the hare runs about 5 m before it charges. It then
  // goes straight to the state after an attack.
  hare.autoChargeDist = 25;
  EXPECT_THAT(game.Watch(hare, 5), ElementsAre(ST_WPT_RUN, ST_CAM_CHARGE, kAnimalPostAttack));
}

TEST(Animals, EveryStateDoesWithoutModelPathAndPlayer) {
  Field game;
  std::vector<ENTANIMAL1*> animals;
  for (int state = ST_NONE; state < ST_NUM; ++state) {
    // Each state is tried twice: by a deer on the trail, and by an animal without species, model,
    // path or player.
    animals.push_back(&game.OnTrail(state));
    auto& bare = game.Create<ENTANIMAL1>();
    bare.isSpecial = true;
    bare.Start();
    bare.ChangeState(state);
    animals.push_back(&bare);
  }
  // The player, a waypoint and the path go one by one while animals still use them, with a second
  // in between for each to notice the loss.
  for (const char* name : {"Player", "B", "Trail"}) {
    game.Find(name).Destroy();
    game.StepSeconds(1);
  }
  for (ENTANIMAL1* animal : animals) {
    EXPECT_TRUE(std::isfinite(Vec3Length(animal->modelMatrix.Position() + animal->modelMatrix.Forward())));
    animal->TakeDamage(999, 0);
  }
  game.StepSeconds(10);
  for (const ENTANIMAL1* animal : animals) EXPECT_TRUE(!animal->IsActive() || animal->GetState() == kAnimalHold);
}

TEST(Animals, SpecialOnesSparkleAndWolvesCarryFear) {
  Field game;
  ENTANIMAL1& wolf = game.OnTrail(ST_WPT_WALK, AID_WOLF);
  wolf.isSpecial = true;
  wolf.Recalc();
  // No animal has that many zones, so the sparkle must cope with a number out of range.
  ENTANIMAL1::shared.sparkleZone = 99;
  game.StepSeconds(0.36f);
  EXPECT_EQ(EntFirstInstance<PARTICLESPRAY>()->Particles().size(), 3u);
  // The zone of fear goes 3.5 m ahead of the wolf, which is walking north along z.
  EXPECT_NEAR(EntFind<ENTFEAR>(&wolf)->pos.z - wolf.pos.z, 3.5f, 0.02f);
}

TEST(AnimalScripts, SteerOnlyAnimalsIntoStatesThatExist) {
  Field game;
  ENTANIMAL1& deer = game.Spawn();
  deer.SetName("Deer");
  game.Lua("function Named(name) return Entity.FindName(Game.GetRootEntity(), name) end; deer = Named('Deer')");
  // Headings are cut to whole degrees, so 45.9 becomes 45 x 0.017453 = 0.785385. Colours keep
  // their low byte: 300 becomes 0x2C and -1 becomes 0xFF. The 0 for SetInvincible counts as true,
  // as it does in Lua.
  game.Lua("Animal.SetHeading(deer, 45.9); Animal.SetDebugColor(deer, 300, -1, 0); Animal.SetInvincible(deer, 0)");
  EXPECT_FLOAT_EQ(deer.Heading(), 0.785385f);
  EXPECT_EQ(deer.debugColor, 0xFF2CFF00);
  EXPECT_TRUE(deer.invincible);
  // An unknown name leaves the heading as it is, towards B. A value that is neither an entity nor
  // a name is reported as a problem.
  game.Lua("Animal.FaceEntity(deer, 'B'); Animal.FaceEntity(deer, 'Nobody')");
  EXPECT_NEAR(deer.Heading(), 0, 1e-4f);
  game.Lua("Animal.FaceEntity(deer, Named('C')); Animal.FaceEntity(deer, 7)");
  EXPECT_NEAR(deer.Heading(), kPi / 4, 1e-4f);
  EXPECT_THAT(testing::PrintToString(game.Problems()), HasSubstr("Expecting entity pointer or name."));

  EXPECT_EQ(game.Eval("Animal.GetState(Named('A')), ST_STARTLE, CT_STUMBLE"), "nil, 29, 2");
  const auto after = [&](const char* state) {
    game.Lua(Format("Animal.SetState(deer, %s)", state));
    return game.Eval("Animal.GetState(deer)");
  };
  // Numbers that name no state are ignored, so it stays in state 2.
  for (const char* none : {"-1", "ST_NUM", "9999"}) EXPECT_EQ(after(none), "2");
  EXPECT_EQ(after("ST_COLLAPSE"), "15");
  EXPECT_EQ(after("ST_GONE"), "26");
  // A held animal doesn't obey scripts, so the state remains 34.
  deer.ChangeState(kAnimalHold);
  EXPECT_EQ(after("ST_GONE"), "34");
}

TEST(BranchingPaths, ChooseByTheLinksOfTheirWaypoints) {
  Field game;
  auto &web = game.Find<ENTBRANCHINGWPTPATH>("Web"), &gappy = game.Find<ENTBRANCHINGWPTPATH>("Gappy");
  int index = 0;
  EXPECT_EQ(gappy.GetNumWaypoints(), 2);
  // A links to B, which isn't on this path. The waypoint is still returned, but the index stays at
  // 0 because there is no place to move on to.
  EXPECT_EQ(gappy.ChooseNext(index), &game.Find("B"));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(web.ChooseNext(index), &game.Find("B"));
  // B is on the web twice, at 1 and 2, and the later place is taken.
  EXPECT_EQ(index, 2);
  // Two are out of range at the ends, 2 is just past the last waypoint, and 1 is C, which has no
  // links.
  for (int none : {-1, 1, 2, 20}) EXPECT_FALSE(gappy.ChooseNext(none)) << none;
  gappy.DrawDev();

  ENTANIMAL1& deer = game.Spawn(AID_WHITE_TAIL_DEER, {9, 0, 9});
  deer.SetBranchingPath(&web, 1);  // a dead end
  // A start that leads nowhere is refused, so the deer isn't moved.
  EXPECT_EQ(deer.pos.x, 9);
  deer.SetBranchingPath(&web, 0);
  deer.ChangeState(ST_WPT_WALK);
  EXPECT_THAT(game.Watch(deer, 25), ElementsAre(ST_WPT_WALK));
  EXPECT_LT(Vec3Distance(deer.pos, {0, 0, 20}), 1.5f);
}

// On the meadow, which is 12 m high, seen from 20 m.
TEST(AnimalPictures, AHerdGrazesAndBoltsOneLimpsOneFallsAndOneCharges) {
  Field game(true);
  game.player->pos = {315, 13.6f, 245};
  ViewFrom(game, game.player->pos, {315, 13, 265});
  game.WriteFile("Run.ini",
                 "[Entities]\nFrom WaypointGeneric\nTo WaypointGeneric\nRun WptPath\n[Run]\nwpt0=From\nwpt1=To\n" +
                     Waypoint("From", 305, 263) + Waypoint("To", 365, 263));
  game.Lua("Game.LoadEntitiesIni('Run.ini')");
  std::vector<ENTANIMAL1*> herd;
  for (int i = 0; i < 6; ++i) {
    ENTANIMAL1& deer = *herd.emplace_back(&game.Spawn(i % 2 ? AID_WHITE_TAIL_DOE : AID_WHITE_TAIL_DEER));
    // Spreads the herd over the path: x runs from 0 to 10 m, and z goes 0, 4, 2 and again 0, 4, 2.
    deer.pathOffset = {2.0f * i, 0, 2.0f * (i * 2 % 3)};
    deer.SetPath(&game.Find<ENTWPTPATH>("Run"), 0);
    deer.ChangeState(i < 4 ? ST_GRAZING : ST_WPT_WALK);
    deer.shotSense = {100, 0, 1};
  }
  ENTANIMAL1& bear = game.Spawn(AID_GRIZZLY_BEAR, {322, 0, 266});
  // With empty senses the bear ignores the shot and the wounds around it, and waits until the test
  // makes it charge.
  bear.shotSense = bear.hitSense = bear.killSense = {};
  const auto show = [&](float seconds, const char* name) {
    game.Unseen([&] { game.StepSeconds(seconds); });
    game.Step();
    game.Screenshot(name);
  };
  // The meadow is greener than it is red, and a coat is not.
  const auto isCoatAt = [&](VECTOR3 point) {
    // This must be the same view as the one set at the start, or the pixel read would lie
    // elsewhere.
    const VECTOR3 seen = Vec3TransformPoint(point, Mat4LookAtLH(game.player->pos, {315, 13, 265}));
    // Half the picture's height is 360 pixels and half the view angle 30 degrees, so at a depth of
    // 20 m a metre takes about 31 pixels. The picture's centre is at 640, 360, and y grows
    // downwards.
    const float scale = 360 / std::tan(kPi / 6) / seen.z;
    const uint32_t pixel = game.Pixel(static_cast<int>(640 + seen.x * scale), static_cast<int>(360 - seen.y * scale));
    return (pixel >> 16 & 0xFF) > (pixel >> 8 & 0xFF);
  };

  show(3, "animals-herd-grazing");
  EXPECT_TRUE(isCoatAt(herd[0]->pos + kUp * 0.8f));
  GeSendShotNoise(0, game.player->pos);
  herd[0]->TakeDamage(999, 1);
  // This leaves a buck 40 of its 130, so it lives. The limp is then set by hand in place of its
  // reaction to the hit.
  herd[2]->TakeDamage(90, 0);
  herd[2]->ChangeState(kAnimalLimp);
  show(1.5f, "animals-herd-bolting");
  EXPECT_FALSE(isCoatAt(herd[0]->pos + kUp * 0.8f)) << "it has fallen";
  // It starts at x = 307 and runs, while the limping buck starts at 309 and must not have come 2
  // m.
  EXPECT_GT(herd[1]->pos.x, 314);
  EXPECT_LT(herd[2]->pos.x, 311);

  bear.ChangeState(ST_CAM_CHARGE);
  show(2.4f, "animals-bear-charging");
  show(1.8f, "animals-bear-attacking");
  EXPECT_EQ(bear.GetState(), ST_ATTACK_STATIC);
  // About 5.7 s have passed since the shot, more than the 3.25 s of falling and 1.5 s of fading.
  EXPECT_EQ(herd[0]->GetState(), ST_INACTIVE_KILLED);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
