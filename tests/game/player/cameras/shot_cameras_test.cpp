/*
 * Drives the cameras that take over the view around a shot, with one landmark as the thing they
 * film. A test starts a camera, gives it the landmark to follow or look at, steps the game and
 * compares the eye and look point shown with values worked out from the landmark's place and
 * heading. Cameras that continue from the scene's view need a camera in the scene first, which
 * LoadRail supplies.
 */
#include "engine/entity/game_event_codes.h"
#include "engine/world/water/water_plane.h"
#include "game/player/cameras/arrow_camera.h"
#include "game/player/cameras/fishing_cameras.h"
#include "game/player/cameras/results_camera.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The arrow lies at (10, 1, 0) and points along +X, so its right is -Z.
class ShotCameras : public CameraTest {
 protected:
  Landmark& arrow = LandmarkAt("Arrow", {10, 1, 0}, kHalfPi);
};

TEST_F(ShotCameras, TakeOverExactlyWhatTheSceneShows) {
  auto& camera = Started<ENTKVT1CAMARROW1>("CamArrow1");
  // Without a current camera there is no view to continue from, so the call returns null and
  // leaves the scene as it was.
  scene.entCamera = nullptr;
  EXPECT_EQ(EntCameraFromSceneView(&arrow, &camera), nullptr);
  EXPECT_FALSE(scene.entCamera);

  LoadRail({{0, 2, 0}}, 0).SnapFov(0.5f);
  game.Step();
  EXPECT_EQ(EntCameraFromSceneView(&arrow, &camera), &camera);
  EXPECT_EQ(scene.entCamera.Get(), &camera);
  // The new camera keeps the eye and the field of view, and sets its look point 20 ahead of the
  // eye.
  EXPECT_TRUE(Shows(camera, {0, 2, 0}, {0, 2, 20}));
  EXPECT_TRUE(Near(camera.lookSpring.current, {0, 2, 20}, 0.05f));
  EXPECT_EQ(camera.GetView()->fov, 0.5f);
}

TEST_F(ShotCameras, FollowWithOffsetsAndHoldWhenTheEntityIsGone) {
  auto& arrowCamera = Started<ENTKVT1CAMARROW2>("CamArrow2");
  auto& killCamera = Started<ENTKVT1CAMANIMALKILL>("Kill");
  auto& bowFishCamera = Started<ENTKVT1CAMBOWFISH>("BowFish");
  auto& lureCamera = Started<ENTKVT1CAMLURE>("Lure");
  auto& fightCamera = Started<ENTKVT1CAMFISHFIGHT>("Fight");
  const std::vector<ENTKVT1CAMBASE*> cameras = {&arrowCamera, &killCamera, &bowFishCamera, &lureCamera, &fightCamera};
  for (ENTKVT1CAMBASE* camera : cameras) {
    camera->SetTarget(&arrow);
    camera->SetLookAt(&arrow);
    camera->followOffsetOn = camera->lookOffsetOn = true;
    // Offsets are right, up and forward in the arrow's frame: 1 right is -Z and 2 back is -X, so
    // the eye is (10 - 2, 1, 0 - 1) = (8, 1, -1). Of these cameras only arrowCamera adds
    // lookOffset, which gives 10 + 3 = 13.
    camera->followOffset = {1, 0, -2};
    camera->lookOffset = {0, 0, 3};
    camera->smoothPos = camera->smoothLook = false;
  }
  game.Step();
  arrow.Destroy();
  game.Step();
  for (ENTKVT1CAMBASE* camera : cameras)
    EXPECT_TRUE(Shows(*camera, {8, 1, -1}, {camera == &arrowCamera ? 13.0f : 10.0f, 1, 0})) << camera->GetName();

  // The two offsets add up in world axes to the last look point: (10, 1, 0) + (0, 1, 0) + (0, 1,
  // 2) = (10, 3, 2).
  fightCamera.offsets.a.target = {0, 1, 0};
  fightCamera.offsets.b.target = {0, 1, 2};
  game.StepSeconds(1);
  EXPECT_TRUE(Shows(fightCamera, {8, 1, -1}, {10, 3, 2}));
}

TEST_F(ShotCameras, SlowMotionSlowsOnlyThoseThatHeedIt) {
  auto& slowed = Started<ENTKVT1CAMARROW1>("Slowed");
  auto& steady = Started<ENTKVT1CAMARROW1>("Steady");
  steady.ignoreTimeScale = true;
  slowed.SetTarget(&arrow);
  steady.SetTarget(&arrow);
  game.Game().SetTimeScale(0.25f);
  // Fifty frames of 0.02 s are one second, or 0.25 s at this scale. From x = 0 towards 10 the
  // slowed eye covers 0.594 of the way and the steady one 0.997.
  game.Step(50);
  // A spring covers 1 - (1 + x) / e^x of its way, where x = 2 t / smoothTime: 2 and 8.
  EXPECT_NEAR(slowed.pos.x, 5.94f, 0.1f);
  EXPECT_NEAR(steady.pos.x, 9.97f, 0.02f);
}

TEST_F(ShotCameras, ALookPointOnTheEyeLeavesAUsableView) {
  auto& camera = Started<ENTKVT1CAMANIMALKILL>("Kill");
  // Eye and look point meet here, which leaves a direction of no length; the view must fall back
  // to +Z.
  camera.SetTarget(&arrow);
  camera.SetLookAt(&arrow);
  game.StepSeconds(2);
  EXPECT_TRUE(Shows(camera, arrow.pos, arrow.pos + kAxisZ));
}

TEST_F(ShotCameras, TheBulletCameraCirclesInTheFrameOfTheBullet) {
  auto& camera = Started<ENTKVT1CAMBULLET>("BulletCam");
  camera.SetTarget(&arrow);
  camera.SetLookAt(&arrow);
  camera.radius.Reset(2);
  game.Step();
  // At first the eye is 2 to the bullet's right, at -Z; a quarter turn brings it ahead, to 10 + 2
  // = 12.
  EXPECT_TRUE(Shows(camera, {10, 1, -2}, arrow.pos));
  camera.azimuth.target = kHalfPi;
  game.StepSeconds(4);
  EXPECT_TRUE(Shows(camera, {12, 1, 0}, arrow.pos));
}

TEST_F(ShotCameras, TheResultsCameraReportsEachTargetOnceAndFliesToItAboveTheWater) {
  Landmark& shooter = LandmarkAt("Shooter", {50, 0, 0});
  shooter.listensTo = KVT1_RESULTSTARGET;
  auto& camera = game.Create<ENTKVT1CAMRESULTS>("ResultsCam");
  camera.originName = "Shooter";
  camera.orbitRange = camera.swayRange = 0;
  camera.Start();
  camera.SetLookAt(&arrow);
  camera.SetLookAt(&arrow);
  game.Step();
  EXPECT_TRUE(Near(camera.pos, {50, 1, 0}));
  game.StepSeconds(6);
  EXPECT_TRUE(Shows(camera, {12, 1, 0}, {10, 1, -0.85f}));

  game.Create<ENTWATERPLANE2>("Lake").pos.y = 3;
  // The eye is kept 0.1 above the water: 3 + 0.1.
  camera.Update(0.02f);
  EXPECT_FLOAT_EQ(Pose(camera).Position().y, 3.1f);
  // Losing the target is reported as an empty name, while the second SetLookAt of the same arrow
  // above added no report.
  camera.SetLookAt(nullptr);
  EXPECT_THAT(shooter.heard, ElementsAre("Arrow", ""));
}

TEST_F(ShotCameras, TheArrowCameraTrailsItsArrowAndSkipsOnlyWithAPadOfItsOwn) {
  arrow.listensTo = KVT1_PROJECTILEDONE;
  auto& camera = Started<ENTKVT1CAMERAARROW>("ArrowCam");
  camera.followTarget = &arrow;
  for (int frame = 0; frame < 100; ++frame) {
    arrow.Put(arrow.pos + kAxisX, kHalfPi);
    game.Step();
    const VECTOR3 eye = Pose(camera).Position();
    ASSERT_THAT(arrow.pos.x - eye.x, testing::AllOf(testing::Ge(1), testing::Le(2.5f))) << frame;
    ASSERT_LE(std::abs(eye.z), 0.5f);
    ASSERT_TRUE(Shows(camera, eye, arrow.pos + VECTOR3{0.5f, 0, 0}));
  }

  game.TapPad(host::GamePadState::kA);
  EXPECT_THAT(arrow.heard, IsEmpty());
  camera.gamepadIndex = 0;
  game.TapPad(host::GamePadState::kA);
  EXPECT_THAT(arrow.heard, ElementsAre("ArrowCam"));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(ShotCameras, TheRodCameraStaysAtItsAnchorAndFollowsTheLure) {
  auto& camera = Started<ENTKVT1RODFISHCAM>("Rod");
  scene.entCamera = nullptr;
  camera.StartFromSceneView(&arrow, {5, 1, 5});
  EXPECT_FALSE(scene.entCamera);

  LoadRail({{0, 2, 0}}, 0);
  camera.StartFromSceneView(&arrow, {5, 1, 5});
  EXPECT_EQ(scene.entCamera.Get(), &camera);
  // The eye comes from the anchor passed in, not from the rail's (0, 2, 0), and the look point is
  // at the lure after a single step.
  arrow.Put({5, 0, 15});
  game.Step();
  EXPECT_TRUE(Shows(camera, {5, 1, 5}, {5, 0, 15}));
}

}  // namespace
