/*
 * Drives the terrain editor as a user would, with key and mouse events, properties and named
 * commands, then checks posts, pixels and files. The fixture starts a plot with a camera above it
 * and puts the brush under the screen's centre, so an edit lands at (40, 16) and shows at the
 * middle pixel. Held keys take effect through EditUpdate, mouse strokes through the events alone,
 * and a picture is up to date only after a step. The last tests paint a splat surface the same way
 * and bake a shadow map.
 */
#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/platform/files/file.h"
#include "engine/platform/input/input_event.h"
#include "engine/render/kernel/render_state.h"
#include "engine/world/terrain/splat_surface.h"
#include "engine/world/terrain/terrain_core.h"
#include "engine/world/view/shadow_plane_camera.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

constexpr int kKeyLayer1 = 3, kKeyRaise = 6, kKeyMinus = 12, kKeyEquals = 13, kKeyCtrl = 29;
// Half of 640 x 480, the pixel that the camera's line of sight goes through, so the brush lands on
// the point looked down on.
constexpr SLINPUTEVENT kMouseAtCentre = {SLEV_EDITORMOUSE, 320, 240};

void Send(ENTBASE& entity, SLINPUTEVENT event) { entity.EditInput(event); }

// Stands on the ground.
class Settler : public ENTTYPICAL {
 public:
  // Reads the ground only when called, so pos.y tells whether an edit had the world's entities
  // recalculated.
  int Recalc() override {
    pos.y = GroundHeight(pos);
    return 1;
  }
};

class TerrainEditing : public testing::Test {
 protected:
  // 128 x 64 cells, with the brush at (40, 16).
  TerrainEditing() {
    terrain->tileWidth = 128;
    terrain->tileHeight = 64;
    terrain->elvScale = 2;
    terrain->mapName = "Plot";
    terrain->layerFiles = WritePlotLayers();
    terrain->Start();
    // The look comes before the mouse event: it sets the view matrix that picking uses to turn a
    // pixel into a place on the ground.
    camera.LookDownOn(40, 16);
    Send(*terrain, kMouseAtCentre);
  }

  // Leaves the mode set afterwards. The motion in the middle repeats the same pixel, so the brush
  // stays where it was.
  void Stroke(int mode) {
    terrain->SetPropInt("editBrushMode", mode);
    for (const SLINPUTEVENT& event : {{SLEV_MOUSE0DOWN}, kMouseAtCentre, {SLEV_MOUSE0UP}}) Send(*terrain, event);
  }
  float Post(int col, int row) const { return terrain->Core()->Post(col, row); }
  // Steps first, so that the pixel shows the latest edit; a later game.Frame() reads this same
  // frame.
  uint32_t Centre() {
    game.Step();
    return game.Frame().Rgb(320, 240);
  }

  // The terrain and the camera are made from the harness, so it is declared before them. The
  // terrain is held by pointer because a test destroys it and puts a loaded one in its place.
  Harness game{{.draw = true, .width = 640, .height = 480}};
  ENTTERRAIN3* terrain = &game.Create<ENTTERRAIN3>("Terrain");
  TerrainTestCamera camera{game};
};

TEST_F(TerrainEditing, TheRaiseKeyBuildsAConeThatRaysHitAndEntitiesSettleOn) {
  auto* const settler = new Settler;
  settler->LinkAsLastChild(gEngine.world);
  settler->pos = {45, 0, 16};
  Send(*terrain, {SLEV_KEYDOWN, kKeyRaise});
  // Four seconds raise the middle by 8, and the cone falls evenly to nothing 10 posts out: 5 posts
  // out it is 8 * (1 - 5 / 10) = 4.
  terrain->EditUpdate(4);
  EXPECT_EQ(Post(40, 16), 8);
  EXPECT_EQ(Post(40, 21), 4);
  EXPECT_EQ(Post(50, 16), 0);
  EXPECT_TRUE(terrain->TestFlags(EF_MODIFIED));
  // The ray runs 4 above zero and the cone is that high at x = 35, so it travels 35 - 20 = 15.
  EXPECT_THAT(terrain->RayHitTest({20, 4, 16}, kAxisX), testing::Optional(testing::FloatNear(15, 0.01f)));

  // Entities stay put while the key is held and settle once it is released: x = 45 is 5 posts from
  // the middle, where the ground is 4 high.
  EXPECT_EQ(settler->pos.y, 0);
  Send(*terrain, {SLEV_KEYUP, kKeyRaise});
  EXPECT_EQ(settler->pos.y, 4);

  Stroke(1);
  const float smoothed = Post(40, 16);
  EXPECT_LT(smoothed, 8);
  // With Ctrl held, the mode 0 stroke lowers the ground, here by 0.02.
  Send(*terrain, {SLEV_KEYDOWN, kKeyCtrl});
  Stroke(0);
  EXPECT_FLOAT_EQ(Post(40, 16), smoothed - 0.02f);
}

TEST_F(TerrainEditing, KeysStopAtTheEndsOfTheirRanges) {
  const auto press = [&](int key) {
    for (int i = 0; i < 60; ++i) Send(*terrain, {SLEV_KEYDOWN, key});
  };
  // The cases share one terrain: the second starts from the mode 5 that the first left and has to
  // come down to 0.
  for (const auto& [key, property, last] : {std::tuple{kKeyEquals, "editBrushMode", 5},
                                            {kKeyMinus, "editBrushMode", 0},
                                            {27, "editElvRadius", 49},
                                            {26, "editTexRadius", 1}}) {
    press(key);
    EXPECT_EQ(terrain->GetPropInt(property), last) << property;
  }
}

TEST_F(TerrainEditing, PaintShowsUnderTheBrushAndCoversOrUncoversTheLayers) {
  terrain->SetPropInt("editTexFlow", 255);
  // The mode less 2 is the layer. Red after blue shows that painting a layer also takes away the
  // ones above it, and white last that layer 0 clears them all. A flow of 255 does this in a
  // single stroke.
  for (const auto& [mode, color] : {std::pair{4, 0x00FF00u}, {5, 0x0000FFu}, {3, 0xFF0000u}, {2, 0xFFFFFFu}}) {
    Stroke(mode);
    EXPECT_EQ(Centre(), color) << mode;
    // This pixel lies outside the brush and keeps the bottom layer's white.
    EXPECT_EQ(game.Frame().Rgb(320, 60), 0xFFFFFFu);
  }

  camera.Look({40, 20, -20}, {40, 0, 16});
  struct Overlay : ENTBASE {
    int Draw() override { return shown->DrawDev(), shown->DrawDevOverlay(), 1; }
    ENTBASE* shown = nullptr;
  };
  auto* const overlay = new Overlay;
  overlay->shown = terrain;
  overlay->LinkAsLastChild(gEngine.world);
  game.Step();
  game.Screenshot("terrain-brush");
  EXPECT_GT(game.Frame().CountOf(0xC0C0FF), 100) << "the map of the levels of detail";
}

// A held layer key paints the whole part of each frame's share of the flow, and no fraction waits for the next frame.
// A second of 20 a second paints 16 at 16 frames a second (1.25 a frame), 20 at 10, and nothing at 60 (a third), where
// painting then comes from the mouse's motion.
TEST_F(TerrainEditing, EachFramePaintsTheWholePartOfItsShare) {
  // The key stays down through all three cases; the strokes of layer 0 in between don't end its
  // painting.
  Send(*terrain, {SLEV_KEYDOWN, kKeyLayer1});
  for (const auto& [framesPerSecond, color] : {std::pair{16, 0xFFEFEFu}, {10, 0xFFEBEBu}, {60, 0xFFFFFFu}}) {
    terrain->SetPropInt("editTexFlow", 255);
    Stroke(2);  // layer 0 over everything
    terrain->SetPropInt("editTexFlow", 20);
    for (int frame = 0; frame < framesPerSecond; ++frame) terrain->EditUpdate(1.0f / framesPerSecond);
    // Red over white lowers green and blue by the amount painted: 255 - 16 = 239 is 0xEF, and 255
    // - 20 = 235 is 0xEB.
    EXPECT_EQ(Centre(), color) << framesPerSecond;
  }
  // A stroke lays down the flow of 20 whole, with no time passing, so the result equals the case
  // of 10 frames a second.
  Stroke(3);
  EXPECT_EQ(Centre(), 0xFFEBEBu);
}

TEST_F(TerrainEditing, SavingAndLoadingKeepsHeightsAndPaint) {
  terrain->SetPropInt("editTexFlow", 255);
  Stroke(4);
  terrain->RunCommand("Gen Perlin");
  terrain->RunCommand("Offset Elvs");
  // A copy, since the terrain that owns the heights is destroyed before they are compared.
  const std::vector<float> heights = terrain->Core()->heights;
  const std::string file = gEngine.dataPath + "Plot.ini";
  ASSERT_TRUE(terrain->SaveProps(file));

  terrain->Destroy();
  terrain = &game.Create<ENTTERRAIN3>("Terrain");
  terrain->LoadFrom(file);
  terrain->Start();
  EXPECT_TRUE(terrain->Core()->heights == heights);
  EXPECT_EQ(Centre(), 0x00FF00u);

  // A save to a folder that doesn't exist reports failure and leaves the terrain marked as
  // modified.
  terrain->mapName = "Nowhere\\Plot";
  EXPECT_FALSE(terrain->SaveProps(file));
  EXPECT_TRUE(terrain->TestFlags(EF_MODIFIED));
}

TEST_F(TerrainEditing, AMissingMaskIsNeitherPaintedNorSaved) {
  // Only the first mask is missing, yet the stroke of layer 3 below changes nothing. The save
  // still succeeds and doesn't create the absent file.
  terrain->layerFiles.mask[0] = "Absent.dds";
  terrain->Start();
  const uint32_t before = Centre();
  terrain->SetPropInt("editTexFlow", 255);
  Stroke(5);
  EXPECT_EQ(Centre(), before);
  EXPECT_TRUE(terrain->SaveProps(gEngine.dataPath + "Plot.ini"));
  EXPECT_FALSE(SlFileExists(gEngine.dataPath + "Absent.dds"));
}

TEST_F(TerrainEditing, BadPostsTakeTheirNeighboursHeight) {
  terrain->SetPropFloat("editElvClear", 3);
  terrain->RunCommand("Clear Elvs");
  // One bad post on the border and two side by side: each of the pair has to take its height from
  // good neighbours, not from the other.
  terrain->Core()->Post(0, 2) = NAN;
  terrain->Core()->Post(5, 2) = 10001;
  terrain->Core()->Post(6, 2) = -INFINITY;
  terrain->RunCommand("Fix Bad Posts");
  EXPECT_THAT(terrain->Core()->heights, testing::Each(3));
}

TEST(SplatSurface, IsPaintedWhileALayerKeyIsHeldAndForgetsAtStart) {
  Harness game({.files = kWithoutSplatEffect, .draw = true, .width = 640, .height = 480});
  game.Find<ENTSCENEVIEW>("Scene").color = {1, 0, 1};
  D3dSetAmbient({1, 1, 1});
  auto& surface = game.Create<ENTSPLATTEST1>();
  surface.Start();
  TerrainTestCamera camera(game);
  camera.LookDownOn(30, 20);
  // Without layer files the surface draws nothing, so the backdrop shows.
  EXPECT_EQ(game.Frame().Rgb(320, 240), 0xFF00FFu);

  surface.layerFiles = WritePlotLayers();
  surface.Start();
  Send(surface, kMouseAtCentre);
  Send(surface, {SLEV_KEYDOWN, kKeyLayer1});
  surface.EditUpdate(3);
  game.Step();
  EXPECT_EQ(game.Frame().Rgb(320, 240), 0xFF0000u);
  // Starting again reads the masks from their files, which are still empty, so the red is gone.
  surface.RunCommand("Start");
  game.Step();
  EXPECT_EQ(game.Frame().Rgb(320, 240), 0xFFFFFFu);

  // A second at 60 frames a second: 100 a second paints 1 a frame, 30 nothing.
  for (const auto& [flow, color] : {std::pair{100.0f, 0xFFC3C3u}, {30.0f, 0xFFFFFFu}}) {
    surface.RunCommand("Start");
    surface.SetPropFloat("flow", flow);
    for (int frame = 0; frame < 60; ++frame) surface.EditUpdate(1.0f / 60);
    game.Step();
    // 100 / 60 is 1.67, of which 1 is painted in each of 60 frames: 255 - 60 = 195 is 0xC3. 30 /
    // 60 is a half, and its whole part is 0.
    EXPECT_EQ(game.Frame().Rgb(320, 240), color) << flow;
  }
}

TEST_F(TerrainEditing, TheShadowPlaneCameraMapsWhatARidgeHides) {
  // 20 high at x = 64, under a sun that stands 35 degrees up towards +x and +z.
  for (int row = 0; row <= 64; ++row) terrain->Core()->Post(64, row) = 20;
  TerInvalidatePatches(*terrain->Core());
  auto& baker = game.Create<ENTSHADOWPLANECAM>();
  for (const auto& [name, value] : {std::pair{"xMin", 10.0f}, {"xMax", 106}, {"zMin", 8}, {"zMax", 24}})
    baker.SetPropFloat(name, value);
  // Four steps of 24 along x and two of 8 along z make eight texels.
  baker.SetPropInt("xSteps", 4);
  baker.SetPropInt("zSteps", 2);
  baker.Start();
  auto& scene = game.Find<ENTSCENEVIEW>("Scene");
  scene.entCamera = &baker;
  scene.drawShadowPlane = scene.drawWorldMask = true;
  scene.worldMaskZ = 0.99999f;

  const std::filesystem::path before = std::filesystem::current_path();
  // The map's name has no folder, so it goes to the current directory, which the whole process
  // shares and which is put back below.
  std::filesystem::current_path(game.ProgramFolder());
  game.Step(12);
  // If no file was written, eight zeros stand in, so the check fails instead of reading before the
  // start of an empty buffer.
  const Bytes file = SlLoadFile("ShadowMap.dds").value_or(Bytes(8));
  std::filesystem::current_path(before);
  EXPECT_THAT(Bytes(file.end() - 8, file.end()), testing::ElementsAre(255, 255, 0, 255, 255, 255, 0, 255));
}

}  // namespace
