/*
 * Plays the shooter through key, button and mouse input in a ShootingRange and checks where the
 * camera aims and stands, what the gun does and which events go out. The camera moves gradually,
 * so tests wait before they read it, while the player's yaw and pitch targets can be read after
 * one step. The shaker and the wobble are tried alone, through their own Update.
 */
#include "engine/scene/paths/fear.h"
#include "tests/game/player/shooting_range.h"

namespace {

TEST(Shooter, TurnsWithTheMouseWithinItsLimits) {
  ShootingRange range;
  range.TakeGun(range.kLarkspur);
  range.MoveMouseBy(100, -40);
  range.StepSeconds(0.5f);
  // 100 mouse units turn 0.25 rad, or 0.0025 a unit.
  EXPECT_NEAR(range.camera->aimYaw, 0.25f, 1e-4f);
  EXPECT_NEAR(range.camera->aimPitch, -0.1f, 1e-4f);

  range.Press("Z");
  range.Step(4);
  range.MoveMouseBy(100, 0);
  range.Step();
  EXPECT_NEAR(range.player->yawTarget, 0.3f, 1e-4f) << "a fifth of the rate while zoomed";
  // The huge move stops at limits of 60 degrees of yaw and 30 of pitch.
  range.MoveMouseBy(9000, 9000);
  range.Step();
  EXPECT_FLOAT_EQ(range.player->yawTarget, 1.04718f);
  EXPECT_FLOAT_EQ(range.player->pitchTarget, 0.52359f);

  range.player->RunCommand("ResetImmediate");
  range.player->gamepadIndex = -1;
  range.MoveMouseBy(100, 0);
  range.Step();
  EXPECT_EQ(range.camera->aimYaw, 0);
}

TEST(Shooter, DucksOrStepsAsideButNotBoth) {
  ShootingRange range;
  range.TakeGun(range.kLarkspur);
  range.Press("Tab");
  range.Press("E");
  range.StepSeconds(3);
  EXPECT_EQ(range.camera->aimShift, (VECTOR3{0, -1, 0}));
  range.Release("Tab");
  // E is still down, so Q has to win over it to give 1.2 to the left.
  range.Press("Q");
  range.StepSeconds(3);
  EXPECT_LT(Vec3Distance(range.camera->aimShift, {-1.2f, 0, 0}), 0.001f);
}

TEST(Shooter, BinocularsPutTheWeaponAwayUnlessItIsZoomed) {
  ShootingRange range;
  const ENTWEAPON1GUN& gun = range.TakeGun(range.kLarkspur);
  range.Press("B");
  range.Step();
  EXPECT_FALSE(gun.active);
  EXPECT_NEAR(range.camera->fovSpring.Get(), ToRadians(12), 1e-4f);
  range.Release("B");
  range.Press("Z");
  range.Step(4);
  EXPECT_TRUE(gun.active);
  range.Tap("B");
  EXPECT_EQ(range.Count(KVT1_ZOOMON), 1);
  EXPECT_EQ(range.Count(KVT1_ZOOMOFF), 1);
}

TEST(Shooter, PlaysOnWithoutCameraReticleOrWeapon) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kLarkspur);
  gun.LoadRounds(1);
  range.camera->Destroy();
  range.player->GetReticle()->Destroy();
  range.Press("Z");
  range.Tap("F");
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 1);

  gun.Destroy();
  for (const char* key : {"B", "R", "Space", "1"}) range.Tap(key);
  for (const char* command : {"Reload", "EnableAutoReload", "ForceSpeedTrapLoad"}) range.player->RunCommand(command);
  EXPECT_EQ(range.player->GetAmmo(), 0);
}

// The stage takes control away between shots; a button let go meanwhile is not seen by the player.
TEST(Shooter, ForgetsButtonsHeldWhenControlIsTakenAway) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kLarkspur);
  gun.LoadRounds(5);
  for (const char* button : {"MouseRight", "MouseLeft", "Z", "F", "Q"}) range.Press(button);
  range.StepSeconds(0.5f);
  ASSERT_TRUE(gun.IsZoomed());
  // Two fire buttons are down, but they give one shot between them.
  ASSERT_EQ(range.Count(KVT1_SHOTFIRED), 1);

  range.player->EnableControl(false);
  range.Step();
  for (const char* button : {"MouseRight", "MouseLeft", "Z", "F", "Q"}) range.Release(button);
  range.Step();
  range.player->EnableControl(true);
  // Time enough for a shot, a zoom or a side step to show if a button were still taken as held.
  range.StepSeconds(4);
  EXPECT_FALSE(gun.IsZoomed());
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 1);
  EXPECT_LT(Vec3Length(range.camera->aimShift), 0.001f) << "no longer stepping aside";
}

TEST(Shooter, KeepsOneFearAndAnnouncesOnlyNoise) {
  ShootingRange range;
  range.TakeGun(range.kLarkspur);
  range.player->CreateNoiseFear(5, 2, 1);
  range.player->CreateNoiseFear(20, 6, 2);
  // The second call uses the same entity again with its own radius, kept squared: 20 * 20 = 400.
  EXPECT_EQ(range.CountOf("Fear"), 1);
  EXPECT_EQ(range.Find<ENTFEAR>("Fear").radiusSq, 400);
  EXPECT_EQ(range.Count(KVT1_PLAYERNOISE), 1);
}

// A change of sensitivity names its player; the others keep theirs.
TEST(Shooter, TakesTheSensitivityMeantForItsPlayer) {
  ShootingRange range;
  range.TakeGun(range.kLarkspur);
  range.player->SetSensitivity(0.5f);
  // Slot 0 carries the player's id and slot 15 the value. TakeGun gives this player id 0, so a
  // change for id 1 is passed over.
  range.player->GetRoot()->GameEventPre(KVT1_SENSITIVITYCHANGED, GAMEEVENTARGS().SetInt(0, 1).SetFloat(15, 0.9f));
  EXPECT_EQ(range.player->sensitivity, 0.5f);
  range.player->GetRoot()->GameEventPre(KVT1_SENSITIVITYCHANGED, GAMEEVENTARGS().SetInt(0, 0).SetFloat(15, 0.9f));
  EXPECT_EQ(range.player->sensitivity, 0.9f);
}

TEST(Shaker, HoldsEachKickBrieflyAndThenReturns) {
  CAMSHAKER shaker;
  shaker.Kick5(1, 1, 1, 0, 0.5f);
  shaker.Update(0.006f);
  shaker.Kick3(2, 0, 0.1f);
  shaker.Update(0.006f);
  EXPECT_EQ(shaker.pitchSpring.Get(), 2);
  EXPECT_EQ(shaker.yawSpring.Get(), 0);
  shaker.Update(0.1f);
  // With a smooth time of 0.1 s, 0.1 s leaves 3 / e^2 = 0.41 of the kick, and 2 * 0.41 = 0.82. Yaw
  // keeps the smooth time of the first kick.
  EXPECT_NEAR(shaker.pitchSpring.Get(), 0.82f, 0.1f);
  EXPECT_EQ(shaker.yawSpring.smoothTime, 0.5f);
}

TEST(Wobble, SwitchedOnTwiceKeepsItsMagnitude) {
  CAMWOBBLE wobble;
  wobble.magMin = 1;
  wobble.magMax = 2;
  wobble.On();
  wobble.Update(1);
  wobble.On();
  // In one second the magnitude goes 0.59 of the way from 1 to 2. A second On that started over
  // would put it back at 1.
  EXPECT_NEAR(wobble.magnitude.Get(), 1.59f, 0.05f);
  wobble.Off();
  for (int i = 0; i < 20; ++i) wobble.Update(0.1f);
  EXPECT_NEAR(wobble.magnitude.Get(), 0, 0.001f);
}

}  // namespace
