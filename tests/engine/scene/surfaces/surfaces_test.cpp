#include <gmock/gmock.h>

#include "engine/host/text.h"
#include "engine/render/kernel/render_state.h"
#include "engine/scene/surfaces/simple_water.h"
#include "engine/scene/surfaces/stand_in.h"
#include "engine/scene/surfaces/texture_plane.h"
#include "tests/harness/stills.h"
#include "tests/render_support/color_matchers.h"

namespace {

constexpr uint32_t kBackground = 0x0000FF;

// Looks down on the origin with +Z up the screen. A unit on the ground is 240 / tan(30) / 10 = 41.6 pixels.
class Surfaces : public testing::Test {
 protected:
  Surfaces() {
    game.Create<ENTCLEAR>().color = {0, 0, 1};
    ViewFrom(game, {0, 10, 0}, {}, kAxisZ);
  }

  // The picture, two steps later, has moved that many pixels to the right and down.
  void ExpectDrift(int right, int down) {
    game.Step();
    const Picture before = game.Frame();
    game.Step(2);
    const Picture after = game.Frame();
    int moved = 0, stayed = 0;
    for (int x = 260; x < 380; ++x) {
      moved += RgbDistance(before.Rgb(x, x - 80), after.Rgb(x + right, x - 80 + down));
      stayed += RgbDistance(before.Rgb(x, x - 80), after.Rgb(x, x - 80));
    }
    EXPECT_LT(moved * 4, stayed);
  }

  static constexpr float kTwentyFivePixelsInTwoSteps = 25 / 41.57f / 0.2f;
  Harness game{{.draw = true, .width = 640, .height = 480, .stepMs = 100}};
};

TEST_F(Surfaces, ATexturePlaneScrollsAlongItsLength) {
  auto& plane = game.Create<TEXTUREPLANE>();
  plane.textureFile = "Textures\\Water\\Wavelets000.dds";
  plane.emissive = {1, 1, 1};
  plane.texTileU = plane.texTileV = 0.25f;
  plane.texSpeedY = kTwentyFivePixelsInTwoSteps * 0.25f;
  plane.Start();
  ExpectDrift(0, -25);
  game.Screenshot("water-texture-plane");
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

TEST_F(Surfaces, ATexturePlanesMaskCoversItOnceAndItCanAddWithoutHiding) {
  auto& masked = game.Create<TEXTUREPLANE>();
  masked.maskFile = "SplashEffectSingle.dds";  // a jet down the middle
  masked.emissive = {1, 1, 1};
  masked.Start();
  game.Step();
  EXPECT_THAT(game.Pixel(320, 200), testing::Not(IsRgbWithin(kBackground, 10)));
  EXPECT_THAT(game.Pixel(130, 420), IsRgb(kBackground));
  masked.Destroy();

  for (const auto& [height, color] : {std::pair{1.0f, VECTOR3{1, 0, 0}}, {0, {0, 1, 0}}}) {
    auto& glow = game.Create<TEXTUREPLANE>();
    glow.pos.y = height;
    glow.diffuse = {0, 0, 0, 1};
    glow.emissive = color;
    glow.addBlend = true;
    glow.zEnable = false;
    glow.Recalc();
  }
  game.Step();
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(0xFFFFFF));
}

TEST_F(Surfaces, SimpleWaterScrollsCyclesAndFacesOneWay) {
  auto& water = game.Create<ENTWATERPLANE1>();
  WATERLAYER& layer = water.layers[0];
  layer.texFile = "Textures\\Water\\Wavelets";
  layer.uScale = layer.vScale = 0.25f;
  layer.uRate = kTwentyFivePixelsInTwoSteps;
  layer.frameTimer = 100;
  water.Start();
  ExpectDrift(-25, 0);
  game.Screenshot("water-simple");

  ASSERT_EQ(layer.frames.Count(), 16);
  layer.frameTimer = 0;
  for (int step = 1; step <= 17; ++step) {
    water.Update(1);
    EXPECT_EQ(layer.frame, step % 16);
  }

  water.underwater = true;
  water.Recalc();
  game.Step();
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(kBackground));
}

TEST_F(Surfaces, EveryStandInDrawsWithItsOwnBox) {
  const std::pair<int, VECTOR3> sizes[] = {
      {ST_BOX, {1, 1, 1}},
      {ST_SPHERE, {1, 1, 1}},
      {ST_CONE, {2, 1, 2}},
      {ST_CYLINDER, {1, 1, 1}},
      {ST_CAPSULE, {1, 2, 1}},
      {ST_PLANE, {1, 0.2f, 1}},
      {ST_TAURUS, {1.5f, 0.5f, 1.5f}},
      {9, {1, 1, 1}},
  };
  const auto placeOf = [](int i) { return VECTOR3{i % 4 * 3 - 4.5f, 0, i / 4 * -4.0f + 2}; };
  for (int i = 0; const auto& [type, size] : sizes) {
    auto& shape = game.Create<ENTSTANDIN1>();
    shape.type = type;
    shape.pos = placeOf(i++);
    shape.Start();
    EXPECT_LT(Vec3Distance(shape.collisionBox.Size(), size), 0.02f) << type;
    game.Create<ENTCLEAR>("Hidden", &shape);
  }
  D3dSetAmbient({1, 1, 1});
  game.Step();
  game.Screenshot("water-stand-ins");
  for (int i = 0; i < 8; ++i)
    EXPECT_THAT(game.Pixel(320 + (placeOf(i).x + 0.4f) * 41.6f, 240 - placeOf(i).z * 41.6f), IsRgb(0xBFBFBF)) << i;
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(kBackground));
}

// A world file as a stage loads it: the fog and the light of its atmosphere, and shapes of every type in two rows that
// run off into the fog. The eye stands at the origin and looks along +Z.
TEST(LitFoggedWorld, ShapesAreLitByTheLightAndFadeIntoTheFog) {
  // A shape loaded from a file has the size and colours that its section gives, and none otherwise.
  const auto shape = [](std::string_view name, int type, VECTOR3 pos) {
    return Format(
        "[%.*s]\nname=%.*s\nagl=FALSE\ntype=%i\npos.x=%g\npos.y=%g\npos.z=%g\nscale.x=1\nscale.y=1\nscale.z=1\n"
        "diffuse.a=1\ndiffuse.r=0.75\ndiffuse.g=0.75\ndiffuse.b=0.75\n"
        "specular.a=1\nspecular.r=0\nspecular.g=0\nspecular.b=0\n",
        static_cast<int>(name.size()), name.data(), static_cast<int>(name.size()), name.data(), type, pos.x, pos.y,
        pos.z);
  };
  std::string entities = "[Entities]\nSky Clear\nEnvironment Environment\nSun Light\nFront StandIn1\n";
  std::string sections =
      "[Sky]\ncolor.r=0\ncolor.g=0\ncolor.b=1\n"
      "[Environment]\nname=Environment\nambient.r=0\nambient.g=0\nambient.b=0\n"
      "fogStart=2\nfogEnd=20\nfogClr.r=0\nfogClr.g=0\nfogClr.b=1\nuwFogElv=-100\n"  // no water over the eye
      "[Sun]\nname=Sun\ntype=3\npitch=0.643501\n" +                                 // shines along (0, -0.6, 0.8)
      shape("Front", ST_BOX, {0, 0, 5});
  for (int i = 0; i < 16; ++i) {
    const std::string name = Format("Shape%i", i);
    entities += name + " StandIn1\n";
    sections += shape(name, (i / 2 + i % 2 * 4) % 7, {i % 2 ? 3.0f : -3.0f, -1, 4.0f + 2 * (i / 2)});
  }
  Harness game({.files = {{"Shapes.ini", entities + sections}}, .draw = true, .width = 640, .height = 480});
  EntDestroyTree(gEngine.cursor);
  game.Lua("Game.LoadEntitiesIni('Shapes.ini')");
  ViewFrom(game, {}, kAxisZ);
  game.Step(2);
  game.Screenshot("lit-fogged-shapes");

  // The box's front face lies 4.5 away and meets the light at a cosine of 0.8: lit 0.8 x 0.75 = 0.6. The fog keeps
  // (20 - 4.5) / 18 of that and adds the rest of its blue: red and green 0.517, blue 0.656.
  EXPECT_THAT(game.Pixel(320, 240), IsRgbWithin(0x8484A7, 3));
  // The side of the nearest box on the left, x = -2.5, is square to the light and unlit. Pixel column 50 sees it at a
  // depth of 2.5 / (269.5 / 320 x tan 30 x 4 / 3) = 3.86, where the fog adds (3.86 - 2) / 18 of its blue.
  EXPECT_THAT(game.Pixel(50, 340), IsRgbWithin(0x00001A, 3));
  EXPECT_THAT(game.Pixel(320, 20), IsRgb(kBackground));
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
