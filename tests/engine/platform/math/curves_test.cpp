/*
 * Steps springs through time and samples a Catmull-Rom curve, comparing them with values worked
 * out by hand. A spring keeps its position and velocity between updates, so the order of the calls
 * matters.
 */
#include "engine/platform/math/spline.h"
#include "engine/platform/math/spring.h"
#include "tests/support/near.h"

TEST(Spring, RisesWithoutOvershootAndCoversThreeFifthsInItsSmoothTime) {
  FLTSPRING spring;
  spring.SetTarget(1);
  for (int frame = 1; frame <= 240; ++frame) {
    const float before = spring.Get();
    spring.Update(1.0f / 60);
    // Both comparisons are strict: the spring must move in each frame and still not arrive after
    // four seconds.
    ASSERT_TRUE(before < spring.Get() && spring.Get() < 1) << frame;
    if (frame == 60) {
      EXPECT_NEAR(spring.Get(), 0.594f, 0.005f);  // 1 - 3 exp(-2)
    }
  }
}

TEST(Spring, AStepOfNoTimeChangesNothing) {
  FLTSPRING spring;
  spring.Reset(0.3f);
  spring.SetTarget(1);
  spring.Update(0.1f);
  const FLTSPRING moving = spring;
  spring.Update(0);
  EXPECT_EQ(spring.current, moving.current);
  EXPECT_EQ(spring.velocity, moving.velocity);
}

TEST(Spring, SnapsWithoutASmoothTimeAndWorksOnAfterwards) {
  SPRINGVECTOR3 spring;
  spring.target = {1, 2, 3};
  // This first step gives the spring a velocity, so the snap below has something to clear.
  spring.Update(0.1f);
  spring.SetSmoothTime(0);
  spring.Update(0.1f);
  EXPECT_EQ(spring.current, spring.target);
  EXPECT_EQ(spring.velocity, VECTOR3());

  spring.SetSmoothTime(2);
  spring.target = {};
  spring.Update(1);
  // A smooth time of 2 gives a rate of 2 / 2 = 1. One second leaves (1 + 1) times exp(-1), which
  // the spring approximates by 1 / (1 + 1 + 0.48 + 0.235) = 1 / 2.715.
  EXPECT_TRUE(Near(spring.current, VECTOR3{1, 2, 3} * (2 / 2.715f)));
}

TEST(Spline, RunsFromItsSecondPointToItsThird) {
  constexpr VECTOR3 p0{0, 0, 0}, p1{1, 1, 0}, p2{2, 1, 0}, p3{3, 0, 0};
  EXPECT_EQ(Vec3CatmullRom(p0, p1, p2, p3, 0), p1);
  EXPECT_EQ(Vec3CatmullRom(p0, p1, p2, p3, 1), p2);
  // Halfway, the inner points weigh 9/16 each and the outer ones -1/16, so y is 18/16 = 1.125.
  EXPECT_TRUE(Near(Vec3CatmullRom(p0, p1, p2, p3, 0.5f), {1.5f, 1.125f, 0}));

  float halves[2] = {}, single[1] = {-1};
  EXPECT_NEAR(Vec3CatmullRomLengths(p0, p1, p2, p3, halves), 1.03078f, 1e-4f);
  // Each half is measured as a straight line: (0.5, 0.125) is 0.51539 long.
  EXPECT_NEAR(halves[0], 0.51539f, 1e-4f);
  EXPECT_EQ(Vec3CatmullRomLengths(p0, p1, p2, p3, single), 1);
  // With a single piece the entry is not written.
  EXPECT_EQ(single[0], -1);
}
