/*
 * Shoots a bow on a test range by keys and mouse buttons and checks what follows: the events sent,
 * where arrows land, how long they last and where the sight and its pins stand. A bow must be
 * taken before there is any input for it, and the seconds stepped between a press and a release
 * decide how far the draw has come. Event counts run on through a test, so a second shot shows as
 * 2. The last test leaves the range aside and calls the flight calculation directly.
 */
#include "game/player/shots/arrow.h"
#include "game/player/shots/ballistics.h"
#include "tests/game/player/shooting_range.h"

namespace {

using testing::IsEmpty;

// Holding the right button draws, and 1.5 s is long enough for the bow to settle before the left
// button looses the arrow. Both buttons are up again on return, so calls can follow one another.
void ShootArrow(ShootingRange& range) {
  range.Press("MouseRight");
  range.StepSeconds(1.5f);
  range.Tap("MouseLeft");
  range.Release("MouseRight");
}

TEST(Bow, ReleasesOnceItHasSettledAtFullDraw) {
  ShootingRange range;
  ENTWEAPON1BOW& bow = range.TakeBow(range.kSapling);
  range.Tap("MouseLeft");
  EXPECT_FALSE(bow.IsZoomed());

  range.Press("MouseRight");
  // The left button goes down early and stays down: at 0.4 s the bow is zoomed but has not shot,
  // and the arrow leaves later without another press.
  range.Press("MouseLeft");
  range.StepSeconds(0.4f);
  EXPECT_TRUE(bow.IsZoomed());
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 0);

  range.StepSeconds(2);
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 1) << "one arrow to a draw";
  EXPECT_EQ(range.Count(KVT1_ARROWRELEASED), 1);
  // 60 degrees divided by 1.6 is 37.5. The right button is still held here, so the view stays
  // narrowed after the shot.
  EXPECT_NEAR(range.camera->fovSpring.Get(), ToRadians(60 / 1.6f), 0.001f);

  range.Release("MouseLeft");
  range.Release("MouseRight");
  range.StepSeconds(1);
  EXPECT_EQ(range.Count(KVT1_BOWRELAXED), 0) << "the shot ended the hold";
  ShootArrow(range);
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 2);
  EXPECT_THAT(range.Problems(), IsEmpty());
}

TEST(Bow, ShootsNothingWhenLetDownOrWithoutArrows) {
  ShootingRange range;
  ENTWEAPON1BOW& bow = range.TakeBow(range.kSapling);
  range.Press("MouseRight");
  range.StepSeconds(1.5f);
  // Letting go of the draw before the left click relaxes the bow, so the click finds nothing to
  // loose.
  range.Release("MouseRight");
  range.Tap("MouseLeft");
  range.StepSeconds(1.5f);
  EXPECT_FALSE(bow.IsZoomed());
  EXPECT_EQ(range.Count(KVT1_BOWRELAXED), 1);

  bow.ammoSupply = 0;
  ShootArrow(range);
  EXPECT_FALSE(bow.IsZoomed());
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 0);
}

// Under a drag of k v^2, with k = 0.02 x 0.598 / 1.1, a flat shot drops g (e^2kx - 1 - 2kx) / (2kv)^2 over x. The
// arrow starts 0.66 ahead of the eye and 0.1 below it, and is aimed up by 0.0239.
TEST(Bow, ArrowsDropMoreWithDistanceAndStickWhereTheyLand) {
  ShootingRange range;
  range.TakeBow(range.kSapling);
  // For 20: the arrow flies 19.34, climbs 0.0239 x 19.34 = 0.462 from 0.1 below the eye and drops
  // 0.377, which gives -0.015.
  for (const auto& [distance, height] : {std::pair{20.0f, -0.015f}, {40.0f, -0.993f}, {60.0f, -3.645f}}) {
    ENTBACKSTOP& wall = range.AddBackstop(distance);
    // Cleared so that the single hit expected below belongs to this distance.
    range.officer->hits.clear();
    ShootArrow(range);
    range.StepSeconds(3);

    ASSERT_EQ(range.officer->hits.size(), 1u) << distance;
    const HitRecord& hit = range.officer->hits[0];
    EXPECT_EQ(hit.target, &wall);
    // The tolerance grows with the drop: about 0.02 at the nearest wall, 0.02 + 0.073 = 0.093 at
    // the farthest.
    EXPECT_NEAR(hit.point.y, height, 0.02f - 0.02f * height);
    EXPECT_NEAR(hit.point.z, distance, 0.001f);
    // The reference turns null once its arrow is gone, so it can still be tested after the wall is
    // destroyed; a plain pointer could not.
    const EntRef<ENTKVT1ARROW> arrow = EntCast<ENTKVT1ARROW>(hit.shooter);
    EXPECT_TRUE(arrow->stuck);
    EXPECT_EQ(arrow->GetWorldMatrix().Position(), hit.point);

    wall.Destroy();
    range.Step();
    EXPECT_FALSE(arrow) << "it goes with what it stuck in";
  }
  EXPECT_EQ(range.Count(KVT1_SHOTLOST), 0);
}

TEST(Bow, AnArrowThatHitsNothingIsLostAfterTwoSeconds) {
  ShootingRange range;
  range.TakeBow(range.kSapling);
  ShootArrow(range);
  range.StepSeconds(1.8f);
  // One of the two is the arrow in flight; the other is still there once the shot is lost.
  EXPECT_EQ(range.CountOf("Kvt1Arrow"), 2);
  range.StepSeconds(0.3f);
  EXPECT_EQ(range.CountOf("Kvt1Arrow"), 1);
  EXPECT_NEAR(range.Count(KVT1_PROJECTILEEXPIRING), 26, 1);
  EXPECT_EQ(range.Count(KVT1_PROJECTILEDONE), 1);
  EXPECT_EQ(range.Count(KVT1_SHOTLOST), 1);
}

TEST(Bow, PinsMoveByKeysAndAreStillThereAfterARestart) {
  const TempFolder documents;
  {
    ShootingRange range({.documents = documents / "."});
    range.TakeBow(range.kSapling);
    range.Tap("3");
    range.Press("ExUp");
    range.StepSeconds(1);
    range.Release("ExUp");
    // The second tap lets go of the third pin, so the next key moves the whole sight: half a
    // second at 0.01 a second gives sightX -0.005 and leaves pinX[2] at 0.
    range.Tap("3");
    range.Press("ExLeft");
    range.StepSeconds(0.5f);
    range.player->weaponItemId = 3013;
    range.player->sightItemId = 4158;
    // The name holds a path. It must still find the same pins on loading, yet leave no entry
    // called robin in the documents folder.
    range.player->SavePinSetup("../robin");
    EXPECT_FALSE(range.player->pinsChanged);
    EXPECT_FALSE(std::filesystem::exists(documents / "robin"));
  }
  ShootingRange range({.documents = documents / "."});
  const SightPins& pins = range.TakeBow(range.kSapling).pins;
  // Pins are kept for a pair of weapon and sight, so the same ids must be set before loading.
  range.player->weaponItemId = 3013;
  range.player->sightItemId = 4158;
  range.player->LoadPinSetup("../robin");
  EXPECT_NEAR(pins.pinY[2], 0.01f, 1e-6f);
  EXPECT_NEAR(pins.sightX, -0.005f, 1e-6f);
  EXPECT_EQ(pins.pinX[2], 0);

  range.player->sightItemId = 4200;
  range.player->LoadPinSetup("../robin");
  EXPECT_EQ(pins.pinY[2], 0) << "another sight has pins of its own";
}

// The key map's "Up", "Down", "Left" and "Right" are the keypad's arrows; the arrow keys beside them do the same.
TEST(Bow, EitherSetOfArrowKeysMovesTheSight) {
  ShootingRange range;
  const SightPins& pins = range.TakeBow(range.kSapling).pins;
  for (const auto& [key, right, up] : {std::tuple{"Up", 0, 1},
                                       {"ExUp", 0, 1},
                                       {"Down", 0, -1},
                                       {"ExDown", 0, -1},
                                       {"Left", -1, 0},
                                       {"ExLeft", -1, 0},
                                       {"Right", 1, 0},
                                       {"ExRight", 1, 0}}) {
    // Moves add up from one key to the next, so each is measured from where the last one left the
    // sight.
    const float x = pins.sightX, y = pins.sightY;
    range.Press(key);
    range.StepSeconds(1);
    range.Release(key);
    range.Step();
    EXPECT_NEAR(pins.sightX - x, 0.01f * right, 1e-5f) << key;
    EXPECT_NEAR(pins.sightY - y, 0.01f * up, 1e-5f) << key;
  }
  EXPECT_TRUE(range.player->pinsChanged);
}

TEST(Ballistics, RoundsTheTimeToWholeSubSteps) {
  VECTOR3 position, velocity;
  // 0.016 s x 700 is 11.2, which rounds to 11 sub-steps and a speed of 0.154. The unrounded time
  // would give 0.157, well outside the tolerance.
  FlyProjectile(position, velocity, Mat4FromDir(kDown, kAxisZ), 0.016f);
  EXPECT_NEAR(velocity.y, -9.8f * 11 / 700, 1e-4f);
}

}  // namespace
