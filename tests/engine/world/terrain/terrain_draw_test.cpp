#include <gmock/gmock.h>

#include <set>

#include "engine/gpu/null_device.h"
#include "engine/render/environment.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/material/material.h"
#include "engine/world/terrain/ground_composite.h"
#include "engine/world/terrain/terrain2.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/terrain/terrain_draw.h"
#include "tests/engine/world/terrain/terrain_fixture.h"
#include "tests/render_support/allocation_counter.h"

namespace {

constexpr uint32_t kBackdrop = 0xFF00FF;

// Under a sun, a lamp, clouds, the static shadow and fog.
Picture LitValley(bool withEffect) {
  HarnessOptions options = {.draw = true, .width = 640, .height = 480};
  if (!withEffect) options.files = kWithoutSplatEffect;
  Harness game(options);
  LoadValleyGround(game).maxAnisotropic = 1;
  D3dStageSettings(0).sampler.nearestLevel = true;  // as the effect filters its layers
  EXPECT_EQ(SHADER1::Find("Ter4Layer")->HasEffect(), withEffect);

  const int sun = D3dLightAlloc(), lamp = D3dLightAlloc();
  D3dLightSetType(sun, kLightDirectional);
  D3dLightSetDirection(sun, {0.8f, -0.7f, 0.6f});
  D3dLightSetDiffuse(sun, {0.7f, 0.6f, 0.5f});
  D3dLightSetPosition(lamp, {272, 15, 215});
  D3dLightSetDiffuse(lamp, {1, 0, 0});
  D3dLightSetRange(lamp, 20);
  D3dSetAmbient({0.4f, 0.4f, 0.4f});
  D3dSetFogEnable(true);
  D3dSetFogTableMode(gpu::FogMode::kLinear);
  D3dSetFogStart(20);
  D3dSetFogEnd(500);
  D3dSetFogColorRgb({0.6f, 0.7f, 0.9f});
  gEnvStaticShadowTex = I3DTEXTURE2::Load(gEngine.dataPath + "Maps\\SplashWorld\\ValleyShadow.dds");
  gEnvShadowIntensity = 0.6f;

  const VECTOR3 eye = {280, 20, 190}, target = {250, 10, 290};
  gEnvCloudTex = I3DTEXTURE2::Load(gEngine.dataPath + "Maps\\SplashWorld\\ValleyMask2.dds");
  gEnvCloudMatWorld = Mat4RotationX(kHalfPi) * Mat4Scaling({0.01f, 0.01f, 0.01f});
  gEnvCloudMatView = Mat4InverseRigid(Mat4LookAtLH(eye, target)) * gEnvCloudMatWorld;

  TerrainTestCamera(game).Look(eye, target);
  game.Screenshot(withEffect ? "terrain-effect" : "terrain-four-passes");
  return game.Frame();
}

TEST(TerrainDraw, TheEffectAndTheFourPassesGiveTheSamePicture) {
  const Picture effect = LitValley(true), passes = LitValley(false);
  int different = 0;
  for (size_t i = 0; i < effect.pixels.size(); ++i) different += RgbDistance(effect.pixels[i], passes.pixels[i]) > 5;
  EXPECT_LT(different, 50);
  EXPECT_LT(effect.CountOf(effect.Rgb(320, 5)), 640 * 480 / 2) << "the ground fills the lower half";
}

TEST(TerrainDraw, AFlightShowsNoCracksAsTheDetailChanges) {
  Harness game({.draw = true, .width = 640, .height = 480});
  ENTTERRAIN3& terrain = LoadValleyGround(game);
  terrain.fullAmbient = true;
  terrain.detailControl = 36;
  game.Find<ENTSCENEVIEW>("Scene").color = {1, 0, 1};
  // So rough that an edge that is not stitched gapes.
  TERRAINCORE& core = *terrain.Core();
  for (size_t i = 0; i < core.heights.size(); ++i) core.heights[i] = i * 2654435761u % 7;
  TerInvalidatePatches(core);

  TerrainTestCamera camera(game);
  std::set<int> levels;
  for (int leg = 0; leg < 8; ++leg) {
    const VECTOR3 heading = {std::cos(leg * 0.8f), 0, std::sin(leg * 0.8f)}, middle = {256, 0, 256};
    camera.Look(middle - heading * 100 + kUp * (60 + 3 * leg), middle - heading * 40);
    EXPECT_EQ(game.Frame().CountOf(kBackdrop), 0) << leg;
    for (const TERRAINPATCH* patch : core.drawList) levels.insert(patch->lod);
  }
  EXPECT_EQ(levels.size(), 4u);

  terrain.drawOutlines = true;
  camera.Look({256, 90, 200}, {256, 0, 300});
  game.Screenshot("terrain-levels");
  EXPECT_GT(game.Frame().CountOf(0x00FF00), 10000);
}

TEST(TerrainDraw, LevelsGoByRingsAndASteadyFrameAllocatesNothing) {
  Harness game;
  ENTTERRAIN3& terrain = LoadValleyGround(game);
  TerrainTestCamera camera(game);
  const TERRAINPATCH& patch = terrain.Core()->patches[8 * 16 + 8];  // around (272, 272)
  for (const auto& [distance, lod] : {std::pair{96, 0}, {100, 1}, {145, 2}, {193, 3}}) {
    camera.Look({272, 0, 272.0f - distance}, {272, 0, 272});
    EXPECT_EQ(patch.lod, lod) << distance;
  }
  camera.Look({272, 0, 220}, {272, 0, 0});
  EXPECT_EQ(patch.builtLod, 3) << "out of view, it keeps what it had";

  const AllocationCounter allocations;
  game.Step(3);
  EXPECT_EQ(allocations.Count(), 0);
}

// A draw costs the driver far more than its triangles, so a patch is one, stitched toward coarser neighbours or not.
TEST(TerrainDraw, EachPatchIsOneDraw) {
  Harness game({.draw = true, .width = 640, .height = 480});
  ENTTERRAIN3& terrain = LoadValleyGround(game);
  const TERRAINCORE& core = *terrain.Core();
  TerrainTestCamera camera(game);
  const auto draws = [&] {
    camera.Look({300, 15, 200}, {260, 14, 300});
    return gD3dCounters.drawCalls;
  };
  const int withGround = draws();
  const auto stitched = [](const TERRAINPATCH* patch) {
    return std::ranges::any_of(patch->neighbours, [&](auto* next) { return next && next->lod > patch->lod; });
  };
  ASSERT_GT(std::ranges::count_if(core.drawList, stitched), 0);
  const int patches = static_cast<int>(core.drawList.size());
  terrain.ClearFlags(EF_DRAW);
  EXPECT_EQ(withGround - draws(), patches);
}

// The rasteriser skips the shading of a block of pixels that the depth test hides whole, so the ground in front is
// drawn first: a hill then hides what lies behind it.
TEST(TerrainDraw, PatchesAreDrawnNearestFirst) {
  Harness game({.draw = true, .width = 640, .height = 480});
  const TERRAINCORE& core = *LoadValleyGround(game).Core();
  TerrainTestCamera camera(game);
  struct View {
    VECTOR3 eye, target;
    int col, row;  // of the patch under the eye
  };
  // Patches are 32 posts square, a post a metre apart: the eye at (300, 200) stands on patch (9, 6) whichever way it
  // looks.
  for (const View& view : {View{{300, 15, 200}, {260, 14, 300}, 9, 6}, View{{300, 15, 200}, {200, 12, 190}, 9, 6},
                           View{{300, 15, 200}, {420, 12, 260}, 9, 6}}) {
    camera.Look(view.eye, view.target);
    ASSERT_GT(core.drawList.size(), 10u);
    EXPECT_EQ(core.drawList.front()->col, view.col);
    EXPECT_EQ(core.drawList.front()->row, view.row);
    float before = 0;
    for (const TERRAINPATCH* patch : core.drawList) {
      const float across = (patch->col + 0.5f) * kPatchSize - view.eye.x;
      const float along = (patch->row + 0.5f) * kPatchSize - view.eye.z;
      const float distance = std::hypot(across, along);
      EXPECT_GE(distance, before) << "patch " << patch->col << ", " << patch->row;
      before = distance;
    }
  }
}

// The nearest patches hold most of the ground's pixels in few of its triangles: those that make up a quarter of the
// triangles go to the rasteriser first.
TEST(TerrainDraw, TheNearestQuarterOfTheGroundsTrianglesIsHandedOnFirst) {
  struct Case {
    std::vector<int> levels;  // nearest first; a patch has 2048, 512, 128 or 32 triangles
    size_t first;
  };
  const std::vector<Case> cases = {
      {{0, 0, 1, 1, 2, 3, 3, 3}, 1},        // 2048 of 5344 reach 1336
      {{1, 1, 1, 1, 1, 1, 1, 1}, 2},        // 1024 of 4096, just a quarter
      {{2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, 2},  // 128 of 608 fall short of 152, 256 do not
      {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 3},  // 96 of 320 reach 80
      {{3, 0}, 2},                          // only both reach 520: nothing is left for a second part
      {{0}, 1},
      {{}, 0},
  };
  for (const Case& test : cases) {
    std::vector<TERRAINPATCH> patches(test.levels.size());
    std::vector<const TERRAINPATCH*> nearestFirst;
    for (size_t i = 0; i < patches.size(); ++i) {
      patches[i].lod = test.levels[i];
      nearestFirst.push_back(&patches[i]);
    }
    EXPECT_EQ(TerPatchesHandedOnFirst(nearestFirst), test.first) << ::testing::PrintToString(test.levels);
  }
}

// A software rasteriser starts on a frame only when it is handed one, so the ground is handed on in two parts: the
// nearest patches as soon as they are drawn, the farther ones at the ground's end, each part once.
TEST(TerrainDraw, TheNearestOfTheGroundIsHandedToTheRasteriserFirst) {
  for (const bool withEffect : {true, false}) {
    HarnessOptions options = {.width = 640, .height = 480};
    if (!withEffect) options.files = kWithoutSplatEffect;
    Harness game(options);
    ENTTERRAIN3& terrain = LoadValleyGround(game);
    const TERRAINCORE& core = *terrain.Core();
    TerrainTestCamera camera(game);
    auto& device = static_cast<gpu::NullDevice&>(D3dDevice());
    camera.Look({300, 15, 200}, {260, 14, 300});  // the first frame makes the patches' buffers
    std::set<const gpu::Buffer*> ground;
    for (const TERRAINPATCH* patch : core.drawList) ground.insert(core.vertexPool[patch->vbSlot].buffer.Storage());
    std::vector<int> handedOnBefore;  // at each draw of a patch
    device.onDraw = [&](const gpu::State&, const gpu::Geometry& geometry) {
      if (ground.contains(geometry.vertices)) handedOnBefore.push_back(device.submits);
    };
    const int atStart = device.submits;
    camera.Look({300, 15, 200}, {260, 14, 300});
    device.onDraw = nullptr;

    const int patches = static_cast<int>(core.drawList.size());
    ASSERT_GT(patches, 10);
    const int first = static_cast<int>(TerPatchesHandedOnFirst(core.drawList));
    ASSERT_GT(first, 0);
    ASSERT_LT(first, patches / 2) << "the eye stands on level 0, whose patches hold most of the triangles";
    const int passes = withEffect ? 1 : 4;  // the fixed-function fallback draws each patch once a layer
    ASSERT_EQ(std::ssize(handedOnBefore), patches * passes);
    for (int i = 0; i < std::ssize(handedOnBefore); ++i)
      EXPECT_EQ(handedOnBefore[i] - atStart, i / passes < first ? 0 : 1) << "draw " << i;
    EXPECT_EQ(device.submits - atStart, 2);
  }
}

// A layer is kept as its texels' places along the line through their colours that they spread along most.
TEST(GroundComposite, ALayerAlongALineOfColoursComesBackFromItsPlaces) {
  constexpr uint32_t kDark = 0xFF204020, kLight = 0xFF60A020, kMiddle = 0xFF407020;
  const std::vector<uint32_t> turf = {kDark, kLight, kDark, kLight, kMiddle};
  const ColorLine line = TerFitColorLine(turf);
  // The mean of red is (32 + 96 + 32 + 96 + 64) / 5 = 64, and likewise for green and blue.
  EXPECT_NEAR(line.mean.x, 64 / 255.0f, 1e-5f);
  EXPECT_NEAR(line.mean.y, 112 / 255.0f, 1e-5f);
  EXPECT_NEAR(line.mean.z, 32 / 255.0f, 1e-5f);
  // Half of the way from dark to light, (64, 96, 0) / 2, in either direction.
  EXPECT_NEAR(std::abs(line.axis.x), 32 / 255.0f, 1e-4f);
  EXPECT_NEAR(std::abs(line.axis.y), 48 / 255.0f, 1e-4f);
  EXPECT_NEAR(line.axis.z, 0, 1e-5f);
  for (uint32_t texel : {kDark, kLight, kMiddle}) {
    const VECTOR3 back = line.mean + line.axis * (2 * TerPlaceOnLine(line, texel) / 255.0f - 1);
    const VECTOR4 color = UnpackArgb(texel);
    EXPECT_NEAR(Vec3Distance(back, {color.x, color.y, color.z}), 0, 0.5f / 255) << std::hex << texel;
  }
  EXPECT_NEAR(TerPlaceOnLine(line, kMiddle), 127.5, 0.5) << "the mean lies halfway";

  const std::vector<uint32_t> grey(4, 0xFF808080);
  const ColorLine flat = TerFitColorLine(grey);
  EXPECT_EQ(flat.axis, VECTOR3{});
  EXPECT_EQ(TerPlaceOnLine(flat, 0xFF808080), 128);
}

// As at a station: the view turns all the way round and dips, and every patch that comes into view is built.
TEST(TerrainDraw, PatchesComingIntoViewTakeBuffersMadeBeforehand) {
  Harness game;
  const TERRAINCORE& core = *LoadValleyGround(game).Core();
  TerrainTestCamera camera(game);
  constexpr VECTOR3 kStation = {300, 15, 200};
  camera.Look(kStation, kStation + kAxisZ);
  std::vector<bool> seen(core.patches.size());
  const AllocationCounter allocations;
  for (int step = 1; step <= 48; ++step) {
    const float heading = step * kTwoPi / 48;
    camera.Look(kStation, kStation + VECTOR3{std::sin(heading), -0.3f * (step % 2), std::cos(heading)});
    for (const TERRAINPATCH* patch : core.drawList) seen[patch - core.patches.data()] = true;
  }
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_GT(std::ranges::count(seen, true), 200) << "nearly all of the valley's 256 patches";
}

TEST(TerrainDraw, ATileTerrainShowsItsTilesThenItsBaseThenNothing) {
  Harness game({.draw = true, .width = 640, .height = 480});
  WritePlotLayers();
  std::filesystem::copy(game.DataFolder() / "Plot2.dds", game.DataFolder() / "TilesTex01x00.dds");
  game.Find<ENTSCENEVIEW>("Scene").color = {1, 0, 1};
  auto& terrain = game.Create<ENTTERRAIN2>("Terrain");
  terrain.terrainTexPath = "Tiles";
  terrain.baseTexName = "Plot1.dds";
  terrain.Start();
  TerrainTestCamera camera(game);
  D3dSetAmbient({});

  camera.LookDownOn(128, 64);
  EXPECT_EQ(game.Frame().Rgb(200, 240), 0xFF0000u);
  EXPECT_EQ(game.Frame().Rgb(440, 240), 0x00FF00u);
  EXPECT_EQ(gRenderState.ambient, VECTOR3{});

  terrain.Core()->baseTexture = nullptr;
  terrain.Core()->detailTexture = PlainTexture("Detail", 0xFFC08080);
  gEnvStaticShadowTex = PlainTexture("Shade", 0, 1, TEXFMT_A8);
  gEnvShadowIntensity = 0.5f;
  game.Step();
  EXPECT_EQ(game.Frame().Rgb(200, 240), kBackdrop);
  EXPECT_LE(RgbDistance(game.Pixel(440, 240), 0x208000), 2);
}

}  // namespace
