/*
 * Fires, reloads and zooms the gun in a ShootingRange, and flies bullets and shotgun groups into
 * walls, targets and water. Input goes in as key presses or player commands, or straight into the
 * gun where exact timing counts. Results are read back from the officer's counts and hits, the
 * gun's own state and the entities left in the world. Distances follow from the step of 0.02 s: a
 * speed of 800 covers 16 in a step, so several things can be met within one update.
 */
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/voice.h"
#include "engine/render/skinned/hyp_model.h"
#include "engine/world/water/water_plane.h"
#include "game/player/shots/bullet.h"
#include "game/player/shots/shotgun_shot.h"
#include "game/player/splash_manager.h"
#include "game/player/targets/tactical_target.h"
#include "tests/game/player/shooting_range.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using State = ENTWEAPON1GUN::State;

TEST(Gun, ZoomsKicksChambersEjectsAndReloads) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kRidgeline);
  range.AddBackstop(50);
  range.player->RunCommand("EnableAutoReload");
  EXPECT_EQ(range.player->GetAmmo(), 5);

  range.Press("MouseRight");
  range.StepSeconds(1.5f);
  EXPECT_NEAR(range.camera->fovSpring.Get(), ToRadians(12), 0.001f);

  range.Press("MouseLeft");
  ASSERT_TRUE(range.StepUntil([&] { return gun.IsFiring(); }, 0.1f));
  range.Step(2);
  EXPECT_GT(range.camera->GetModelMatrix().Forward().y, 0.03f);
  ASSERT_TRUE(range.StepUntil([&] { return gun.GetState() == State::kChamber; }, 0.3f));
  EXPECT_EQ(range.CountOf("BallisticObject"), 1);
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_LT(Vec3Distance(range.officer->hits[0].point, {0, 0, 50}), 0.01f) << "the scope is zeroed there";

  // The button stays down through these two seconds, so a second shot would show in the count.
  range.StepSeconds(2);
  EXPECT_EQ(range.CountOf("BallisticObject"), 0);
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 1) << "one shot to a pull";

  range.Tap("R");
  range.Release("MouseLeft");
  range.Step(3);
  EXPECT_TRUE(gun.IsReloading());
  EXPECT_EQ(range.player->GetAmmo(), 4);
  range.StepSeconds(0.6f);
  EXPECT_EQ(range.player->GetAmmo(), 5);
  EXPECT_EQ(range.Count(KVT1_RELOADSTARTED), 1);
  EXPECT_THAT(range.Problems(), testing::IsEmpty());
}

// Space holds the breath once for each time the scope is raised, every time it is raised.
TEST(Gun, EachAimCanBeSteadied) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kRidgeline);
  const auto breathsIn = [] {
    int voices = 0;
    for (int voice = 0; voice < Ds2GetVoiceCount(); ++voice) {
      const VoiceInfo info = Ds2GetVoiceInfo(voice);
      voices += info.state == DS2_PLAYING && info.sample && info.sample->Name() == "BREATHEIN";
    }
    return voices;
  };
  for (int aim = 0; aim < 2; ++aim) {
    SCOPED_TRACE(aim);
    range.Press("MouseRight");
    range.StepSeconds(1);
    ASSERT_TRUE(gun.IsZoomed());
    // An earlier breath may still be sounding, so the test looks for a gain of one.
    const int before = breathsIn();
    range.Tap("Space");
    range.Step(2);
    EXPECT_EQ(breathsIn(), before + 1);
    range.Release("MouseRight");
    range.StepSeconds(3);
  }
}

TEST(Gun, ReloadsOnlyWhenAllowedAndOnlyWhatIsOwned) {
  struct Case {
    int weapon;
    bool autoReload;
    // supply takes in the rounds already loaded: 1 loaded with a supply of 3 ends at 3, and 2 with
    // a supply of 2 has nothing to add. A clipOverride above 0 caps the fill at that number.
    int clipOverride, loaded, supply, after;
    // The magazine is changed in one go of 0.5 s; the tube takes 0.5 s a round, so 2 to 5 lasts
    // 1.5 s.
    float seconds;
  };
  constexpr int kMagazine = ShootingRange::kRidgeline, kTube = ShootingRange::kBramble;
  ShootingRange range;
  // In these rows the command adds rounds when exactly one of autoReload and clipOverride is set
  // and the supply has more to give. With both, or with neither, the gun keeps what it has.
  for (const Case& c : {Case{kMagazine, true, 0, 2, 10, 5, 0.5f},
                        {kMagazine, true, 0, 1, 3, 3, 0.5f},
                        {kMagazine, true, 0, 2, 2, 2, 0},
                        {kMagazine, false, 0, 2, 10, 2, 0},
                        {kTube, true, 0, 2, 10, 5, 1.5f},
                        {kTube, true, 0, 2, 3, 3, 0.5f},
                        {kTube, true, 0, 0, 0, 0, 0},
                        {kTube, false, 2, 0, 10, 2, 1},
                        {kTube, true, 2, 0, 10, 0, 0}}) {
    SCOPED_TRACE(testing::PrintToString(std::tie(c.weapon, c.autoReload, c.clipOverride, c.loaded, c.supply)));
    ENTWEAPON1GUN& gun = range.TakeGun(c.weapon);
    gun.ammoSupply = c.supply;
    gun.autoReload = c.autoReload;
    gun.LoadRounds(c.loaded);
    range.player->clipOverride = c.clipOverride;
    range.player->RunCommand("Reload");
    int frames = 0;
    // The first step lets the command take effect; after that the frames under way are counted,
    // with a tolerance of three frames.
    for (range.Step(); gun.IsReloading(); range.Step()) ++frames;
    EXPECT_EQ(gun.GetRoundsLoaded(), c.after);
    EXPECT_NEAR(frames * 0.02f, c.seconds, 0.07f);
  }
}

TEST(Gun, FullAutoEmptiesTheMagazineAndTheLastRoundEjectsNothing) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kKestrel);
  gun.fullAuto = true;
  gun.LoadRounds(2);
  range.Press("F");
  range.StepSeconds(0.76f);
  EXPECT_EQ(range.Count(KVT1_SHOTNOISE), 2);
  // The first shot is followed by another round and throws something out; the last has no round to
  // follow it and throws out nothing.
  EXPECT_EQ(range.CountOf("BallisticObject"), 1);
  range.StepSeconds(1);
  EXPECT_EQ(range.Count(KVT1_SHOTFIRED), 2);
}

TEST(Gun, StillShootsAfterAPauseAndAfterItsBulletsWereCleared) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kLarkspur);
  range.AddBackstop(20);
  gun.LoadRounds(1);
  // An update of no length stands for the pause. With the bullets gone as well, the next update
  // has to make the bullet it fires.
  gun.Update(0);
  for (ENTKVT1BULLET& bullet : EntInstances<ENTKVT1BULLET>()) bullet.Destroy();
  gun.trigger = 1;
  gun.Update(0.02f);
  range.StepSeconds(0.2f);
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_NEAR(range.officer->hits[0].point.z, 20, 0.001f);
}

TEST(Gun, ASkinnedOneReloadsForAsLongAsItsCycleLasts) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kRidgeline);
  gun.animFile = "Models\\Animals\\Deer.ini";  // any model with three cycles will do
  // A period far longer than the test shows that the cycle's length, and not reloadPeriod, ends
  // the reload. Start is called again so that it sees the new animFile.
  gun.reloadPeriod = 100;
  gun.autoReload = true;
  gun.Start();
  gun.RequestReload();
  // Cycle 2 is the third, counted from 0. The two checks, 0.1 s before and after its end, enclose
  // the moment.
  const float cycle = HypModelLoad(gun.gDp.Make(gun.animFile))->GetAnimDuration(2);
  range.StepSeconds(cycle - 0.1f);
  EXPECT_TRUE(gun.IsReloading());
  range.StepSeconds(0.2f);
  EXPECT_EQ(gun.GetRoundsLoaded(), 5);
}

TEST(Gun, ASteadyFrameAllocatesNothing) {
  ShootingRange range;
  range.TakeGun(range.kRidgeline).LoadRounds(5);
  // Two frames go by first so that what is made on first use is not counted.
  range.Step(2);
  const AllocationCounter allocations;
  range.Step(10);
  EXPECT_EQ(allocations.Count(), 0);
}

// Launches a bullet without a gun, so that a test can choose its exact start and velocity. It is
// placed before isFired is set, so it is never fired from anywhere else.
ENTKVT1BULLET& FireBullet(ShootingRange& range, VECTOR3 from, VECTOR3 velocity) {
  auto& bullet = range.Create<ENTKVT1BULLET>();
  bullet.Start();
  bullet.Place(from, velocity);
  bullet.isFired = true;
  return bullet;
}

// A station's end clears every bullet, the one that the gun holds ready too; the gun makes a new one on its next
// frame, which must read no file and allocate nothing, and the new bullet still splashes with its sound.
TEST(Gun, TheBulletMadeReadyAfterTheShotsAreClearedAllocatesNothing) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kRidgeline);
  range.Step(2);
  // The second pass clears the replacement that the first pass made, which has to be replaced just
  // as cheaply.
  for (int clearing = 0; clearing < 2; ++clearing) {
    for (ENTKVT1BULLET& bullet : EntInstances<ENTKVT1BULLET>()) bullet.Destroy();
    ASSERT_FALSE(EntFirstInstance<ENTKVT1BULLET>());
    int64_t allocations = 0;
    {
      const AllocationCounter counter;
      gun.Update(0.02f);
      allocations = counter.Count();
    }
    EXPECT_TRUE(EntFirstInstance<ENTKVT1BULLET>()) << "clearing " << clearing;
    EXPECT_EQ(allocations, 0) << "clearing " << clearing;
  }
  range.Lua(R"(Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini"))");
  // The check below counts plays on this sample, so it must be the very one that the splash plays.
  const ResRef<DS2SAMPLE> splash = DS2SAMPLE::CreateFromWav(gun.gDp.Make("Sound\\Props\\ArrowHitsWater01.wav"));
  ASSERT_TRUE(splash);
  FireBullet(range, {205, 12, 268}, {0, -30, 30});
  range.StepSeconds(0.1f);
  EXPECT_EQ(splash->PlayCount(), 1);
}

TEST(Projectiles, ReportEverySolidHitOfAStepUnlessOneIsATarget) {
  ShootingRange range;
  range.AddBackstop(2).SetFlags(EF_PASSABLE);
  ENTBACKSTOP& second = range.AddBackstop(6);
  ENTBACKSTOP& first = range.AddBackstop(4);
  const std::vector<HitRecord>& hits = range.officer->hits;
  // One step of 16 spans the three walls. The passable one at 2 is not reported, the solid ones
  // are reported by distance although the farther was made first, and the bullet rests at the
  // last, 6.
  ENTKVT1BULLET& bullet = FireBullet(range, {}, {0, 0, 800});
  range.Step(3);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].target, &first);
  EXPECT_EQ(hits[1].target, &second);
  EXPECT_NEAR(bullet.pos.z, 6, 0.001f);

  auto& target = range.Create<ENTTACTICALTARGET>();
  target.modelFile = "Models\\Targets\\TargetButt.md3";
  target.pos.z = 8;
  target.yaw = kPi;
  target.allowHit = true;
  target.Start();
  // This step also crosses both solid walls, yet one hit is added: the target is reported alone.
  FireBullet(range, {}, {0, 0, 800});
  range.Step(3);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[2].target, &target);
}

TEST(Projectiles, SplashOnceWhereTheyEnterWaterAndStopInTheBed) {
  ShootingRange range;
  range.Lua(R"(Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini"))");
  FireBullet(range, {205, 12, 268}, {0, -30, 30});
  range.StepSeconds(0.2f);
  const auto sprites = EntFirstInstance<ENTSPLASH2MGR>()->Sprites();
  EXPECT_EQ(std::ranges::count_if(sprites, [](const auto& sprite) { return !sprite.IsFree(); }), 12);
  // The surface at 10 is reached after 2 / 30 s, in which z also grows by 2 to 270; the splash
  // sits 0.1 above.
  EXPECT_LT(Vec3Distance(sprites[0].position, {205, 10.1f, 270}), 0.1f);
  range.StepSeconds(1);
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_EQ(range.officer->hits[0].target, &range.Find("Terrain"));
}

TEST(Projectiles, DoNotSplashWhereWhatTheyHitStandsInTheWater) {
  ShootingRange range;
  range.Lua(R"(Game.LoadEntitiesIni("Maps\\SplashWorld\\SplashWorld.ini"))");
  // The bullet meets the water at about z = 270 and the wall at 270.2, both between its third and
  // fourth step, when y goes from 10.2 to 9.6. The hit, at a height near 9.8, takes the place of
  // the splash.
  range.AddBackstop(270.2f);
  FireBullet(range, {205, 12, 268}, {0, -30, 30});
  range.StepSeconds(0.2f);
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_LT(range.officer->hits[0].point.y, 10) << "under the surface";
  const auto sprites = EntFirstInstance<ENTSPLASH2MGR>()->Sprites();
  EXPECT_TRUE(std::ranges::all_of(sprites, [](const auto& sprite) { return sprite.IsFree(); }));
}

TEST(ShotgunShot, ReportsItsTouchesOrElseOneMiss) {
  ShootingRange range;
  ENTWEAPON1GUN& gun = range.TakeGun(range.kBramble);
  gun.LoadRounds(2);
  range.Tap("F");
  const EntRef<ENTSHOTGUNSHOT1> shot = EntFirstInstance<ENTSHOTGUNSHOT1>();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->damageNear, 100);
  EXPECT_EQ(shot->effRangeSq, 4096);
  EXPECT_NEAR(shot->radius, 0.1f + 9 * shot->distanceFlown / 380, 1e-4f);
  range.StepSeconds(1.5f);
  EXPECT_FALSE(shot);
  EXPECT_EQ(range.Count(KVT1_SHOTMISSED), 1);

  // The muzzle is 1.13 ahead, and five steps of 7.6 bring the group to 39.13 with a radius of 1.
  range.AddBackstop(39);
  range.AddBackstop(39.5f);
  range.Tap("F");
  range.StepSeconds(1);
  // Both walls are within 1 of the group's centre at 39.13. The miss counted below is still that
  // of the first shot.
  ASSERT_EQ(range.officer->hits.size(), 2u);
  EXPECT_EQ(range.officer->hits[1].point.z, 39.5f);
  EXPECT_EQ(range.Count(KVT1_SHOTMISSED), 1);
}

// The group stands at 31.53 and then at 39.13 with a radius below 1: a wall at 35 is far from both, and the shot
// touches it on its way all the same, and once, though the wall lies inside the group's sphere at 35.
TEST(ShotgunShot, TouchesWhatItPassesBetweenTwoUpdatesOnce) {
  ShootingRange range;
  range.TakeGun(range.kBramble).LoadRounds(1);
  range.AddBackstop(35);
  range.Tap("F");
  range.StepSeconds(1);
  ASSERT_EQ(range.officer->hits.size(), 1u);
  EXPECT_EQ(range.officer->hits[0].point.z, 35);
  EXPECT_EQ(range.Count(KVT1_SHOTMISSED), 0);
}

}  // namespace
