// The weapons from the player's eye, in the valley.

#include "game/player/targets/tactical_target.h"
#include "tests/game/player/shooting_range.h"
#include "tests/harness/stills.h"
#include "tests/render_support/color_matchers.h"

namespace {

constexpr VECTOR3 kEye = {315, 13.7f, 245};

// Drawing is slow, so the view is empty but for the frames that are looked at.
class WeaponPicture : public testing::Test {
 protected:
  // The members are built before this body runs, and range is declared ahead of scene because
  // scene is looked up in it.
  WeaponPicture() {
    range.Lua(R"(Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini"))");
    scene.entDrawRoot = nullptr;
  }

  // Draws exactly one step of the world. Pixel checks that follow a Look read that frame, so no
  // step may come between the two.
  void Look(const std::string& name) {
    scene.entDrawRoot = gEngine.world;
    range.Step();
    range.Screenshot("player-" + name);
    scene.entDrawRoot = nullptr;
  }

  // Leaves Z held down, so that the caller can go on looking or shooting while zoomed. Whoever
  // calls it in a loop has to release the key before taking the next weapon.
  void LookZoomed(const std::string& name) {
    range.Press("Z");
    range.StepSeconds(1.5f);
    Look(name);
  }

  ShootingRange range{{.draw = true, .stepMs = 100}};
  ENTSCENEVIEW& scene = range.Find<ENTSCENEVIEW>("Scene");
};

TEST_F(WeaponPicture, ARifleGivesWayToItsScope) {
  for (const int id : {1000, 1001, 1002}) {
    range.TakeGun(id, kEye).LoadRounds(2);
    Look(std::to_string(id));
    // The same corner pixel is read twice: here it must show something, and once zoomed it must be
    // black. Without this first check a frame that failed to draw would pass for the surround.
    EXPECT_NE(range.Pixel(100, 600) & 0xFFFFFF, 0u);
    LookZoomed(std::to_string(id) + "-zoomed");
    EXPECT_THAT(range.Pixel(100, 600), IsRgb(0)) << "the surround";
    EXPECT_THAT(range.Pixel(640, 100), IsRgb(0)) << "the upper post";
    EXPECT_NE(range.Pixel(700, 200) & 0xFFFFFF, 0u);
    range.Release("Z");
  }
}

TEST_F(WeaponPicture, AShotgunFlashes) {
  for (const int id : {2003, 2005, 2006}) {
    range.TakeGun(id, kEye).LoadRounds(2);
    Look(std::to_string(id));
    LookZoomed(std::to_string(id) + "-zoomed");
    range.Release("Z");
  }
  range.StepSeconds(1);
  // The gun in hand is the last of the loop, 2006. Emptying the log just before the trigger means
  // that a flash found there belongs to this shot.
  range.ClearLog();
  range.Press("F");
  range.Step();
  Look("flash");
  EXPECT_THAT(range.Log(), testing::HasSubstr("Flash\n"));
  range.StepSeconds(0.3f);
  Look("shell");
}

TEST_F(WeaponPicture, TheFirstPinOfADrawnBowIsInTheMiddle) {
  // The place in the list decides what a piece of gear is for, so an empty string keeps a place
  // open: 3013 goes without a quiver but still has its rest in fourth place.
  const std::pair<int, std::vector<std::string>> bows[] = {
      {3013, {"ArrowAlloy", "SightThreePin", "", "RestProng"}},
      {3014, {"ArrowAlloy", "SightFivePin", "Quiver", "RestDropAway", "StabilizerShort"}},
      {3015, {"ArrowAlloy", "SightSevenPin", "", "RestDropAway", "StabilizerLong", "RearSight"}}};
  for (const auto& [id, gear] : bows) {
    ENTWEAPON1BOW& bow = range.TakeBow(id, kEye, gear);
    Look(std::to_string(id));
    LookZoomed(std::to_string(id) + "-drawn");
    EXPECT_THAT(range.Pixel(640, 360), IsRgb(0x58FF40)) << id;
    // Moving the pins by 5 mm has to change the middle pixel. That shows the colour came from the
    // pin and not from something behind it.
    bow.pins.Move(0, 0, 0.005f);
    Look("pin-moved");
    EXPECT_THAT(range.Pixel(640, 360), testing::Not(IsRgb(0x58FF40))) << id;
    range.Release("Z");
  }
  EXPECT_THAT(range.Problems(), testing::IsEmpty());
}

TEST_F(WeaponPicture, AnArrowFromTheFirstPinStandsInTheGoldAtTwentyMetres) {
  range.TakeBow(range.kSapling, kEye, {"", "SightThreePin"});
  const MAT4 view = range.camera->GetModelMatrix();
  auto& butt = range.Create<ENTTACTICALTARGET>();
  butt.modelFile = "Models\\Targets\\TargetButt.md3";
  // The butt is put on the line of sight itself and turned back towards the eye, so the shot needs
  // no aiming and any miss of the middle comes from the sight's setting. Its properties are set
  // before Start.
  butt.pos = kEye + view.Forward() * 20;
  butt.yaw = Vec3Heading(-view.Forward());
  butt.allowHit = true;
  butt.Start();
  LookZoomed("butt");
  range.Tap("F");
  range.StepSeconds(1);
  // An assertion that stops the test, because hits[0] is read from here on.
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_EQ(range.officer->hits[0].target, &butt);
  // The butt's rings are 6.1 cm wide, so 5 cm from the centre is still within the first of them.
  EXPECT_LT(Vec3Distance(range.officer->hits[0].point, butt.pos), 0.05f);
  ViewFrom(range, butt.pos + Vec3TransformDir({1, 0.3f, -1.4f}, view), butt.pos);
  Look("arrow-stuck");

  const HitRecord& hit = range.officer->hits[0];
  ViewFrom(range, hit.point - hit.direction, hit.point);
  Look("arrow-nock");
  // The nock is a green disc just above the middle; the vanes around it turn with the arrow's spin.
  int green = 0;
  for (int y = 345; y <= 355; ++y)
    for (int x = 635; x <= 645; ++x) {
      const uint32_t pixel = range.Pixel(x, y);
      // Adds 1 where green exceeds red by more than 15. Gold has about as much red as green and is
      // not counted. The square has 11 x 11 = 121 pixels, of which more than 100 must pass.
      green += (pixel >> 8 & 0xFF) > (pixel >> 16 & 0xFF) + 15;
    }
  EXPECT_GT(green, 100) << "the green nock hides the gold";
  EXPECT_THAT(range.Problems(), testing::IsEmpty());
}

}  // namespace
