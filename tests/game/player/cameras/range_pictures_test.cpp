// Targets, cameras, blips and followers on the valley's meadow, on the real device.

#include "engine/entity/game_event_codes.h"
#include "engine/scene/cameras/plain_cameras.h"
#include "game/player/cameras/camera_follower.h"
#include "game/player/cameras/path_vis.h"
#include "game/player/cameras/results_camera.h"
#include "game/player/reticle_cursor.h"
#include "game/player/score_blip.h"
#include "game/player/shots/arrow.h"
#include "game/player/targets/tactical_target.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

using testing::IsEmpty;

// The point on the terrain around which the tests place their targets, routes and cameras.
constexpr VECTOR3 kMeadow = {315, 12, 260};

class RangePictures : public CameraTest {
 protected:
  // At 960 by 540 the pixel (480, 270), which the tests read, is the middle of the picture.
  RangePictures() : CameraTest({.draw = true, .width = 960, .height = 540}) {
    game.Lua("Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini')");
    // Otherwise the mouse cursor could cover the pixels that are read.
    gEngine.cursor->Destroy();
  }

  // It faces -Z.
  ENTTACTICALTARGET& Stand(const std::string& model, VECTOR3 offset) {
    auto& target = game.Create<ENTTACTICALTARGET>(model);
    target.modelFile = "Models\\Targets\\" + model + ".md3";
    target.pos = kMeadow + offset;
    target.yaw = kPi;
    target.visFactor = 10;
    // Start comes after the fields, so that it finds the model, place and heading already set.
    target.Start();
    return target;
  }

  // Without drawing.
  static void Simulate(float seconds) {
    // 50 updates of 0.02 s make a second, so 0.5 runs 25. Just the world's tree is updated; what
    // hangs elsewhere under the root, such as a menu, stands still.
    for (int step = 0; step < seconds * 50; ++step) EntUpdateTree(gEngine.world, 0.02f);
  }

  // Splits the pixel into red, green and blue as x, y and z, each from 0 to 255.
  VECTOR3 ColorAt(int x, int y) const {
    const uint32_t pixel = game.Pixel(x, y);
    return {static_cast<float>(pixel >> 16 & 0xFF), static_cast<float>(pixel >> 8 & 0xFF),
            static_cast<float>(pixel & 0xFF)};
  }

  // Looks at every second pixel both ways, so a count is about a quarter of the area covered. The
  // colour must match exactly apart from alpha: blended edges do not count.
  int CountPixels(uint32_t rgb, int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top; y < bottom; y += 2)
      for (int x = left; x < right; x += 2) count += (game.Pixel(x, y) & 0xFFFFFF) == rgb;
    return count;
  }
};

TEST_F(RangePictures, TargetsShowFromAfarAndInTheResultsCamera) {
  ENTTACTICALTARGET& butt = Stand("TargetButt", {0, 1.3f, 0});
  ENTTACTICALTARGET& deer = Stand("TargetDeer", {-2.6f, 0.85f, 0});
  ENTTACTICALTARGET& paper = Stand("TargetPaper", {1.8f, 1, 0});
  ENTTACTICALTARGET& steel = Stand("TargetSteel", {3, 1, 0});
  for (const VECTOR3 hit : {VECTOR3{0.05f, 0.1f, 0}, {-0.2f, 0.15f, 0}, {0.1f, -0.22f, 0}}) {
    // Holes are given in world space, so each is offset from the target's own position.
    paper.AddHole(paper.pos + hit);
    steel.AddHole(steel.pos + hit);
  }

  auto& eye = Started<ENTCAMERAFIXED>("Eye");
  scene.entCamera = &eye;
  for (const auto& [distance, fov] : {std::pair{5.0f, 0.9f}, {20.0f, 1.05f}, {60.0f, 0.1f}}) {
    // The targets face -Z, so the eye stands on that side, level with the butt's centre, which
    // puts that centre on the middle pixel.
    eye.pos = butt.pos - kAxisZ * distance;
    eye.fov = fov;
    // The fields were changed directly, so the camera has to work out its view again before the
    // next picture.
    eye.Recalc();
    game.Step();
    game.Screenshot(Format("cameras-targets-%.0fm", distance));
    const VECTOR3 gold = ColorAt(480, 270);
    // Compares green with blue instead of asking for one fixed colour, so light and distance may
    // change the shade.
    EXPECT_GT(gold.y, gold.z + 40) << distance;
  }

  auto& results = game.Create<ENTKVT1CAMRESULTS>("ResultsCam");
  // Set before Start, which is why this camera is not made with Started.
  results.orbitRange = 0.3f;
  results.Start();
  scene.entCamera = &results;
  for (ENTTACTICALTARGET* target : {&butt, &deer, &paper, &steel}) {
    results.SetLookAt(target);
    // Gives the camera half a second to move to the new target; the single step after it draws the
    // picture.
    Simulate(0.5f);
    game.Step();
    game.Screenshot("cameras-results-" + target->GetName());
  }
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(RangePictures, AnArrowCameraFollowsTheArrowInSlowMotion) {
  const ENTTACTICALTARGET& butt = Stand("TargetButt", {0, 1.3f, 0});
  const VECTOR3 bow = butt.pos - kAxisZ * 25;
  // One waypoint and a speed of 0 keep the main camera standing at the bow.
  ENTKVT1CAMERA& mainCamera = LoadRail({bow}, 0);
  // Both arrow cameras must be there before the release event is sent, or they would miss it.
  Started<ENTKVT1CAMARROW1>("CamArrow1");
  Started<ENTKVT1CAMARROW2>("CamArrow2");
  game.Step();

  auto& arrow = game.Create<ENTKVT1ARROW>("Arrow");
  arrow.modelFile = "Models\\Accessories\\ArrowAlloy.md3";
  arrow.Start();
  arrow.Place(bow + kAxisZ, {0, 1.5f, 60});
  arrow.isFired = true;
  // There is no bow in this scene, so the test sends the release itself, with the arrow as the
  // event's entity.
  gEngine.root->GameEventPre(KVT1_ARROWRELEASED, GAMEEVENTARGS().SetEntity(2, &arrow));
  game.Step(25);
  game.Screenshot("cameras-arrow");

  // Half a second at 0.3 of 60 m/s.
  EXPECT_NEAR(arrow.pos.z - bow.z, 10, 1);
  ASSERT_NE(scene.entCamera.Get(), &mainCamera);
  const MAT4 pose = Pose(*scene.entCamera);
  // A cosine above 0.95 keeps the arrow within about 18 degrees of the middle of the view.
  EXPECT_GT(Vec3Dot(pose.Forward(), Vec3Normalize(arrow.pos - pose.Position())), 0.95f);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(RangePictures, AModelRidesAlongAMarkedPathUnderBlipsAndTheReticle) {
  const std::vector<VECTOR3> route = {kMeadow + VECTOR3{0, 2, -20}, kMeadow + VECTOR3{0, 2, 0},
                                      kMeadow + VECTOR3{8, 2, 15}};
  const ENTKVT1CAMERA& camera = LoadRail(route, 4);
  auto& path = game.Create<PATHVIS>("Path");
  // The path gets corners of its own at the places of the rail's waypoints, so the markers lie
  // along the ride.
  for (const VECTOR3 place : route) LandmarkAt("Corner", place, 0, &path);
  path.agl = true;
  path.yOffset = 0.5f;
  path.mScale = {0.7f, 0.05f, 0.7f};
  // Both colours are the same pure magenta, so CountPixels can look for one exact value. Cyan,
  // green and red likewise stand for one thing each in this picture.
  path.color1 = path.color2 = 0xFFFF00FF;
  path.Start();

  auto& rider = game.Create<ENTCAMERAFOLLOWER>("Rider");
  rider.modelFile = "Models\\Targets\\TargetButt.md3";
  rider.offset = {-2, 0, 4};
  rider.SetCameraName("MainCamera");
  rider.SetYawOffset(0.1f, 0);
  rider.Start();
  // Two seconds at 4 bring the camera 8 along the first leg, which is 20 long, so markers still
  // lie ahead of it.
  Simulate(2);

  auto& reticle = game.Create<ENTRETICLECURSOR1>("Reticle", &game.Find("Cursors"));
  reticle.textureFile = "Menu\\Kvt1Cursors.dds";
  reticle.imageRect = {0, 0, 75, 50};
  reticle.Start();
  reticle.SetHotSpot(1, 24, 24);
  reticle.SetHotSpot(12, 1, 1);
  reticle.SetFrame(1);
  reticle.SetColor(0xFFFF0000);
  reticle.SetNormalizedPos(0, 0);

  // Held for five seconds, so both blips are still up when the picture is taken a few steps later.
  const BlipTimes times = {.hold = 5};
  game.Create<ENTSCOREBLIP>("ScreenBlips", &game.Find("Cursors"))
      .AddPopBlip(u"BULL'S-EYE", {.times = times, .color = 0xFF00FF00, .growth = 8}, 0xFFE8B54A,
                  {0, 80, kAnchorCentre});
  // To the right of the camera and ahead of it, hence the search for cyan right of the middle.
  game.Create<ENTSCOREBLIP>("WorldBlips")
      .AddBlip3D(u"+25 points", {.times = times, .color = 0xFF00FFFF}, camera.pos + VECTOR3{3, 0, 8});
  game.Step(5);
  game.Screenshot("cameras-ride");

  EXPECT_GT(CountPixels(0xFF00FF, 440, 400, 520, 540), 50);
  EXPECT_GT(CountPixels(0x00FFFF, 600, 180, 760, 250), 5);
  EXPECT_GT(CountPixels(0x00FF00, 400, 70, 560, 120), 5);
  // The reticle's normalized position (0, 0) is the middle of the screen, where its red must show.
  const VECTOR3 dot = ColorAt(480, 270);
  EXPECT_TRUE(dot.x > 200 && dot.y < 30);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
