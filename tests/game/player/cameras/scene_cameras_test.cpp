// The engine's own cameras.

#include "engine/platform/input/input_event.h"
#include "engine/scene/cameras/plain_cameras.h"
#include "engine/scene/cameras/smoothed_cameras.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

TEST_F(CameraTest, EachOfThePlainCamerasGivesTheViewOfItsFile) {
  LoadWorld(
      "[Entities]\nFixed CameraFixed\nOrbit CamOrbit\nMap OrthoCamera\nLook CameraLookAt\n"
      "[Fixed]\nname=Fixed\npos.y=5\npitch=0.785398\nyaw=1.570796\n"
      "[Orbit]\nname=Orbit\npos.x=10\nradius=4\nelevation=0.523599\nangVel=1.570796\n"
      "[Map]\nname=Map\npos.y=100\nviewHieght=50\n[Look]\nname=Look\npos.x=3\npos.y=4\n");
  // A quarter turn a second brings the orbiting eye round to +Z in this one second. With radius 4
  // and an elevation of 30 degrees it stands 4 * sin 30 = 2 up and 4 * cos 30 = 3.464 out.
  game.StepSeconds(1);
  EXPECT_TRUE(Shows(game.Find("Orbit"), {10, 2, 3.464f}, {10, 0, 0}));
  EXPECT_TRUE(Shows(game.Find("Look"), {3, 4, 0}, {}));

  EXPECT_TRUE(Shows(game.Find("Map"), {0, 100, 0}, {}));
  const ENTVIEWINFO map = game.Find("Map").GetView().value();
  EXPECT_EQ(std::tuple(map.perspective, map.orthoWidth, map.orthoHeight, map.eye.y), std::tuple(false, 1024, 50, 100));

  auto& fixed = game.Find<ENTCAMERAFIXED>("Fixed");
  // Positive pitch looks down: 45 degrees from a height of 5 meets the ground 5 ahead. The new
  // pitch of 0 stays out of the view until Recalc.
  fixed.SetPitch(0);
  EXPECT_TRUE(Shows(fixed, {0, 5, 0}, {5, 0, 0}));
  fixed.Recalc();
  EXPECT_TRUE(Shows(fixed, {0, 5, 0}, {5, 5, 0}));
}

TEST_F(CameraTest, TheAttachedCameraTurnsWithinItsLimitsWhileTheButtonIsHeld) {
  auto& camera = Started<ENTCAMERAATTACH>("Rider");
  camera.HandleInput({SLEV_MOUSEMOVE, 20, 20});
  camera.HandleInput({SLEV_MOUSE1DOWN});
  camera.HandleInput({SLEV_MOUSEMOVE, -5000, 0});
  // With no carrier the view stays at the origin along +Z; the drag shows once a carrier is set.
  game.StepSeconds(1);
  EXPECT_TRUE(Shows(camera, {}, kAxisZ));

  // 90 degrees to the right and 60 back to the left.
  camera.carrier = &LandmarkAt("Cart", {10, 0, 0}, kHalfPi);
  // The heading ends at 90 - 60 = 30 degrees from +Z, so the look direction is (sin 30, 0, cos
  // 30).
  const VECTOR3 eye = {10.2f, 0.85f, 0};
  EXPECT_TRUE(Shows(camera, eye, eye + VECTOR3{0.5f, 0, 0.866f}));
}

TEST_F(CameraTest, TheChaseCameraStaysBehindThePlayersFacing) {
  auto& camera = Started<ENTCAMERAAVATAR1>("Chase");
  Landmark& player = LandmarkAt("Player", {100, 0, 0});
  camera.entPlayer = &player;
  game.Step();
  EXPECT_TRUE(Shows(camera, {0, 20, -20}, {0, 20 - 0.309f, -20 + 0.951f}));

  camera.entCube = &player;
  const struct {
    int facing;
    VECTOR3 eye, lookPoint;
  } kCases[] = {{0, {100, 3, 8}, {100, 4, -50}},
                {4, {100, 3, -8}, {100, 4, 50}},
                {2, {108, 3, 0}, {50, 4, 0}},
                {5, {108, 3, 0}, {50, 4, 0}}};
  // One camera runs through the rows in order, so 5 is checked from where 2 left it and must give
  // the same view.
  for (const auto& [facing, eye, lookPoint] : kCases) {
    player.SetIntValue(facing);
    game.StepSeconds(5);
    EXPECT_TRUE(Shows(camera, eye, lookPoint)) << facing;
  }
}

}  // namespace
