/*
 * Sends a camera along a rail of waypoints by script calls and checks where it stands and looks
 * after a given time, then does the same for the followers that ride with it and the markers laid
 * along a path. The MainCamera tests load their rail first, give their orders in Lua and step the
 * game before looking, since the view follows in a step. Distances are compared with speed times
 * time, at 0.02 s a step. The last two tests lay their own rail or path.
 */
#include "engine/entity/game_event_codes.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "game/player/cameras/camera_follower.h"
#include "game/player/cameras/path_vis.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Four waypoints 10 apart along +Z, far enough from the origin for rounding to show.
class MainCamera : public CameraTest {
 protected:
  // A point on the rail's line. At(100) lies far beyond the last waypoint and serves as the look
  // point for "straight ahead".
  static constexpr VECTOR3 At(float distance) { return {301.7f, 2, 300.3f + distance}; }

  MainCamera() { arrivals.listensTo = KVT1_WAYPOINTREACHED; }

  ENTKVT1CAMERA& Load(float speed, std::string_view keys = {}) {
    return LoadRail({At(0), At(10), At(20), At(30)}, speed, keys);
  }

  Landmark& arrivals = LandmarkAt("Listener", {});
};

TEST_F(MainCamera, KeepsItsSpeedPastAWaypointAndRestsOnTheLast) {
  ENTKVT1CAMERA& camera = Load(0);
  game.Lua("Camera.SetSpeed(camera, 7, 0)");
  // A hundred steps are two seconds, and 7 x 2 = 14 lies past B at 10: the waypoint must not slow
  // the camera, although its own speed is 0.
  game.Step(100);
  EXPECT_TRUE(Shows(camera, At(14), At(100), 0.02f));
  EXPECT_TRUE(Near(camera.travelDirection, kAxisZ));

  game.StepSeconds(10);
  EXPECT_EQ(camera.pos, game.Find<ENTCAMERAWAYPOINT2>("D").pos);
  EXPECT_EQ(camera.GetTravelDirection(), VECTOR3{});
  EXPECT_NEAR(camera.speedSpring.current, 0, 1e-3f);
  // A is missing because the camera starts there. D is reported although the camera comes to rest
  // on it.
  EXPECT_THAT(arrivals.heard, ElementsAre("B", "C", "D"));
}

TEST_F(MainCamera, StopsAtAWaypointWhateverSetsItsSpeed) {
  ENTKVT1CAMERA& camera = Load(4, "speed=8\n");
  // The spring lets it glide on for its smooth time of 0.25 s.
  for (const auto& [source, glide] : {std::pair{"SetSpeedFromWaypoints", 1.0f}, {"SetSpeedFromData", 2.0f}}) {
    // The jump back to A gives the second pass the same start as the first.
    game.Lua(
        Format("Camera.%s(camera, 0) Camera.JumpToWaypoint(camera, 'A') Camera.StopAtWaypoint(camera, 'B')", source));
    game.StepSeconds(10);
    EXPECT_TRUE(Near(camera.pos, At(10 + glide), 0.2f)) << source;
  }
}

TEST_F(MainCamera, JumpsToAnyWaypointAndSurvivesLosingThem) {
  ENTKVT1CAMERA& camera = Load(0, "branch=77\n");
  // The jumps go forwards and backwards. "Nowhere" names no waypoint and must leave the camera on
  // A, where the jump before put it.
  for (const auto& [name, distance] : {std::pair{"C", 20.0f}, {"D", 30.0f}, {"A", 0.0f}, {"Nowhere", 0.0f}}) {
    game.Lua(Format("Camera.JumpToWaypoint(camera, '%s')", name));
    game.Step();
    EXPECT_TRUE(Shows(camera, At(distance), At(100))) << name;
  }
  EXPECT_FALSE(camera.GetTravelDirection());

  game.Lua("Camera.JumpToWaypoint(camera, 'A') Camera.SetSpeed(camera, 10, 0)");
  game.Step(60);
  // 60 steps at speed 10 reach 12, between B and C, so the current waypoint is the one ahead.
  EXPECT_EQ(camera.entCurWaypoint->GetName(), "C");  // a branch that there is not counts as the first
  game.Find("C").Destroy();
  game.Step(60);
  // With the waypoint it was heading for gone, the camera stays at 12 for another 60 steps instead
  // of moving on or jumping.
  EXPECT_TRUE(Shows(camera, At(12), At(100), 0.02f));
}

TEST_F(MainCamera, LaysAimAndScriptedOffsetsOverThePath) {
  ENTKVT1CAMERA& camera = Load(0);
  game.Lua("Camera.SetPanOffset(camera, 90, 0) Camera.SetHeightOffset(camera, 1, 0) Camera.SetFov(camera, 30, 0)");
  game.Lua("Camera.SetPosOffset(camera, 0, 2, 0)");
  camera.aimShift = {0.5f, 0, 0};
  game.Step(2);
  // It faces +X, so ahead is +X and its right is -Z.
  const VECTOR3 eye = At(0) + VECTOR3{2, 1, -0.5f};
  EXPECT_TRUE(Shows(camera, eye, eye + kAxisX));
  EXPECT_NEAR(camera.GetYaw(), kHalfPi, 1e-3f);
  EXPECT_NEAR(camera.GetView()->fov, kPi / 6, 1e-3f);

  // The aim's yaw cancels the pan of 90 degrees, so the camera faces +Z again; a positive pitch
  // looks down, hence y = -1 for z = 1.
  camera.aimYaw = -kHalfPi;
  camera.aimPitch = kPi / 4;
  game.Step();
  EXPECT_TRUE(Near(Pose(camera).Forward(), Vec3Normalize({0, -1, 1}), 1e-3f));
}

TEST_F(MainCamera, KicksUpwardsAndSwaysOnlyWhileWobbling) {
  ENTKVT1CAMERA& camera = Load(0, "canWobble=1\n");
  camera.KickShake(0.2f, 0.01f, 0.1f);
  game.Step();
  EXPECT_GT(Pose(camera).Forward().y, 0.15f);
  game.StepSeconds(2);
  EXPECT_TRUE(Shows(camera, At(0), At(100), 1e-3f));

  camera.WobbleOn();
  // The sway swings through the middle, so the test waits for a clear swing instead of looking at
  // a fixed moment.
  EXPECT_TRUE(game.StepUntil([&] { return std::abs(Pose(camera).Forward().x) > 0.02f; }));
  camera.WobbleOff();
  game.StepSeconds(3);
  EXPECT_TRUE(Shows(camera, At(0), At(100), 1e-3f));
}

TEST_F(MainCamera, LooksAtItsTargetUntilThatIsGone) {
  ENTKVT1CAMERA& camera = Load(0);
  Landmark& deer = LandmarkAt("Deer", At(5) + VECTOR3{5, 0, 0});
  game.Lua("Camera.SetTarget(camera, Entity.FindName(Game.GetRootEntity(), 'Deer'))");
  game.Step();
  EXPECT_TRUE(Shows(camera, At(0), deer.pos));
  // Once the target is destroyed, the camera must turn back to the direction of its path.
  deer.Destroy();
  game.Step();
  EXPECT_TRUE(Shows(camera, At(0), At(100)));
}

TEST_F(CameraTest, AFollowerFacesTheWayOfTravelAndKeepsThatAtRest) {
  // The rail runs along +X while its waypoints look along +Z, which tells the way of travel from
  // the way the camera looks.
  const ENTKVT1CAMERA& camera = LoadRail({{0, 2, 0}, {10, 2, 0}}, 5);
  LoadWorld(
      "[Entities]\nBoat CameraFollower\nBelt ArticuCameraFollower\n"
      "[Boat]\nname=Boat\nmodelFile=Models\\Props\\HayBale.md3\ncameraName=MainCamera\noffset.y=-1\noffset.z=3\n"
      "[Belt]\nname=Belt\nmodelFile=Models\\Props\\HayBale.md3\ncameraName=Nobody\nagl=0\npos.z=4\noffset.x=1\n"
      "node0Rate=2\nmaterial0Y=0\n");
  const auto& boat = game.Find<ENTCAMERAFOLLOWER>("Boat");
  const auto& belt = game.Find<ENTARTICUCAMERAFOLLOWER>("Belt");
  game.StepSeconds(1);
  EXPECT_TRUE(Near(boat.worldMatrix.Position(), camera.pos + VECTOR3{3, -1, 0}, 1e-3f));
  // No camera is called Nobody, so the belt stays at its own z of 4, moved by its offset of 1 in
  // x.
  EXPECT_TRUE(Near(belt.worldMatrix.Position(), {1, 0, 4}));
  EXPECT_NEAR(belt.nodes[0].angle, 2, 1e-3f);
  EXPECT_NEAR(belt.materials[0].xPos, 0.1f, 1e-4f);

  // Four seconds at 5 would be 20, so the camera has been at rest on B, at x = 10, for a while.
  // The boat still lies 3 ahead along +X, at 13.
  game.StepSeconds(3);
  EXPECT_TRUE(Near(boat.worldMatrix.Position(), {13, 1, 0}, 1e-3f));
  game.Lua("CameraFollower.SetYawOffset(Entity.FindName(Game.GetRootEntity(), 'Boat'), 90, 0)");
  game.Step();
  // Turned by 90 degrees, ahead becomes -Z, so the same offset of 3 now lies at z = -3.
  EXPECT_TRUE(Near(boat.worldMatrix.Position(), {10, 1, -3}, 1e-3f));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(CameraTest, PathMarkersAreSpacedAlongEachLegWithinWhatAMeshHolds) {
  PATHVIS& path = game.Create<PATHVIS>("Path");
  LandmarkAt("From", {}, 0, &path);
  // A single corner makes no leg, so there is nothing to mark.
  EXPECT_THAT(path.LayMarkers(), IsEmpty());
  Landmark& to = LandmarkAt("To", {}, 0, &path);

  // Markers begin one spacing from the start, so 10 at spacing 1 gives ten, the last at the end.
  // 3000 gives 2000 markers that still reach the end, 1.5 apart. 2000 at 0.125 would need 16000;
  // the list is cut at 8192, the last at 8192 x 0.125 = 1024. A leg shorter than its spacing, or a
  // spacing of zero or less, gives none.
  const struct {
    float length, spacing;
    size_t count;
    float last;
  } kCases[] = {{10, 1, 10, 10}, {3000, 1, 2000, 3000}, {0.5f, 1, 0, 0},
                {10, 0, 0, 0},   {10, -1, 0, 0},        {2000, 0.125f, 8192, 1024}};
  for (const auto& [length, spacing, count, last] : kCases) {
    to.Put({length, 0, 0});
    path.spacing = spacing;
    path.Start();
    game.Step();
    const std::vector<MAT4> markers = path.LayMarkers();
    ASSERT_EQ(markers.size(), count) << length;
    if (count == 0) continue;
    EXPECT_TRUE(Near(markers.back().Position(), {last, 0, 0}, 0.01f));
    EXPECT_TRUE(Near(markers.back().Forward(), kAxisX));
  }
}

}  // namespace
