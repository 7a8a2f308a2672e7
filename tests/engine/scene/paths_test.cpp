/*
 * Builds small worlds in memory and checks how waypoint paths, branches, fear sources and camera
 * stations behave in them. Some tests create entities in code and call Start on those that need
 * it, while others hand LoadWorld the text of a world file, which loads and starts it. Entities
 * refer to one another by name or by their order under a parent. After a change to such links
 * Recalc has to run before the result is read.
 */
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "engine/scene/paths/fear.h"
#include "engine/scene/paths/waypoint.h"
#include "engine/scene/paths/waypoint_path.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

using Paths = SceneTest;

TEST_F(Paths, AreWalkedToTheirLastSlot) {
  auto& path = game.Create<ENTWPTPATH>("Path");
  for (int i = 0; i < 20; ++i) {
    game.Create<ENTWAYPOINTGENERIC>(Format("W%i", i)).Start();
    path.SetPropString(Format("wpt%i", i), Format("W%i", i));
  }
  path.Start();
  path.DrawDev();
  EXPECT_EQ(path.GetNumWaypoints(), 20);
  // NextWaypoint moves the index it is given. Three calls from 18 end at 20, not 21, so it stops
  // one past the last slot.
  int index = 18;
  EXPECT_EQ(path.NextWaypoint(index), &game.Find("W19"));
  EXPECT_FALSE(path.NextWaypoint(index));
  EXPECT_FALSE(path.NextWaypoint(index));
  EXPECT_EQ(index, 20);
  EXPECT_FALSE(path.GetWaypoint(-1));

  // Only one of these three changes lowers the count, from 20 to 19, although slots 0 and 1 both
  // give nothing. A counted slot can therefore still be empty, and callers have to check what they
  // get.
  path.SetPropString("wpt1", "Nobody");
  path.SetPropString("wpt2", "Path");
  path.Recalc();
  game.Find("W0").Destroy();
  path.DrawDev();
  EXPECT_EQ(path.GetNumWaypoints(), 19);
  EXPECT_FALSE(path.GetWaypoint(0));
  EXPECT_FALSE(path.GetWaypoint(1));
}

TEST_F(Paths, BranchEvenlyOrByWeight) {
  game.Create<ENTWAYPOINTGENERIC>("A");
  game.Create<ENTWAYPOINTGENERIC>("B");
  // Without weights a gap at link 0 means that nothing is chosen, and so do weights that are all
  // left out. Weights of 3 and 1 share 1000 choices as 750 and 250, and a weighted link is found
  // behind a gap.
  const struct {
    const char* keys;
    int a, b;  // of 1000 choices
  } cases[] = {
      {"linkname0=A\nlinkname1=B", 500, 500},
      {"linkname1=B", 0, 0},
      {"linkname0=A\nlinkname1=B\nisWeighted=1", 0, 0},
      {"linkname0=A\nlinkname1=B\nisWeighted=1\nlinkWt0=3\nlinkWt1=1", 750, 250},
      {"linkname0=A\nlinkname3=B\nisWeighted=1\nlinkWt3=1", 0, 1000},
  };
  for (const auto& [keys, a, b] : cases) {
    LoadWorld(Format("[Entities]\nFork WaypointBranch\n[Fork]\nname=Fork\n%s\n", keys));
    std::map<ENTBASE*, int> chosen;
    // A choice that gives no link is counted under the null key, so it adds to neither A nor B.
    // For independent even draws the tolerance of 50 is about three standard deviations, as
    // sqrt(1000 x 0.25) = 15.8.
    for (int i = 0; i < 1000; ++i) ++chosen[game.Find<ENTWAYPOINTBRANCH>("Fork").ChooseLink()];
    EXPECT_NEAR(chosen[&game.Find("A")], a, 50) << keys;
    EXPECT_NEAR(chosen[&game.Find("B")], b, 50) << keys;
  }
}

TEST_F(Paths, FearRunsOutOnlyWhileItIsOn) {
  LoadWorld("[Entities]\nNoise Fear\n[Noise]\nname=Noise\nduration=2\n");
  auto& fear = game.Find<ENTFEAR>("Noise");
  EXPECT_EQ(fear.radiusSq, 25);
  // Time that passes before SetEnabled does not use up the duration of 2. Once on, an update of
  // exactly 2 still leaves the type at 6, and the next 0.01 clears it.
  fear.Update(10);
  fear.SetEnabled(6);
  fear.Update(2);
  EXPECT_EQ(fear.type, 6);
  ENTCOLLISIONQUERY query{.kind = CollisionKind::kBox, .box = BoxSetHalfSize(9)};
  EntCollisionQueryTree(&fear, query);
  EXPECT_FALSE(query.result);
  fear.Update(0.01f);
  EXPECT_EQ(fear.type, 0);
}

class CameraStations : public SceneTest {
 protected:
  CameraStations() {
    LoadWorld(
        "[Entities]\nRing EntNull\nA CameraWaypoint2 Ring\nB CameraWaypoint2 Ring\nC CameraWaypoint2 Ring\n"
        "[A]\nname=A\ntransTime=0\n[B]\nname=B\npos.z=10\nspeed=2\n[C]\nname=C\npos.z=20\n");
  }

  ENTCAMERAWAYPOINT2* Station(std::string_view name) const { return &game.Find<ENTCAMERAWAYPOINT2>(name); }
};

TEST_F(CameraStations, LinkInARingOrByName) {
  EXPECT_EQ(Station("A")->NextLink(0), Station("B"));
  EXPECT_EQ(Station("A")->PrevLink(0), Station("C"));
  EXPECT_EQ(Station("C")->NextLink(0), Station("A"));
  EXPECT_EQ(Station("A")->transTime, 1);

  // With autoLink off the numbered names count instead of the sibling order. Ring exists but is no
  // station, so naming it gives no link.
  Station("A")->autoLink = false;
  Station("A")->SetPropString("nextName.1", "C");
  Station("A")->SetPropString("prevName.0", "Ring");
  Station("A")->Recalc();
  EXPECT_FALSE(Station("A")->NextLink(0));
  EXPECT_EQ(Station("A")->NextLink(1), Station("C"));
  EXPECT_FALSE(Station("A")->PrevLink(0));
  EXPECT_FALSE(Station("A")->NextLink(4));
}

TEST_F(CameraStations, MeasureTheirFlight) {
  EXPECT_EQ(Station("A")->RunCommand("Calculate transTime"), -1);
  Station("C")->autoLink = false;  // so that the curve does not overshoot
  Station("C")->Recalc();
  // From B at z=10 to C at z=20 is 10 units, which at a speed of 2 takes 5. The command stores the
  // result and marks the station as modified.
  Station("B")->RunCommand("Calculate transTime");
  EXPECT_NEAR(Station("B")->transTime, 5, 0.05f);
  EXPECT_TRUE(Station("B")->TestFlags(EF_MODIFIED));

  auto& unlinked = game.Create<ENTCAMERAWAYPOINT>();
  unlinked.autoLink = false;
  unlinked.speed = 1;
  unlinked.Start();
  unlinked.RunCommand("Calculate transTime");
  EXPECT_EQ(unlinked.transTime, 0);
}

TEST_F(CameraStations, ThePlainestLooksAlongItsOwnAxesAndMeasuresWithoutNeighbours) {
  LoadWorld("[Entities]\nRow EntNull\nLone CameraWpt2 Row\nPost EntNull Row\n[Lone]\npos.z=5\n");
  auto& lone = *EntCast<ENTCAMERAWPT2>(game.Find("Row").FirstChild());
  lone.SetYaw(kHalfPi);
  const std::optional<ENTVIEWINFO> view = lone.GetView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->perspective);
  EXPECT_NEAR(view->fov, 1.0471976f, 1e-5f);
  EXPECT_TRUE(Near(view->eye, {0, 0, 5}));
  // After a quarter turn the station looks along +X, so a point 10 that way from the eye lies
  // straight ahead at depth 10.
  EXPECT_TRUE(Near(Vec3TransformPoint({10, 0, 5}, view->view), {0, 0, 10}, 0.001f));

  // Its one neighbour is no station, so it measures the way to itself.
  lone.speed = 1;
  lone.transTime = 3;
  EXPECT_EQ(lone.RunCommand("Calculate transTime"), 0);
  EXPECT_EQ(lone.transTime, 0);
}

TEST_F(CameraStations, LeanAlongTheirOwnAxesAndPan) {
  ENTCAMERAWAYPOINT2& camera = *Station("B");
  camera.SetYaw(kHalfPi);
  EXPECT_TRUE(Near(camera.TargetPoint(), {10, 0, 10}));
  // GetView itself moves the eased offset on by GameFrameTime, so 50 calls of 0.1 give it 5
  // seconds to come to rest.
  const auto settled = [&](std::string_view command) {
    camera.RunCommand(command);
    GameFrameTime = 0.1f;
    for (int frame = 0; frame < 50; ++frame) camera.GetView();
    return *camera.GetView();
  };
  // Facing +X, its own left is +Z, so the lean adds 1.2 to z.
  EXPECT_TRUE(Near(settled("LeanLeft").eye, {0, 0, 11.2f}));
  // The lean has to be gone before the pan is measured. A pan of 60 degrees then shows the target,
  // 10 away, at 10 sin 60 = 8.66 to the right and 10 cos 60 = 5 deep.
  settled("ResetOffset");
  // Looking left puts the target to the right.
  EXPECT_TRUE(Near(Vec3TransformPoint(camera.TargetPoint(), settled("PanLeft").view), {8.66f, 0, 5}, 0.01f));
}

}  // namespace
