/*
 * Loads a small world with one target, casts rays at it along +Z, and turns the place that was hit
 * into points through the target's value image and the scoring table. The later tests drive the
 * same target through popping up, sliding, falling and collecting holes, by stepping the game's
 * time and reading poppedUp and the world matrix. The last one loads the real ranges and compares
 * the enums that their files give.
 */
#include "game/player/targets/tactical_target.h"

#include "game/session/tables/scoring_table.h"
#include "tests/game/player/cameras/camera_fixture.h"

namespace {

using testing::IsEmpty;

// The target stands at (0, 0, 20) and faces the origin.
class Targets : public CameraTest {
 protected:
  ENTTACTICALTARGET& Load(const char* model, const char* keys = "") {
    // The old target goes first, so that the name T can only find the one from the new world. A
    // reference from an earlier Load is dead after this.
    if (ENTTACTICALTARGET* const old = ENTTACTICALTARGET::FirstInstance()) old->Destroy();
    // The text ends inside the [T] section, so whatever is passed as keys becomes further
    // properties of the target. Each key needs its own line break.
    LoadWorld(
        Format("[Entities]\nT TacticalTarget\n[T]\nname=T\nagl=0\npos.z=20\nmodelFile=Models\\Targets\\%s.md3\n"
               "targetValFile=Models\\Targets\\%sScore.tga\n%s",
               model, model, keys));
    auto& target = game.Find<ENTTACTICALTARGET>("T");
    target.yaw = kPi;
    target.Recalc();
    return target;
  }

  // -1 for a miss.
  static int Shoot(ENTTACTICALTARGET& target, float x, float y) {
    // The ray test must come first, because a hit is what fills in hitU and hitV for the sample
    // below.
    if (!target.RayHitTest({x, y, 0}, kAxisZ)) return -1;
    return ScoringInfoTable::Acquire()->ScoreOf(target.valueImage->Sample(target.hitU, target.hitV));
  }
};

// On the round faces the centre gives 11, and elsewhere the score is 10 less the number of whole
// rings passed: 0.27 / 0.061 = 4.4 gives 6 on the butt, and 0.2 / 0.036 = 5.6 gives 5 on the
// paper. A 0 is a hit on the model that earns nothing, unlike the -1 of a miss.
TEST_F(Targets, EachModelScoresWhatItsFaceShows) {
  const struct {
    const char* model;
    float x, y;
    int points;
  } kShots[] = {
      // Rings of 6.1 cm; then bare straw, a leg, and the air.
      {"TargetButt", 0, 0, 11},
      {"TargetButt", 0.045f, 0, 10},
      {"TargetButt", 0, 0.09f, 9},
      {"TargetButt", -0.27f, 0, 6},
      {"TargetButt", 0, -0.58f, 1},
      {"TargetButt", 0.66f, 0.01f, 0},
      {"TargetButt", 0.58f, -1, 0},
      {"TargetButt", 0.6f, 0.6f, -1},
      // Rings of 3.6 cm and 3 cm.
      {"TargetPaper", 0, 0, 11},
      {"TargetPaper", 0.2f, 0, 5},
      {"TargetPaper", 0.35f, 0.35f, 0},
      {"TargetSteel", 0, 0, 11},
      {"TargetSteel", 0, 0.285f, 1},
      {"TargetSteel", 0, -0.6f, 0},
      // The head is to the left.
      {"TargetDeer", 0, 0, 11},
      {"TargetDeer", 0.05f, 0, 10},
      {"TargetDeer", 0.2f, 0, 8},
      {"TargetDeer", 0.6f, 0.1f, 5},
      {"TargetDeer", -0.5f, 0.6f, 5},
      {"TargetDeer", 0.5f, 0.6f, -1},
  };
  for (const auto& [model, x, y, points] : kShots)
    EXPECT_EQ(Shoot(Load(model, "allowHit=1\n"), x, y), points) << model << " at " << x << ", " << y;
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Targets, AreHitOnlyWhileOpenToIt) {
  ENTTACTICALTARGET& target = Load("TargetButt");
  EXPECT_FALSE(target.RayHitTest({}, kAxisZ));
  target.allowHit = true;
  EXPECT_NEAR(target.RayHitTest({}, kAxisZ).value_or(0), 20, 0.01f);
  target.SetPropBool("NotHit", false);
  EXPECT_FALSE(target.RayHitTest({}, kAxisZ));
  EXPECT_FALSE(Load("Missing", "allowHit=1\n").RayHitTest({}, kAxisZ));
}

TEST_F(Targets, PopUpAboutTheirPivotAndFallInTimeOrSoonAfterAHit) {
  ENTTACTICALTARGET& target = Load("TargetSteel", "behavior=1\npivotOffset.y=-1\npivotAngle=0\npivotPitch=-1.570796\n");
  // Lying down, the target has turned a quarter circle about a pivot one metre below it, at (0,
  // -1, 20). Its origin was a metre above the pivot and is now a metre behind it, hence z = 21.
  EXPECT_TRUE(Near(target.worldMatrix.Position(), {0, -1, 21}));
  target.RunCommand("PopUp");
  game.StepSeconds(2.9f);
  EXPECT_EQ(Shoot(target, 0, 0), 11);
  game.StepSeconds(0.2f);
  EXPECT_FALSE(target.poppedUp);
  game.StepSeconds(1);
  EXPECT_EQ(Shoot(target, 0, 0), -1);

  // Half of the delay of 0.5 s.
  target.PopUp();
  game.StepSeconds(1);
  target.OnHit();
  // Twelve steps stay just short of the 0.25 s and the thirteenth passes it, so these counts
  // depend on the length of a step, about 0.02 s.
  game.Step(12);
  EXPECT_TRUE(target.poppedUp);
  game.Step();
  EXPECT_FALSE(target.poppedUp);
}

TEST_F(Targets, SlideWithTheirLastTenHoles) {
  ENTTACTICALTARGET& target = Load("TargetPaper", "behavior=2\npivotAngle=0\nslideDest.x=4\nslideSpeed=2\n");
  for (int hole = 0; hole <= 10; ++hole) target.AddHole({0, 0.01f * hole, 20});
  target.PopUp();
  game.StepSeconds(1);
  EXPECT_EQ(target.HoleCount(), 10);
  // The eleventh hole has overwritten the oldest, so slot 0 holds hole 10 at y = 0.1 while slot 1
  // still holds hole 1. After 1 s at 2 m/s the holes have moved 2 m with the target, towards -x
  // because it is turned by half a circle.
  EXPECT_TRUE(Near(target.HoleMatrix(0).Position(), {-2, 0.1f, 19.99f}, 1e-3f));
  EXPECT_TRUE(Near(target.HoleMatrix(1).Position(), {-2, 0.01f, 19.99f}, 1e-3f));

  target.reviewMode = true;
  game.StepSeconds(5);
  EXPECT_TRUE(target.poppedUp);
  target.reviewMode = false;
  // The slide of 4 m at 2 m/s lasts 2 s. One second passed before the review, which does not
  // count, and 1.1 s more completes it.
  game.StepSeconds(1.1f);
  EXPECT_FALSE(target.poppedUp);
  EXPECT_NEAR(target.worldMatrix.Position().x, -4, 0.05f);

  target.PopUp();
  target.OnHit();
  // A sliding target falls on the next step after a hit, without the delay of the one that pops
  // up.
  game.Step();
  EXPECT_FALSE(target.poppedUp);
}

// Entity files hold enums by their numbers; a name there would read as 0, a static target of the easiest kind.
TEST_F(Targets, TheRangesGiveEachTargetItsKindAndDifficulty) {
  const struct {
    const char* file;
    const char* target;
    TargetBehavior behavior;
    TargetDifficulty difficulty;
  } kTargets[] = {
      {"Meadow\\MeadowRange", "Butt1A", BEH_STATIC, DIF_EASY},
      {"Meadow\\MeadowRange", "Butt4A", BEH_STATIC, DIF_HARD},
      {"Woodland\\WoodlandTrail", "Deer2A", BEH_STATIC, DIF_MEDIUM},
      {"RifleRange\\ValleyBoards", "Board1A", BEH_POPUP, DIF_EASY},
      {"RifleRange\\RunningSteel", "Plate1A", BEH_POPUP, DIF_EASY},
      {"RifleRange\\RunningSteel", "Plate4C", BEH_SLIDE, DIF_HARD},
  };
  for (const auto& [file, name, behavior, difficulty] : kTargets) {
    // Lua's long brackets take the backslash of the path as it is, with no second level of
    // escaping.
    game.Lua(Format("Game.LoadEntitiesIni([[Maps\\%s.ini]])", file));
    const auto& target = game.Find<ENTTACTICALTARGET>(name);
    EXPECT_EQ(target.behavior, behavior) << name;
    EXPECT_EQ(target.difficulty, difficulty) << name;
    EXPECT_EQ(target.poppedUp, behavior == BEH_STATIC) << name << " stands only when it is static";
  }
}

}  // namespace
