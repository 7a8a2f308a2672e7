/*
 * Checks the sky, water and weather entities by their fields and by globals such as
 * gEnvUnderwater, gRenderState and gLights, not by pixels. The tests add entities with their
 * properties in one string, then step the game, or call Update where they need exact times. Much
 * of it is about entities that work on one another: the clock moves the sun and colours the dome,
 * and the storm borrows the environment's fog. Several tests destroy one partner and check that
 * the other copes.
 */
#include "engine/render/environment.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/lens_flare.h"
#include "engine/world/sky/light.h"
#include "engine/world/sky/sky_dome.h"
#include "engine/world/sky/sun.h"
#include "engine/world/sky/time_of_day.h"
#include "engine/world/water/water_plane.h"
#include "engine/world/weather/rain.h"
#include "engine/world/weather/storm.h"
#include "tests/engine/world/sky/sky_stage.h"

namespace {

TEST(Environment, ChangesItsFogAndTellsTheSceneUnderWater) {
  SkyStage game;
  game.Add<ENTENVIRONMENT>("Environment",
                           "fogEnd=9000 uwFogElv=0 uwFogEnd=20 uwAmbient.r=0 uwAmbient.g=1 uwAmbient.b=0");
  game.Step();
  EXPECT_FALSE(gEnvUnderwater) << "an eye at the surface is above it";
  // fogEnd=9000 lies beyond the view, so the far distance of the view takes its place.
  EXPECT_EQ(gRenderState.fogEnd, gView.farDist);

  game.camera.Look({0, -1, 0}, kAxisZ);
  game.Step();
  EXPECT_TRUE(gEnvUnderwater && game.scene.postUnderwater);
  EXPECT_EQ(gRenderState.fogEnd, 20);
  // uwAmbient is (0, 1, 0), the same numbers as kUp.
  EXPECT_EQ(gRenderState.ambient, kUp);
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST(Environment, TakesItsWaterLevelFromTheWaterOverTheEye) {
  SkyStage game;
  game.Add<ENTWATERPLANE2>("Pond", "agl=0 pos.x=0 pos.y=3 pos.z=0");
  auto& environment = game.Add<ENTENVIRONMENT>("Environment");
  game.Step(2);
  EXPECT_EQ(environment.uwFogElv, 3);
  game.camera.Look({90000, 0, 0}, kAxisZ);
  game.Step(2);
  EXPECT_FALSE(gEnvUnderwater) << "beside the pond";
}

TEST(Environment, ProjectsDriftingCloudsUntilItIsDestroyed) {
  SkyStage game;
  auto& environment =
      game.Add<ENTENVIRONMENT>("Environment", "cloudTexName=Sky\\CloudShadows cloudTile=2 cloudVRate=0");
  game.camera.Look({5, 20, 0}, kAxisZ);
  game.Step();
  const float drift = gEnvCloudMatWorld.Position().x;
  game.Step(50);
  // 50 steps of 0.02 seconds make one second, in which the clouds drift 2 units.
  EXPECT_NEAR(gEnvCloudMatWorld.Position().x - drift, 2, 1e-3);
  // The eye, tilted by 60 degrees: y = 20 cos 60, z = 20 sin 60; then doubled.
  EXPECT_THAT(gEnvCloudMatView.Position(), IsAbout({10 + drift + 2, 20, 34.641f}));
  // The static shadow has neither drift nor tilt: it is the eye's x and y over 512.
  EXPECT_THAT(gEnvStaticShadowMatView.Position(), IsAbout({5.0f / 512, 20.0f / 512, 0}, 1e-6f));
  EXPECT_EQ(EnvGetProjectedTexture()->Name(), "CLOUDSHADOWS");
  environment.Destroy();
  EXPECT_EQ(EnvGetProjectedTexture(), nullptr);
}

TEST(Environment, PlaysItsCausticsInALoopOfGameTime) {
  SkyStage game;
  auto& environment = game.Add<ENTENVIRONMENT>("Environment", "causticTexName=Textures\\Water\\Caustics");
  environment.Update(0);
  EXPECT_EQ(gEnvCausticTex->Name(), "CAUSTICS000");
  environment.Update(0.01f);
  environment.Update(0.03f);
  EXPECT_EQ(gEnvCausticTex->Name(), "CAUSTICS001") << "until 0.05 seconds have passed";
  // 31 more pictures after 001 come to 32, where the loop starts again at 000.
  for (int frame = 0; frame < 31; ++frame) environment.Update(0.05f);
  EXPECT_EQ(gEnvCausticTex->Name(), "CAUSTICS000");
}

TEST(Environment, WindWandersIntoItsBandAndStays) {
  SkyStage game;
  auto& environment = game.Add<ENTENVIRONMENT>("Environment", "windMin=0.6 windMax=3 windMag=3.5");
  const auto speed = [&] { return Vec3Length(environment.GetWindState()); };
  // Update(0) moves the wind as well, since it wanders by the call and not by the time. It starts
  // near windMag=3.5, above the band.
  environment.Update(0);
  EXPECT_NEAR(speed(), 3.5f, 0.351f);
  for (int step = 0; step < 100000 && speed() > 3; ++step) environment.Update(0);
  for (int step = 0; step < 1000; ++step) {
    environment.Update(0);
    // The band from 0.6 to 3, written as 1.8 give or take 1.2, with a little for rounding.
    ASSERT_NEAR(speed(), 1.8f, 1.201f);
  }
}

TEST(DayKeys, BlendBetweenNeighboursAndOverMidnight) {
  DayKeys keys = {{{0.2f}, {0.3f}, {0.4f}, {0.6f}, {0.7f}, {0.8f}}};
  for (int i = 0; i < 6; ++i) keys[i].sunScale = i;
  // sunScale is the index of the key. 0.55 lies three quarters of the way from 0.4 to 0.6, so
  // 2.75. Over midnight the keys at 0.8 and 0.2 are 0.4 apart, so 0.9 is a quarter of the way from
  // 5 to 0, which gives 3.75.
  const std::pair<float, float> cases[] = {{0.25f, 0.5f}, {0.4f, 2}, {0.55f, 2.75f},
                                           {0.9f, 3.75f}, {0, 2.5f}, {0.2f, 0}};
  for (const auto& [time, scale] : cases) EXPECT_NEAR(DayKeyAt(keys, time).sunScale, scale, 1e-5) << time;

  // 0 and 1 are the same moment, so the span over midnight has no length, and the last key is the
  // one that counts.
  keys.front().time = 0;
  keys.back().time = 1;
  EXPECT_EQ(DayKeyAt(keys, 0).sunScale, 5) << "no span to divide by";
}

TEST(TimeOfDay, KeepsTinyStepsAndLightsItsPartners) {
  SkyStage game;
  auto& sun = game.Add<ENTSUN>("Sun");
  auto& dome = game.Add<ENTSKYDOME>("SkyDome");
  game.Add<ENTLIGHT>("Environment");  // of the wrong class
  auto& clock = game.Create<ENTTIMEOFDAY>();
  clock.Start();
  // A frame adds 1 / 60 / 1036800 = 1.6e-8, less than half the distance between floats just above
  // 0.5 (6e-8), so a sum kept in a float would not move. 6000 frames make 100 seconds.
  for (int frame = 0; frame < 6000; ++frame) clock.Update(1.0f / 60);
  EXPECT_NEAR(clock.time, 0.5 + 100.0 / 1036800, 1e-7);
  EXPECT_THAT(sun.pos, IsAbout({0, 2000, 0}, 2));
  EXPECT_THAT(gLights[0].direction, IsAbout(kDown));
  EXPECT_EQ(dome.skyColor, 0xFF727299) << "0.3 x 255 x (1.5, 1.5, 2)";

  // 1036.8 seconds are 0.001 of a day: 0.9999 + 0.001 wraps to 0.0009, just after midnight, when
  // the sun gives no light.
  clock.time = 0.9999f;
  clock.Update(1036.8f);
  EXPECT_NEAR(clock.time, 0.0009, 1e-6);
  EXPECT_EQ(gLights[0].diffuse, VECTOR3{});
  EXPECT_FALSE(game.Find("Lens halos").TestFlags(EF_DRAW));
}

TEST(Sun, AndItsFlareGoInEitherOrder) {
  SkyStage game;
  for (const bool flareFirst : {true, false}) {
    auto& sun = game.Add<ENTSUN>("Sun", "sunFile=Nowhere");
    sun.Start();
    EXPECT_EQ(EntCountClass(gEngine.root, "LensFlare", 9), 1);
    // One pass takes the flare away first, the other leaves it to the sun. Both must end with no
    // flare and with light 0 free.
    if (flareFirst) game.Find("Lens halos").Destroy();
    game.Step();
    sun.Destroy();
    EXPECT_EQ(EntFirstInstance<ENTLENSFLARE>(), nullptr);
    EXPECT_FALSE(gLights[0].allocated);
  }
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST(Lights, FlickerFromTheirColourAndRideTheirCarrier) {
  SkyStage game;
  auto& carrier = game.Create<SkyCamera>("Walker");
  carrier.Look({10, 0, 0}, kAxisX);
  auto& lantern = game.Add<ENTLIGHT2>("Lantern",
                                      "attachTo=1 entAttachName=Walker offset.x=0 offset.y=1 offset.z=2 "
                                      "flickerInten=1 flickerPeriod=0 flickerIntenMin=0.5 flickerIntenMax=0.6");
  const D3DLIGHTINFO& light = gLights.at(lantern.LightIndex());
  game.Step(10);
  // The carrier at x = 10 faces along x, so the offset of 2 ahead gives 12 and the offset of 1 up
  // gives y = 1.
  EXPECT_THAT(light.position, IsAbout({12, 1, 0}));
  EXPECT_THAT(light.direction, IsAbout(kAxisX));
  EXPECT_NEAR(light.diffuse.x, 0.55f, 0.05f);

  carrier.Destroy();
  game.Step();
  EXPECT_THAT(light.position, IsAbout({12, 1, 0}));
  lantern.SetEnabled(0);
  lantern.Recalc();
  EXPECT_FALSE(light.allocated);
}

// The delay of 99 seconds keeps further clusters out of these short tests, and equal limits fix
// the number of flashes. The fog is black, so that a white flash stands out.
class Storms : public testing::Test {
 protected:
  ENTSTORM& AddStorm(const std::string& flashes) {
    return game.Add<ENTSTORM>(
        "Storm", "clusterDelayMin=99 clusterDelayMax=99 numFlashesMin=" + flashes + " numFlashesMax=" + flashes);
  }

  // How often the fog turns white before the cluster is over.
  int CountFlashes(ENTSTORM& storm) {
    int flashes = 0;
    // Runs at least once, and gives up after 1000 steps should the cluster not end.
    for (int step = 0; step == 0 || (storm.IsClusterActive() && step < 1000); ++step) {
      const bool wasDark = environment.fogClr.x == 0;
      storm.Update(0.01f);
      flashes += wasDark && environment.fogClr.x == 1;
    }
    return flashes;
  }

  SkyStage game;
  ENTENVIRONMENT& environment = game.Add<ENTENVIRONMENT>("Environment", "fogEnd=300 fogClr.r=0 fogClr.g=0 fogClr.b=0");
};

TEST_F(Storms, ShowEveryFlashOfAClusterAndGiveTheFogBack) {
  for (const int flashes : {1, 3}) {
    ENTSTORM& storm = AddStorm(std::to_string(flashes));
    storm.TriggerFlash();
    storm.Update(0.01f);
    storm.Update(0.01f);
    EXPECT_EQ(environment.fogClr.x, 1) << "at once";
    // Disabling during a cluster takes effect when it is over. The first flash is already white
    // here, so CountFlashes, which waits for a change from black, finds one less.
    storm.Disable();
    EXPECT_TRUE(storm.IsEnabled());
    EXPECT_EQ(CountFlashes(storm), flashes - 1);
    EXPECT_FALSE(storm.IsEnabled());
    EXPECT_EQ(environment.fogEnd, 300);
    EXPECT_EQ(environment.fogClr.x, 0);
    storm.Enable();
  }
}

TEST_F(Storms, EndTheirClustersWithoutAnEnvironment) {
  ENTSTORM& storm = AddStorm("2");
  environment.Destroy();
  storm.TriggerFlash();
  game.Step(2);
  EXPECT_TRUE(storm.IsClusterActive());
  game.StepSeconds(1);
  EXPECT_FALSE(storm.IsClusterActive());
}

TEST(Rain, IsRebornAroundWhatItFollowsForAsLongAsThatLives) {
  SkyStage game;
  auto& walker = game.Create<SkyCamera>("Walker");
  walker.pos = {100, 500, 0};
  auto& rain = game.Add<ENTRAIN1>("Rain", "entFollowName=Walker radius=3 altMin=1 altMax=3");
  game.Step();
  walker.Destroy();
  // At 7 units a second a drop crosses the band of 2 in 0.29 seconds, so the drops have been
  // reborn since the walker went, still around its last place. Its height of 500 plays no part, as
  // altMin and altMax set theirs.
  game.StepSeconds(1);
  ASSERT_EQ(rain.Drops().size(), 200u);
  for (const ENTRAIN1::Drop& drop : rain.Drops()) {
    EXPECT_THAT(Vec3Flat(drop.position), IsAbout({100, 0, 0}, 3));
    EXPECT_NEAR(drop.position.y, 2, 1.14f) << "up to one step of 7 x 0.02 below";
  }
}

}  // namespace
