/*
 * Draws skies and compares pixels, often the middle one, with colours that follow from the
 * properties. The first tests put a few entities on a small black stage, where black means that
 * nothing was drawn. The ValleySky tests load a whole map, set hour, tint and direction through
 * Show, and mostly compare one picture with another. The last test counts allocations instead of
 * pixels.
 */
#include "engine/platform/random.h"
#include "engine/platform/sound/sample.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/pass_states.h"
#include "engine/world/sky/cloud_dome.h"
#include "engine/world/sky/environment.h"
#include "engine/world/sky/horizon_band.h"
#include "engine/world/sky/lens_flare.h"
#include "engine/world/sky/quad_list.h"
#include "engine/world/sky/sky_box.h"
#include "engine/world/sky/sky_dome.h"
#include "engine/world/sky/star_dome.h"
#include "engine/world/sky/sun.h"
#include "engine/world/sky/time_of_day.h"
#include "engine/world/weather/storm.h"
#include "tests/engine/world/sky/sky_stage.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::IsEmpty;

constexpr int kAllPixels = 640 * 480;

TEST(SkyDome, ShadesFromFogToSkyAndGlowsAroundTheSun) {
  SkyStage game(SkyStage::Drawing());
  auto& dome = game.Add<ENTSKYDOME>("SkyDome", "sunElevation=0.785398");
  dome.fogColor = 0xFF00FF00;
  dome.skyColor = 0xFF0000FF;
  dome.sunColor = 0xFFFF0000;
  dome.Recalc();
  // The sun stands 45 degrees up on the +x side, so the first three directions face away from it.
  // 0.4142 is the tangent of 22.5 degrees, halfway from fog to sky, and 1.2, about 50 degrees, is
  // past the point where the sky colour is full.
  const std::pair<VECTOR3, uint32_t> cases[] = {
      {{-1, 0.002f, 0}, 0x00FF00}, {{-1, 0.4142f, 0}, 0x00807F}, {{-1, 1.2f, 0}, 0x0000FF}, {{1, 1, 0}, 0xFF0000}};
  for (const auto& [direction, color] : cases) {
    game.camera.Look({}, direction);
    game.Step();
    EXPECT_THAT(game.Pixel(320, 240), IsRgbWithin(color, 4)) << direction.y;
  }
}

TEST(Backdrops, WithImpossibleCountsDrawNothing) {
  SkyStage game(SkyStage::Drawing());
  // The last count fits an int but twice that does not, so a size worked out from it could
  // overflow.
  for (const std::string count : {"0", "-3", "2000000000"}) {
    game.Add<ENTSKYDOME>("SkyDome", "latSegs=" + count);
    game.Add<ENTCLOUDDOME2>("Clouds", "mLonSegs=" + count);
    game.Add<ENTHORIZONBAND1>("Band", "scale.x=9 scale.y=9 scale.z=9 mLatSegs=" + count);
    game.Add<ENTSTARDOME1>("Stars", "numStars=-1");
    game.Step();
    EXPECT_EQ(game.Frame().CountOf(0), kAllPixels) << count;
  }
}

TEST(Backdrops, KeepTheirOwnFogToThemselves) {
  SkyStage game(SkyStage::Drawing());
  // Both fogs end so near that the backdrops show pure fog: the clouds their own red, the band
  // with fogOverride=0 the blue of the environment. uwFogElv=-9 keeps the eye above the water.
  game.Add<ENTENVIRONMENT>("Environment", "uwFogElv=-9 fogEnd=5 fogClr.r=0 fogClr.g=0 fogClr.b=1");
  game.Add<ENTCLOUDDOME2>("Clouds",
                          "texture=Sky\\StormClouds fogEnd=9 fogColor.a=255 fogColor.r=255 fogColor.g=0 fogColor.b=0");
  game.Add<ENTHORIZONBAND1>("Band",
                            "texture=Sky\\StormClouds fogOverride=0 elvMax=0.2 scale.x=50 scale.y=50 scale.z=50");
  game.Step();
  EXPECT_THAT(game.Pixel(320, 60), IsRgb(0xFF0000));
  EXPECT_THAT(game.Pixel(320, 220), IsRgb(0x0000FF));
  EXPECT_THAT(game.Pixel(320, 260), IsRgb(0));
}

TEST(SkyBox, HasAnOpenTopAndTakesTheAmbientLight) {
  SkyStage game(SkyStage::Drawing());
  game.Add<ENTSKYBOX3>("Box", "texName=Sky\\MountainBox fullAmbient=1 scale.x=99 scale.y=99 scale.z=99");
  game.camera.Look({}, {1, 0.1f, 1});
  game.Step();
  game.Screenshot("sky-box");

  game.Find("Box").Destroy();
  game.Add<ENTENVIRONMENT>("Environment", "uwFogElv=-9 ambient.r=1 ambient.g=0 ambient.b=0");
  game.Add<ENTSKYBOX3>("Box", "texName=Sky\\StormClouds fogEnable=0 scale.x=99 scale.y=99 scale.z=99");
  for (const VECTOR3 side : {kAxisX, -kAxisX, kAxisZ, -kAxisZ, VECTOR3{0.75f, -1, 0}}) {
    game.camera.Look({}, side);
    game.Step();
    // The ambient light is pure red, so green or blue here would mean that the side was drawn
    // without it.
    EXPECT_GT(game.Pixel(320, 240) & 0xFF0000, 0x300000u);
    EXPECT_EQ(game.Pixel(320, 240) & 0x00FFFF, 0u);
  }
  game.camera.Look({}, {0, 9, 1});
  game.Step();
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(0));
}

TEST(QuadList, ReachesQuadsBeyondSixteenBitIndices) {
  const RenderFixture render;
  render.UsePixelSpace();
  QuadList quads;
  quads.Create(false, 20000);
  quads.Fill([](int quad) -> std::array<SkyVertex, 4> {
    // The last quad alone has an area. Its vertices begin at 79996, which cut to 16 bits is 14460,
    // a vertex of a quad without area, and the pixel would stay unpainted.
    const float side = quad == 19999 ? 32 : 0;
    return {{{{0, 0, 0}}, {{side, 0, 0}}, {{side, side, 0}}, {{0, side, 0}}}};
  });
  D3dUseUnlit();
  D3dUseFactorOnly();
  D3dSetTextureFactor(0xFFFF0000);
  quads.Draw();
  EXPECT_THAT(PixelRgb(16, 16), IsRgb(0xFF0000));
}

TEST(Sun, ShowsBeyondTheFarPlaneAndFlaresOnlyInView) {
  SkyStage game(SkyStage::Drawing());
  auto& sun = game.Add<ENTSUN>("Sun", "scale=0.05 elevation=0.05");
  auto& flare = game.Find<ENTLENSFLARE>("Lens halos");
  // At an elevation of 0.05 the sun stands 2000 away and 100 up. Seen from 300 behind the origin
  // that is (2300, 100, 0), which puts it in the middle of the picture.
  game.camera.Look({-300, 0, 0}, {2300, 100, 0});
  game.Step(2);
  EXPECT_THAT(game.Pixel(320, 240), IsRgbWithin(0xFFFFFF, 8));
  EXPECT_THAT(game.Pixel(420, 240), IsRgb(0)) << "too low to glare";

  sun.elevation = 0.3f;
  // Straight away from the sun, as tan 0.3 = 0.31. A point behind the eye can also project onto
  // the middle of the picture, so the flare has to tell the two apart.
  game.camera.Look({}, {-1, -0.31f, 0});
  game.Step(5);
  EXPECT_EQ(flare.Ramp(), 0);
  game.camera.Look({}, {1, 0.31f, 0});
  game.Step(10);
  // The ramp rises by 2.78 a second, so ten steps of 0.02 seconds give 0.556.
  EXPECT_NEAR(flare.Ramp(), 10 * 0.02 * 2.78, 1e-3);
  EXPECT_THAT(game.Pixel(420, 240), testing::Not(IsRgbWithin(0, 30)));
}

// From the meadow, over the lake.
class ValleySky : public testing::Test {
 protected:
  ValleySky() {
    game.Lua("Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini')");
    game.scene.entCamera = &game.camera;
  }

  // Gives the colour of the sky at the top of the picture.
  uint32_t Show(std::string_view name, float time, VECTOR3 direction, uint32_t tint = 0xFFFFFFFF) {
    // Set anew for each picture, as the steps move the clock on.
    game.Find<ENTTIMEOFDAY>("TimeOfDay").time = time;
    game.Find<ENTCLOUDDOME2>("Clouds").color = tint;
    // The horizon stays opaque, so the alpha of a tint such as 0x80182238 reaches the clouds
    // alone.
    game.Find<ENTHORIZONBAND1>("Horizon").color = tint | 0xFF000000;
    game.camera.Look({300, 15, 290}, direction);
    game.Step(2);
    game.Screenshot(name);
    return game.Pixel(640, 4) & 0xFFFFFF;
  }

  SkyStage game{{.draw = true, .stepMs = 100}};
};

TEST_F(ValleySky, RunsThroughTheDay) {
  const auto warmth = [](uint32_t color) { return static_cast<int>(color >> 16) - static_cast<int>(color & 0xFF); };
  Show("sky-morning", 0.3472f, {-1, 0.12f, 0.5f});
  Show("sky-flare", 0.3472f, {-1, 0.42f, -0.3f});
  const uint32_t dawn = Show("sky-dawn", 0.3f, {-1, 0.15f, -0.3f}, 0xFFFFD0B0);
  const uint32_t noon = Show("sky-noon", 0.5f, {0.2f, 0.12f, -1});
  const uint32_t dusk = Show("sky-dusk", 0.70f, {0.3f, 0.15f, 1}, 0xFFD89888);
  EXPECT_GT(warmth(dawn), warmth(noon));
  EXPECT_GT(warmth(dusk), warmth(noon));

  EXPECT_THAT(Show("sky-starless", 0.95f, {-1, 0.25f, 0}, 0x80182238), IsRgbWithin(0x111A3D, 20));
  // Counted before the stars are loaded; the same view must then hold over 50 more bright pixels.
  const int bright = game.Frame().CountOf(0xFFFFFF, 140);
  game.Lua("Game.LoadEntitiesIni('Maps\\\\Weather\\\\Stars.ini')");
  Show("sky-night", 0.95f, {-1, 0.25f, 0}, 0x80182238);
  EXPECT_GT(game.Frame().CountOf(0xFFFFFF, 140), bright + 50);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(ValleySky, StormsWithRainLightningAndThunder) {
  auto& environment = game.Find<ENTENVIRONMENT>("Environment");
  // Paused so that the clock does not light the sun by the hour over the dull colour set here.
  game.Find<ENTTIMEOFDAY>("TimeOfDay").paused = true;
  game.Find<ENTSUN>("Sun").lightColor = {0.3f, 0.32f, 0.34f};
  game.Find("Sun").SetPropBool("drawHalos", false);
  game.Find("Sun").ClearFlags(EF_DRAW);
  game.Find("Clouds").SetPropString("texture", "Sky\\StormClouds.dds");
  game.Find("Clouds").Recalc();
  environment.fogClr = {0.38f, 0.42f, 0.47f};
  environment.fogEnd = 600;
  game.Lua("Game.LoadEntitiesIni('Maps\\\\Weather\\\\Thunderstorm.ini')");
  // The place where Show puts the eye, so the rain falls around the camera.
  game.Find("Rain").SetPos({300, 15, 290});
  game.Find("Rain").Recalc();
  Show("sky-rain", 0.5f, {-0.5f, 0.1f, -1});
  const int white = game.Frame().CountOf(0xFFFFFF, 40);

  SlRandSeed(1);  // a flash has a random length, and the world has drawn any amount of numbers
  game.Find<ENTSTORM>("Storm").TriggerFlash();
  Show("sky-lightning", 0.5f, {-0.5f, 0.1f, -1});
  EXPECT_GT(game.Frame().CountOf(0xFFFFFF, 40), white + 50000);
  EXPECT_THAT(game.Pixel(640, 500), IsRgbWithin(0xFFFFFF, 40))
      << "the meadow whites out, not only the grass at our feet";
  // Asks for the sample by its name; a count above 0 shows that this is the one the storm has
  // played.
  const ResRef<DS2SAMPLE> rumble = DS2SAMPLE::CreateFromWav("ThunderRumble.wav");
  ASSERT_TRUE(rumble);
  EXPECT_GT(rumble->PlayCount(), 0);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(Sky, AllocatesNothingInASteadyFrame) {
  SkyStage game;
  game.Add<ENTENVIRONMENT>("Environment", "uwFogElv=-9");
  game.Add<ENTSKYDOME>("SkyDome");
  game.Add<ENTSUN>("Sun");
  // The high speed moves the hour on during the counted frames, so the work of relighting is
  // counted too.
  game.Add<ENTTIMEOFDAY>("TimeOfDay", "timeScale=100");
  game.Lua("Game.LoadEntitiesIni('Maps\\\\Weather\\\\Thunderstorm.ini')");
  // These steps take the allocations that are made once, before the count begins.
  game.Step(3);
  const AllocationCounter allocations;
  game.Step(10);
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
