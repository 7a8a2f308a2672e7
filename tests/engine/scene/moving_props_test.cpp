/*
 * Runs moving and late-loading props in a small game world and checks their states, positions,
 * draw counts and memory use as time is stepped. Alone builds a world around a single entity from
 * INI text and offers it to scripts and to C++ alike. The deferred prop tests place many entities
 * whose models arrive from a loader thread, so they wait for the loading to end before looking at
 * the result. The last test loads a whole map and expects a clean log.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/entity/script/lua_script.h"
#include "engine/host/text.h"
#include "engine/render/kernel/device.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/ballistic_shower.h"
#include "engine/scene/effects/ballistic_spray.h"
#include "engine/scene/effects/model_cloud.h"
#include "engine/scene/props/animated_object.h"
#include "engine/scene/props/articulated_model.h"
#include "engine/scene/props/batch_models.h"
#include "engine/scene/props/deferred_object.h"
#include "engine/world/sky/environment.h"
#include "tests/harness/harness.h"
#include "tests/harness/stills.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kStump = "Models\\Props\\Stump.md3";

// An empty world, but for one entity "It", seen from 20 m behind the origin.
template <class T>
struct Alone : Harness {
  // The keys go unchanged into the entity's own INI section, so they must be complete lines. The
  // class name comes from T, which keeps the text and the typed reference below in agreement.
  explicit Alone(const std::string& keys, bool draw = false)
      : Harness({.files = {{"It.ini", Format("[Entities]\nIt %s\n[It]\n%s\n", EntClassDescOf<T>().name, keys.c_str())}},
                 .draw = draw}) {
    LbOpenAnimatedObject();
    LbOpenBallisticShower();
    // The global "it" lets a test's scripts name the same entity that the member holds.
    Lua("Game.LoadEntitiesIni('It.ini') it = Entity.FindName(Game.GetRootEntity(), 'It')");
    it = &Find<T>("It");
    ViewFrom(*this, {0, 1, -20}, {0, 1, 0});
  }

  EntRef<T> it;
};

TEST(AnimatedObject, ScriptsMoveItThroughItsStates) {
  Alone<ANIMATEDOBJECT> game("animFile=Models\\Props\\RangeFlag\\RangeFlag.ini");
  EXPECT_NEAR(game.it->collisionBox.max.y - game.it->pos.y, 4, 0.01f) << "the flag stands upright";
  game.Lua("AnimatedObject.SetState(it, AO_ST_ACTIVE)");
  game.StepSeconds(0.96f);
  EXPECT_EQ(game.Eval("AnimatedObject.GetState(it), AnimatedObject.ST_TEST"), "2, 990");
  // The active animation lasts about one second: 0.96 s is still inside it, and 1.04 s is past it,
  // where the object moves on by itself.
  game.StepSeconds(0.08f);
  EXPECT_EQ(game.it->GetState(), AO_ST_POSTACTIVE_IDLE);
  // AO_ST_GONE is final: the idle state asked for afterwards does not call the object back, and
  // the next Step removes it. The state 7 before it must not be logged as a problem.
  game.Lua(
      "AnimatedObject.SetState(it, 7) AnimatedObject.SetState(it, AO_ST_GONE) AnimatedObject.SetState(it, AO_ST_IDLE)");
  game.Step();
  EXPECT_FALSE(game.it);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(ArticulatedModel, TurnsItsOwnSailsOnly) {
  Alone<ARTICUMODEL> game("modelFile=Models\\Props\\Windmill.md3\nnode0Name=Sails\nnode0Axis=5\nnode0Rate=20", true);
  game.Create<ENTENVIRONMENT>("Light").LinkAsFirstChild(gEngine.world);
  game.Step();
  const Picture before = game.Frame();
  game.Step();
  EXPECT_NE(game.Frame().pixels, before.pixels);
  // The model may be shared with other props, so the matrix lent to the node for drawing must be
  // taken away again; left there, it would turn their sails as well.
  EXPECT_EQ(game.it->model->FindNode("Sails")->externalMatrix, nullptr);
}

TEST(ArticulatedModel, AMoteRestsForASecondAndThenStaysNearHome) {
  Alone<MOTEARTICUMODEL> game("agl=0\nmodelFile=Models\\Props\\Moth.md3\nmoteRadius=2\nmoteHeight=1\nmoteSpeed=1");
  game.StepSeconds(0.9f);
  EXPECT_EQ(game.it->pos, VECTOR3{});
  float travelled = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    const VECTOR3 before = game.it->pos;
    // A height of 1 allows half a metre either way, and the limits add 0.1 of slack to that and to
    // the radius of 2. At speed 1 the path of about 60 m shows that the mote keeps moving through
    // the 3000 frames, apart from the rest of its first second.
    game.Step();
    travelled += Vec3Distance(before, game.it->pos);
    ASSERT_LT(Vec3Length(Vec3Flat(game.it->pos)), 2.1f);
    ASSERT_LT(std::abs(game.it->pos.y), 0.6f);
  }
  EXPECT_NEAR(travelled, 60, 0.5f);
}

TEST(BatchModels, DrawsItsChildrenInAsFewMeshesAsIndicesAllow) {
  Alone<BATCHMODELS> game("");
  game.Step();
  // Taken before there are children, so the differences below count the stumps alone.
  const int drawsWithout = gD3dCounters.drawCalls, trianglesWithout = gD3dCounters.triangles;
  // A child that is not a prop must be passed over without upsetting the batch.
  game.Create<ENTCLEAR>("NoProp", game.it).ClearFlags(EF_DRAW);
  const ResRef<MDL3EX> model = Mdl3ExLoad(gEngine.dataPath + kStump);
  // One stump more than 16-bit indices can address in a single mesh. With 100 vertices, for
  // instance, 655 stumps fit and the 656th forces a second draw call.
  const int count = 65536 / static_cast<int>(model->model->vertices.size()) + 1;
  for (int i = 0; i < count; ++i) {
    STATICOBJECT& stump = game.Create<STATICOBJECT>("Stump", game.it);
    stump.modelFile = kStump;
    stump.Start();
  }
  // One notice after the last child is enough for the batch to take in the whole group.
  EntNotifyChanged(gEngine.root, *game.it->LastChild());
  game.Step();
  EXPECT_EQ(gD3dCounters.drawCalls - drawsWithout, 2);
  EXPECT_EQ(gD3dCounters.triangles - trianglesWithout, count * std::ssize(model->model->indices) / 3);
}

TEST(BallisticSpray, EndsWhenItsLifeAndItsObjectsHave) {
  Harness game;
  for (const float lifeSpan : {0.1f, 0.0f}) {
    const EntRef<BALLISTICSPRAY> spray = &game.Create<BALLISTICSPRAY>();
    spray->modelFile = "Models\\Effects\\DebrisTree1.MD3";
    spray->numBallistics = 8;
    spray->lifeSpan = lifeSpan;
    spray->pitch = 1;
    spray->lifeSpanMin = spray->lifeSpanMax = 1;
    spray->Start();
    game.StepSeconds(0.9f);
    EXPECT_EQ(spray->CountSubtree(), 9);
    // The objects rise at a steady speed, so height is speed times 0.9 s, with the speed within
    // 0.26 of 1.75. The nine entities are the spray and its eight objects.
    EXPECT_NEAR(spray->FirstChild()->CopyPos().y, 0.9f * 1.75f, 0.9f * 0.26f);
    game.StepSeconds(0.2f);
    // At 1.1 s the first objects have outlived their one second. A spray with a life span of 0.1
    // goes with them, while 0 means that it has no end.
    EXPECT_EQ(static_cast<bool>(spray), lifeSpan == 0);
  }
}

TEST(BallisticShower, KeepsItsNumberFallingAndGustsPushThem) {
  Alone<ENTBALLISTICSHOWER> game(
      "numBallistics=50\naltMin=9\naltMax=10\nradius=2\nenableWind=1\nwind.3.dir.x=1\nwind.3.dir.y=0\nwind.3.dir.z="
      "0\nwind.3.falloffDist=1000");
  const auto meanSpeedX = [&] {
    float sum = 0;
    for (ENTBALLISTICOBJECT& flake : game.it->Children<ENTBALLISTICOBJECT>()) sum += flake.linearVel.x;
    // The divisor has to match numBallistics above, so this holds only until the number is changed
    // at the end.
    return sum / 50;
  };
  game.it->Start();
  game.StepSeconds(20);
  EXPECT_EQ(game.it->CountSubtree(), 51);
  // Objects start 9 to 10 m up, so after 20 s none may have dropped far past the ground without
  // being sent back to the top.
  for (ENTBASE& flake : game.it->Children()) EXPECT_GT(flake.CopyPos().y, -1);
  EXPECT_LT(std::abs(meanSpeedX()), 4);

  // Wind 3 is the one given a direction by the keys. Wind 10 has no keys here, and its gust must
  // do no harm.
  game.Lua("BallisticShower.WindGust(it, 3, 500, 0.1) BallisticShower.WindGust(it, 10, 1, 1)");
  game.Step(4);
  EXPECT_GT(meanSpeedX(), 20);
  const AllocationCounter allocations;
  game.StepSeconds(20);
  // Fallen objects are used again, so keeping fifty in the air for 20 s takes no new memory; the
  // push of the gust has also worn off by then.
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_LT(std::abs(meanSpeedX()), 4);

  // A new number takes the place of the old objects, which do not fall on for ever.
  game.Lua("Entity.SetInt(it, 'numBallistics', 20) Entity.Recalc(it)");
  game.Step();
  EXPECT_EQ(game.it->CountSubtree(), 21);
}

TEST(ModelCloud, MovesOnlyWhileItIsSeen) {
  Alone<ENTMODELCLOUD> game(
      "radius=2\nheight=4\nnum=40\ndrawBatched=1\nmodelFile.1=Models\\Effects\\FallingLeafRed.md3");
  // Let the cloud get what it needs first, so that the counter sees only steady running.
  game.Step(2);
  {
    const AllocationCounter allocations;
    game.StepSeconds(5);
    EXPECT_EQ(allocations.Count(), 0);
  }
  for (const auto& leaf : game.it->Instances()) EXPECT_LE(std::abs(leaf.position.y), 2);

  ViewFrom(game, {0, 1, -20}, {0, 1, -40});
  // One step lets the turned view take effect before the position is noted; otherwise the last
  // seen frame could still move the leaf.
  game.Step();
  const VECTOR3 before = game.it->Instances()[0].position;
  game.Step(5);
  EXPECT_EQ(game.it->Instances()[0].position, before);
  ViewFrom(game, {0, 1, -20}, {0, 1, 0});
  game.Step(2);
  EXPECT_NE(game.it->Instances()[0].position, before);
}

class DeferredPropsThreads : public testing::Test {
 protected:
  std::vector<EntRef<STATICOBJECTDEFER>> Place(int count, const char* file = kStump) {
    std::vector<EntRef<STATICOBJECTDEFER>> props;
    for (int i = 0; i < count; ++i) {
      props.push_back(&game.Create<STATICOBJECTDEFER>());
      props.back()->modelFile = file;
      props.back()->Start();
    }
    return props;
  }

  // This says only that loading is over, not that it worked: a prop whose file is missing stops
  // waiting too.
  bool Await(const std::vector<EntRef<STATICOBJECTDEFER>>& props) {
    return game.WaitUntil([&] { return std::ranges::none_of(props, &STATICOBJECTDEFER::IsWaiting); });
  }

  Harness game;
};

TEST_F(DeferredPropsThreads, FadeInWithoutTouchingTheSharedModel) {
  ViewFrom(game, {0, 1, -5}, {0, 1, 0});
  const auto props = Place(200);
  ASSERT_TRUE(Await(props));
  EXPECT_LT(props.back()->Opacity(), 0.5f);
  EXPECT_EQ(props.back()->model.Get(), props.front()->model.Get());
  // Props share one model, so each must fade by its own opacity. Fading through the material would
  // make those already visible fade again.
  EXPECT_EQ(props.back()->model->GetMaterial(0)->diffuse.w, 1);
  game.StepSeconds(0.5f);
  EXPECT_EQ(props.back()->Opacity(), 1);

  ASSERT_TRUE(Await(Place(1, "Nowhere.md3")));
  EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("Nowhere.md3")));
}

TEST_F(DeferredPropsThreads, ModelsThatArriveTogetherAreBuiltOverSeveralFrames) {
  std::vector<EntRef<STATICOBJECTDEFER>> props;
  for (const char* file : {"Models\\Props\\HayBale.md3", "Models\\Props\\Rock.md3", "Models\\Props\\SignBoard.md3",
                           "Models\\Props\\TrapHouse.md3", "Models\\Props\\Windmill.md3", "Models\\Props\\LogHut.md3"})
    for (int twice = 0; twice < 2; ++twice) props.push_back(Place(1, file).front());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // long enough for the loader to read them all
  game.Step();
  // Those that share a model take it with the first; at most two of the six models are built in one frame.
  EXPECT_LE(std::ranges::count_if(props, [](const auto& prop) { return prop->model.Get() != nullptr; }), 4);
  ASSERT_TRUE(Await(props));
  for (size_t i = 0; i < props.size(); i += 2) EXPECT_EQ(props[i]->model.Get(), props[i + 1]->model.Get());
}

TEST_F(DeferredPropsThreads, AWorldTornDownInMidLoadLeavesEverySlotFree) {
  for (int round = 0; round < 5; ++round) {
    // Starting again in mid load must not take a second slot for good. Five rounds of 100 props
    // exceed the 250 slots, so slots lost at a reset would show up below.
    for (STATICOBJECTDEFER* prop : Place(100)) prop->Start();
    game.Game().ResetWorld();
  }
  ASSERT_TRUE(Await(Place(1)));
  // One more than there are slots: the first 250 get their models, and the last gives up waiting
  // and stays without one.
  const auto props = Place(251);
  ASSERT_TRUE(Await(props));
  EXPECT_TRUE(props[249]->model);
  EXPECT_FALSE(props[250]->model);
  // Leaves loads under way as the test ends, so taking down the harness itself is covered as well.
  Place(100);
}

TEST(Showcase, LoadsAndDrawsWithoutAProblem) {
  Harness game({.draw = true});
  // The libraries must be open before the map's script runs, since it may call them.
  LbOpenAnimatedObject();
  LbOpenBallisticShower();
  LbRunScriptFile(gEngine.dataPath + "Maps\\Showcase\\Showcase.lua");
  ViewFrom(game, {314, 13.7f, 258}, {314, 14.6f, 270});
  // This prop loads late, and a picture taken earlier could lack it.
  game.WaitUntil([&] { return !game.Find<STATICOBJECTDEFER>("LateBale").IsWaiting(); });
  game.Unseen([&] { game.StepSeconds(2); });
  game.Step();
  game.Screenshot("showcase");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
