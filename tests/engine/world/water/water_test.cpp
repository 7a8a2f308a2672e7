#include <gmock/gmock.h>

#include <numbers>

#include "engine/render/environment.h"
#include "engine/render/image/byte_map.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/texture/texture.h"
#include "engine/scene/cameras/plain_cameras.h"
#include "engine/scene/surfaces/texture_plane.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/water/reflection_plane.h"
#include "engine/world/water/ripple_manager.h"
#include "engine/world/water/water_plane.h"
#include "tests/engine/world/terrain/terrain_fixture.h"
#include "tests/harness/stills.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::IsEmpty;

constexpr char kRippleSheet[] = "Textures\\Water\\Ripples.dds";

ENTWATERPLANE2& AddWater(Harness& game, VECTOR3 pos, float side = 10) {
  auto& water = game.Create<ENTWATERPLANE2>("WaterPlane");
  water.pos = pos;
  water.scale = {side, 0, side};
  water.reflPlaneName = "ReflPlane";
  water.Start();
  return water;
}

int Red(uint32_t color) { return color >> 16 & 0xFF; }
int Green(uint32_t color) { return color >> 8 & 0xFF; }
int Blue(uint32_t color) { return color & 0xFF; }

TEST(Water, TheHighestUnturnedRectangleAnswers) {
  Harness game;
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({}), -3.4028235e38f);
  ENTWATERPLANE2& high = AddWater(game, {8, 5, 0});
  ENTWATERPLANE2& low = AddWater(game, {0, 2, 0});
  low.yaw = 0.5f;
  low.Recalc();

  EXPECT_EQ(ENTWATERPLANE2::WaterAt({4, 99, 0}), &high);
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({13, 0, 5}), 5);
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({-5, 0, -5}), 2);
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({-5.01f, 0, 0}), ENTWATERPLANE2::kNoWater);
  EXPECT_EQ(ENTWATERPLANE2::WaterAt({0, 2, 5.01f}), nullptr);
  high.Destroy();
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({4, 0, 0}), 2);
}

TEST(Water, IsHitFromEitherSideButNotAlongItsSurface) {
  Harness game;
  ENTWATERPLANE2& water = AddWater(game, {0, 2, 0});
  EXPECT_NEAR(water.RayHitTest({-3, 6, 0}, {0.6f, -0.8f, 0}).value_or(0), 5, 1e-3f);
  EXPECT_NEAR(water.RayHitTest({1, -1, 1}, kUp).value_or(0), 3, 1e-3f);
  EXPECT_FALSE(water.RayHitTest({-9, 2.01f, 0}, kAxisX));
  EXPECT_FALSE(water.RayHitTest({6, 6, 0}, kDown));
  EXPECT_FALSE(water.RayHitTestMax({0, 6, 0}, kDown, 3.9f));

  ENTCOLLISIONQUERY query = {.from = {0, 3, 0}, .to = {0, 1, 0}, .kind = CollisionKind::kBox, .box = BoxSetHalfSize(9)};
  water.CollisionQuery(query);
  EXPECT_FALSE(query.result);
  query.kind = CollisionKind::kSegment;
  water.CollisionQuery(query);
  EXPECT_TRUE(query.result == &water);
}

// An upright, glowing board that faces -Z.
void AddBoard(Harness& game, VECTOR3 centre, float height, VECTOR3 color) {
  auto& board = game.Create<TEXTUREPLANE>();
  board.pos = centre;
  board.pitch = kHalfPi;
  board.width = 2;
  board.length = height;
  board.diffuse = {0, 0, 0, 1};
  board.emissive = color;
  board.SetFlags(EF_DRAWREFLECTION);
  board.Recalc();  // not started, it has no texture
}

// The eye is 2 above the water and 10 from the boards, where a unit is 240 / tan(30) / 10 = 41.6 pixels: the waterline
// is at row 240 + 83, and the red pole's image reaches 3 units further down, to row 448.
TEST(Reflection, APoleMeetsItsImageAndNothingSunkenIsMirrored) {
  Harness game({.draw = true, .width = 640, .height = 480});
  auto& scene = game.Find<ENTSCENEVIEW>("Scene");
  scene.clear = true;
  scene.color = {0, 0, 1};
  auto& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
  AddBoard(game, {0, 6.5f, 10}, 3, {1, 0, 0});
  AddBoard(game, {4, 4, 10}, 1.8f, {0, 1, 0});
  AddWater(game, {0, 5, 10}, 40);
  mirror.Start();
  ViewFrom(game, {0, 7, 0}, {0, 7, 10});

  const auto expectPicture = [&] {
    for (const int row : {318, 345, 380, 425}) EXPECT_GT(Red(game.Pixel(320, row)), 180) << row;
    EXPECT_THAT(game.Pixel(320, 472), IsRgb(0x0000FF));
    EXPECT_THAT(game.Pixel(240, 380), IsRgb(0x0000FF));
  };
  game.Step();
  game.Screenshot("water-pole");
  expectPicture();

  D3dSetRenderTarget(mirror.Texture());
  EXPECT_EQ(ReadPicture().CountOf(0x00FF00, 100), 0);
  D3dRestoreRenderTarget();

  D3dDevice().ForceLoss();
  game.Step(4);
  expectPicture();
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(Reflection, IsDrawnOnlyWhileWaterIsInView) {
  Harness game;
  auto& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
  AddBoard(game, {0, 1, 20}, 2, {1, 0, 0});
  AddWater(game, {0, 0, 20}).ClearFlags(EF_DRAW);
  mirror.Start();
  const auto drawsFacing = [&](float z) {
    ViewFrom(game, {0, 2, 0}, {0, 2, z});
    game.Step();
    return gD3dCounters.drawCalls;
  };
  EXPECT_EQ(drawsFacing(1) - drawsFacing(-1), 1);  // the board's image
}

// Counts the frames that draw it.
struct DrawCount : ENTBASE {
  DrawCount() { SetFlags(EF_DRAW); }
  int Draw() override { return ++draws, kVisitChildren; }
  int draws = 0;
};

// A plane that draws no reflection does nothing, and the draw walk goes on to its children; after a pass it does not.
TEST(Reflection, ItsChildrenAreDrawnWhenThereIsNoPass) {
  const struct {
    const char* what;
    const char* waterName;
    float facingZ;
    int draws;
  } cases[] = {{"facing the water", "WaterPlane", 1, 0},
               {"facing away from it", "WaterPlane", -1, 1},
               {"without a water plane", "Nowhere", 1, 1}};
  Harness game;
  auto& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
  auto* const child = new DrawCount;
  child->LinkAsLastChild(&mirror);
  AddWater(game, {0, 0, 20});
  for (const auto& each : cases) {
    mirror.waterPlaneName = each.waterName;
    mirror.Start();
    ViewFrom(game, {0, 2, 0}, {0, 2, each.facingZ});
    child->draws = 0;
    game.Step();
    EXPECT_EQ(child->draws, each.draws) << each.what;
  }
}

// Remembers the scissor under which the reflection pass draws it.
struct ScissorWatch : ENTBASE {
  int Draw() override {
    if (gRenderState.pipeline.scissor) seen = *gRenderState.pipeline.scissor, ++passes;
    return kVisitChildren;
  }
  gpu::Rect seen;
  int passes = 0;
};

// The reflection is read only where the water is, shifted by its bumps at most as far as their steepest slope: with
// flat bumps, the pass draws into the water's rectangle of the picture alone; with the baked ones, whose green runs
// from 123 to 133, (133 - 128) / 127 of the picture's width further each way, 25.2 pixels of 640.
TEST(Reflection, IsDrawnOnlyAsFarAsTheBumpsShiftIt) {
  const auto reflectedArea = [](bool flatBumps) {
    Harness game({.draw = true, .width = 640, .height = 480});
    if (flatBumps) {
      const ResRef<I3DTEXTURE2> flat = I3DTEXTURE2::Create(4, 4, TEXFMT_A8R8G8B8, 1, "Flat");
      TEXTURELOCK lock;
      flat->Lock(0, lock);
      std::fill_n(lock.bits, lock.pitch * 4, 0x80);
      BYTEMAP texels;
      texels.Attach(lock.bits, lock.width, lock.height, lock.pitch, lock.format);
      EXPECT_EQ(texels.SaveDds(gEngine.dataPath + "waterbump.dds"), 0);
      flat->Unlock(0);
    }
    auto& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
    AddWater(game, {0, 5, 10}, 4);
    mirror.Start();
    auto* const watch = new ScissorWatch;
    watch->SetFlags(EF_DRAW | EF_DRAWREFLECTION);
    watch->LinkAsLastChild(gEngine.world);
    ViewFrom(game, {0, 7, 0}, {0, 7, 10});
    game.Step();
    return watch->seen;
  };
  const gpu::Rect flat = reflectedArea(true), baked = reflectedArea(false);
  ASSERT_GT(flat.width, 0);
  ASSERT_GT(flat.x, 30) << "the water lies well within the picture";
  EXPECT_NEAR(flat.x - baked.x, 25.2, 1);
  EXPECT_NEAR(baked.width - flat.width, 2 * 25.2, 2);
  EXPECT_NEAR(baked.height - flat.height, 2 * 5 / 127.0 * 480, 2);
}

// Flat ground at 0 with half-metre cells; a pond at 1 over z 58 to 98 and x 44 to 84; between them a wall, 5 high
// over z 40 to 44. The eye stands at 11, at z 2, looking level along +z with a vertical field of 1 (437.2 pixels to a
// unit of slope at 640 x 480, row 240 at the level). The pond alone spans the slopes -10 / 56 to -10 / 96, rows 318.1
// to 285.5; the wall's top edge, 6 below the eye 42 away, lies at slope -1 / 7, row 302.5, and hides all below it. The
// bumps reach 5 / 127 of the picture's height beyond, 18.9 pixels.
class HiddenPond : public testing::Test {
 protected:
  HiddenPond() {
    terrain.tileWidth = 256;
    terrain.tileHeight = 256;
    terrain.scale = 0.5f;
    terrain.mapName = "Plot";
    terrain.layerFiles = WritePlotLayers();
    terrain.Start();
    mirror.Start();
    watch->SetFlags(EF_DRAW | EF_DRAWREFLECTION);
    watch->LinkAsLastChild(gEngine.world);
    water.pos = {64, 1, 78};
    water.scale = {40, 0, 40};
    water.reflPlaneName = "ReflPlane";
    water.Start();
  }

  // Posts count half-metres, as the cells do.
  void RaiseWall(float height, int notchColumn = -1) {
    TERRAINCORE& core = *terrain.Core();
    for (int row = 80; row <= 88; ++row)
      for (int col = 0; col <= core.cellsX; ++col) core.Post(col, row) = col == notchColumn ? 0 : 2 * height;
    TerInvalidatePatches(core);
  }

  gpu::Rect Area(VECTOR3 eye = {64, 11, 2}, VECTOR3 up = kUp) {
    watch->passes = 0;
    watch->seen = {};
    camera.Look(eye, {eye.x, eye.y, 80}, up);
    return watch->seen;
  }

  Harness game{{.draw = true, .width = 640, .height = 480}};
  ENTTERRAIN3& terrain = game.Create<ENTTERRAIN3>("Terrain");
  ENTREFLECTIONPLANE& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
  ENTWATERPLANE2& water = game.Create<ENTWATERPLANE2>("WaterPlane");
  ScissorWatch* watch = new ScissorWatch;
  TerrainTestCamera camera{game};
};

TEST_F(HiddenPond, TheReflectionEndsAtTheWallsTopEdge) {
  const gpu::Rect open = Area();
  EXPECT_GE(open.y + open.height, 318 + 19) << "the pond's near edge";
  RaiseWall(5);
  const gpu::Rect walled = Area();
  EXPECT_EQ(walled.y, open.y) << "the far edge stays in sight";
  // The bound keeps a few pixels more: the steps of its march, and two for the rasteriser.
  EXPECT_GE(walled.y + walled.height, 302 + 19);
  EXPECT_LE(walled.y + walled.height, 302 + 19 + 7);
  EXPECT_EQ(watch->passes, 1);
}

TEST_F(HiddenPond, ASteadyFrameTakesNoMemory) {
  RaiseWall(5);
  Area();
  const AllocationCounter allocations;
  const gpu::Rect walled = Area();
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_LE(walled.y + walled.height, 302 + 19 + 7) << "the pass was narrowed";
}

TEST_F(HiddenPond, ANotchNarrowerThanAStripStillShowsThePond) {
  // One column of posts down to the ground: a notch one metre wide at the top, some 11 pixels 40 metres away.
  RaiseWall(5, 128);
  const gpu::Rect notched = Area();
  EXPECT_GE(notched.y + notched.height, 318 + 19) << "the pond's near edge, seen through the notch";
}

// A map's camera looks along parallel rays: here from (64, 11, 2), 30 degrees down along +z, over 160 by 120 units, 4
// pixels to a unit. A point rises in the picture by cos 30 per unit of height and sin 30 per unit of z, so the pond's
// top, 10 below the eye and 56 to 96 beyond it, lies 19.3 to 39.3 units above the middle, rows 162.6 to 82.6, and
// 20 units either side, columns 240 to 400. Rays from one eye through the picture's corners would miss most of it.
TEST_F(HiddenPond, AMapsCameraKeepsAllOfThePondsPicture) {
  auto& map = game.Create<ENTORTHOCAMERA>("Map");
  map.pos = {64, 11, 2};
  map.pitch = std::numbers::pi_v<float> / 6;
  map.viewWidth = 160;
  map.viewHeight = 120;
  map.Start();
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &map;
  watch->seen = {};
  game.Step();
  const gpu::Rect seen = watch->seen;
  EXPECT_LE(seen.x, 240);
  EXPECT_GE(seen.x + seen.width, 400);
  EXPECT_LE(seen.y, 82);
  EXPECT_GE(seen.y + seen.height, 163);
}

TEST_F(HiddenPond, ARolledViewOrAnEyeBelowTheWaterKeepsTheWholeRectangle) {
  const VECTOR3 rolled = Vec3Normalize({0.2f, 1, 0});
  const VECTOR3 low = {64, 0.5f, 2};
  const gpu::Rect openRolled = Area({64, 11, 2}, rolled), openLow = Area(low);
  RaiseWall(5);
  EXPECT_EQ(Area({64, 11, 2}, rolled), openRolled);
  EXPECT_EQ(Area(low), openLow);
  EXPECT_GT(openLow.height, 0);
}

TEST_F(HiddenPond, AWallAboveTheEyeHidesItAllAndThePassIsLeftOut) {
  auto* const child = new DrawCount;
  child->LinkAsLastChild(&mirror);
  RaiseWall(12);
  EXPECT_EQ(Area(), gpu::Rect{});
  EXPECT_EQ(watch->passes, 0);
  EXPECT_EQ(child->draws, 1) << "the plane did nothing";
}

TEST(Reflection, NeedsPartnersOfTheRightClass) {
  Harness game;
  auto& mirror = game.Create<ENTREFLECTIONPLANE>("ReflPlane");
  auto& impostor = game.Create<TEXTUREPLANE>("WaterPlane");
  mirror.Start();
  EXPECT_EQ(mirror.Draw(), kVisitChildren);
  impostor.Destroy();
  ENTWATERPLANE2& water = AddWater(game, {});
  mirror.Start();
  EXPECT_EQ(mirror.Draw(), kSkipChildren);
  water.Destroy();
  EXPECT_EQ(mirror.Draw(), kVisitChildren);
}

TEST(Ripples, ThePoolRefusesWhatItCannotShow) {
  Harness game;
  auto& ripples = game.Create<ENTWATERRIPPLE2MGR>();
  ASSERT_TRUE(gRippleMgr == &ripples);
  EXPECT_FALSE(ripples.SpawnRipple(0, {}, 0, 1, 1, 1));

  ripples.textureName = kRippleSheet;
  ripples.numSlots = 3;
  ripples.Start();
  EXPECT_FALSE(ripples.SpawnRipple(0, {}, 0, 1, 1, 0));
  for (const float seconds : {5.0f, 1.0f, 1.0f}) EXPECT_TRUE(ripples.SpawnRipple(0, {}, 0, 1, 1, seconds));
  EXPECT_FALSE(ripples.SpawnRipple(0, {}, 0, 1, 1, 1));
  ripples.Update(1);
  EXPECT_TRUE(ripples.SpawnRipple(7, {}, 0, 1, 1, 1));
  EXPECT_EQ(ripples.Slots()[1].cell, 7);

  ripples.subImageDim = 0;
  game.Step();
  for (const auto [asked, got] : {std::array{-4, 0}, {5000, 1000}}) {
    ripples.numSlots = asked;
    ripples.Recalc();
    EXPECT_EQ(std::ssize(ripples.Slots()), got);
  }
  ripples.Destroy();
  EXPECT_FALSE(gRippleMgr);
}

TEST(Ripples, GrowFadeAndShowTheirCell) {
  Harness game;
  auto& ripples = game.Create<ENTWATERRIPPLE2MGR>();
  ripples.textureName = kRippleSheet;
  ripples.subImageDim = 4;
  ripples.Start();
  ripples.SpawnRipple(6, {10, 2, 20}, 0, 1, 3, 2);
  ripples.Update(1);
  ripples.Draw();

  const VTXBUFFER& buffer = *D3dGetDynamicVB();
  const auto* quad = reinterpret_cast<const ColorVertex*>(buffer.Bytes().data()) + buffer.FirstVertex();
  EXPECT_EQ(quad[0].position, (VECTOR3{8, 2, 18}));
  EXPECT_EQ(quad[2].position, (VECTOR3{12, 2, 22}));
  EXPECT_EQ(quad[0].color, 0x7FFFFFFFu);
  EXPECT_THAT((std::array{quad[0].u, quad[0].v, quad[2].u, quad[2].v}), testing::ElementsAre(0.5, 0.25, 0.75, 0.5));

  ripples.Update(1);
  const int draws = gD3dCounters.drawCalls;
  ripples.Draw();
  EXPECT_EQ(gD3dCounters.drawCalls, draws);
}

TEST(Lake, LiesInTheValleyAndCanBeDivedInto) {
  Harness game({.draw = true});
  game.Lua("Game.LoadEntitiesIni('Maps\\\\SplashWorld\\\\SplashWorld.ini')");
  EXPECT_EQ(ENTWATERPLANE2::WaterHeightAt({205, 0, 270}), 10);
  EXPECT_EQ(ENTWATERPLANE2::WaterAt({315, 0, 260}), nullptr);

  ViewFrom(game, {250, 12.5f, 262}, {200, 9, 275});
  ASSERT_TRUE(gRippleMgr);
  gRippleMgr->SpawnRipple(0, {243, 10, 263}, 0, 3, 1, 4);
  gRippleMgr->SpawnRipple(2, {238, 10, 268}, 1, 3, 1, 4);
  game.Step(3);
  game.Screenshot("water-lake");
  EXPECT_FALSE(gEnvUnderwater);

  ViewFrom(game, {290, 30, 200}, {205, 10, 270});
  game.Step(2);
  game.Screenshot("water-lake-high");

  ViewFrom(game, {215, 8, 270}, {230, 6, 275});
  game.Step(3);
  game.Screenshot("water-under");
  EXPECT_TRUE(game.Find<ENTSCENEVIEW>("Scene").postUnderwater);
  EXPECT_TRUE(gEnvCausticTex);
  const uint32_t murk = game.Pixel(640, 330);
  EXPECT_GT(std::min(Green(murk), Blue(murk)), Red(murk));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
