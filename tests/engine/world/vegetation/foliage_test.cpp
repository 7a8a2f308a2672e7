/*
 * Checks how foliage plants are stored, sorted into tiles, drawn, saved and edited. The first
 * tests work on single plants without a world. The Foliage ones start an entity through
 * MakeFoliage, which writes the plants to a file for it to load, and then look at its tiles or at
 * the draws of a frame. The FoliageTools ones send editor events to such an entity and read the
 * result from Plants(). That list is ordered by tile, so an index depends on where a plant stands,
 * not on when it was added.
 */
#include "engine/platform/files/file.h"
#include "engine/platform/input/input_event.h"
#include "tests/engine/world/vegetation/vegetation_fixture.h"

using namespace testing;

namespace {

TEST(PlantFile, KeepsAPlantInSixteenBytes) {
  FOLIAGEPLANT plant{.type = 5, .x = 1, .z = -2};
  plant.SetYaw(kHalfPi);
  plant.SetPitch(-0.1f);
  plant.SetHeight(10.51f);
  plant.SetSize(1.5f);
  // A yaw of half pi is 64 of the 256 steps in a turn; a pitch of -0.1 is -4 steps, stored as 252.
  // Heights count in 1/32, so 10.51 becomes 336 (0x0150) and reads back as 10.5. Sizes count in
  // 1/256: 1.5 is 0x0180.
  Bytes file = EncodePlants({&plant, 1});
  EXPECT_THAT(file, ElementsAre(5, 64, 252, 0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0xC0, 0x50, 0x01, 0x80, 0x01));

  // The 17 added bytes make one more whole record and a single byte over, which the decoder drops.
  file.resize(33);
  const std::vector<FOLIAGEPLANT> read = DecodePlants(file);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_TRUE(Near(read[0].Position(), {1, 10.5f, -2}));
  EXPECT_EQ(read[0].Size(), 1.5f);
}

TEST(PlantFile, ClampsHeightsAndSizesAndKeepsEveryAngle) {
  FOLIAGEPLANT plant;
  // The lowest step is 1, not 0, and NaN ends there too. 3000 is too much even for the coarser
  // scale, as 3000 * 32 exceeds 65,535.
  for (const auto& [value, steps] : {std::pair{3000.0f, 0xFFFF}, {-5.0f, 1}, {0.0f, 1}, {NAN, 1}}) {
    plant.SetHeight(value);
    plant.SetSize(value);
    EXPECT_EQ(plant.y, steps) << value;
    EXPECT_EQ(plant.scale, steps) << value;
  }
  for (int step = 0; step < 256; ++step) {
    plant.yaw = static_cast<uint8_t>(step);
    plant.SetYaw(plant.Yaw());
    EXPECT_EQ(plant.yaw, step);
  }
}

TEST(PlantMatrix, ShearsAlongThePlantsHeadingUnlessAllSwayInStep) {
  const FOLIAGEPLANT plant{.yaw = 64, .x = 10, .z = 20, .y = 32, .scale = 512};
  // Unsheared, the tip of this plant of size 2 at height 1 is at (10, 3, 20). A shear of 0.5 moves
  // it by 0.5 * 2 = 1: along x when all sway in step, otherwise along the heading, which a quarter
  // turn points to -z.
  EXPECT_TRUE(Near(Vec3TransformPoint(kUp, ENTFOLIAGE2::PlantMatrix(plant, true, 0.5f)), {11, 3, 20}));
  EXPECT_TRUE(Near(Vec3TransformPoint(kUp, ENTFOLIAGE2::PlantMatrix(plant, false, 0.5f)), {10, 3, 19}));
}

std::vector<float> PlacesAlongX(const ENTFOLIAGE2& foliage) {
  std::vector<float> places;
  for (const FOLIAGEPLANT& plant : foliage.Plants()) places.push_back(plant.x);
  return places;
}

using Foliage = VegetationTest;

TEST_F(Foliage, SortsPlantsIntoTilesAndBakesThoseOnABorderTwice) {
  const auto& foliage = MakeFoliage(
      {PlantAt(25, 5), PlantAt(15, 15), PlantAt(10, 5), PlantAt(4, 4, 200), PlantAt(3, 3, 2), PlantAt(2, NAN)});
  // Plants of one tile keep their order in the file. Those beyond the grid or at NaN belong to no
  // tile's slice and go to the end.
  EXPECT_THAT(PlacesAlongX(foliage), ElementsAre(10, 4, 3, 15, 25, 2));
  std::vector<std::pair<size_t, int>> sliceAndBaked;
  for (const FOLIAGETILE& tile : foliage.Tiles())
    sliceAndBaked.emplace_back(tile.plantCount,
                               tile.Meshes().empty() ? 0 : tile.Meshes()[0].vertexCount / kReedVertices);
  // The plant at x = 10 is counted in tile 0 but baked into tiles 0 and 1. Types 200 and 2 were
  // given no model, so tile 0 holds three plants and bakes one.
  EXPECT_THAT(sliceAndBaked, ElementsAre(Pair(3, 1), Pair(0, 1), Pair(0, 0), Pair(1, 1)));
}

TEST_F(Foliage, DrawsThirtyThousandPlantsInAFewBatches) {
  std::vector<FOLIAGEPLANT> plants(30000, PlantAt(5, 5));
  auto& foliage = MakeFoliage(plants);
  // 8,192 of them fill a mesh.
  std::vector<int> batches;
  for (const Draw& draw : DrawsFrom({5, 2, -20}, {5, 0, 5})) batches.push_back(draw.triangles / kReedTriangles);
  // 8,192 plants of 8 vertices make 65,536 vertices; 30,000 - 3 * 8,192 leaves 5,424 for the last
  // mesh.
  EXPECT_THAT(batches, ElementsAre(8192, 8192, 8192, 5424));

  EXPECT_THAT(DrawsFrom({5, 2, -20}, {5, 0, -50}), IsEmpty());
  foliage.maxDist = 20;
  EXPECT_THAT(DrawsFrom({5, 2, -20}, {5, 0, 5}), IsEmpty());
}

TEST_F(Foliage, ReadsTheCloudShadowAtTheVerticesAndTheCausticsAtEachPixel) {
  MakeFoliage({PlantAt(5, 5)});
  const auto [clouds, caustics, leftOver] = ShadowsFrom({5, 2, -20}, {5, 0, 5});
  EXPECT_THAT(clouds, ElementsAre(Shadow::kAtTheVertices));
  EXPECT_THAT(caustics, ElementsAre(Shadow::kAtEachPixel));
  EXPECT_FALSE(leftOver);
}

TEST_F(Foliage, ReadsItsTextureFromOneMipLevel) {
  MakeFoliage({PlantAt(5, 5)});
  EXPECT_THAT(MipLevelsFrom({5, 2, -20}, {5, 0, 5}), Pair(ElementsAre(true), false));
}

TEST_F(Foliage, SwaysNearTilesPlantByPlantWhenTheSettingIsOn) {
  auto& foliage = MakeFoliage({PlantAt(4, 5), PlantAt(5, 5), PlantAt(6, 5, 77), PlantAt(4, 15), PlantAt(5, 15)});
  foliage.minDist = 40;
  ENTFOLIAGE2::gDistFactor = 0.5f;
  EXPECT_THAT(DrawsFrom({5, 1, -10}, {5, 1, 5}), SizeIs(2));

  ENTFOLIAGE2::gSway = true;
  const std::vector<Draw> draws = DrawsFrom({5, 1, -10}, {5, 1, 5});
  // The near limit is 40 * 0.5 = 20 m. The tile within it draws its two plants singly, type 77
  // having no model, and the far tile remains one baked draw.
  ASSERT_THAT(draws, SizeIs(3));
  EXPECT_NEAR(draws[0].world.Up().x, std::sin(4.04f), 0.02f);
  // Baked vertices are already in world space, so a tile is drawn with the identity.
  EXPECT_EQ(draws[2].world, Mat4Identity());

  foliage.drawIndividual = true;
  foliage.maxDist = 15;
  // The camera now faces away, yet two plants are drawn: drawing individually does not depend on
  // the view direction. The other row is 25 m off, past maxDist.
  EXPECT_THAT(DrawsFrom({5, 1, -10}, {5, 1, -20}), SizeIs(2));
}

TEST_F(Foliage, SnapsTheTypesThatAskForItAndCanTakeTheGroundsNormals) {
  const ENTTERRAIN3& ground = LoadValleyGround(game);
  auto& foliage = MakeFoliage({PlantAt(15, 15), PlantAt(300, 260, 0), PlantAt(300, 260, 1)});
  foliage.types[1].autoSnap = false;
  foliage.useTerrainNormals = true;
  foliage.Start();
  // Both plants stand outside the tiles and are still loaded; type 0 is snapped to the ground at
  // 12, while type 1 keeps its stored height.
  EXPECT_EQ(foliage.Plants()[1].Height(), 12);
  EXPECT_EQ(foliage.Plants()[2].Height(), 0);
  MeshVertex vertex;
  std::memcpy(&vertex, foliage.Tiles()[3].Meshes()[0].vertexBuffer->Bytes().data(), sizeof vertex);
  EXPECT_EQ(vertex.normal, ground.NormalAtXZ(15, 15));
}

TEST_F(Foliage, SavesItsPlantsAndReportsWhatItCannotReadOrWrite) {
  auto& foliage = MakeFoliage({PlantAt(1, 1, 200)});
  foliage.AddPlant(1, 2, 2, false);
  const std::string ini = gEngine.dataPath + "Saved.ini";
  EXPECT_TRUE(foliage.SaveProps(ini));
  // Two records of 16 bytes: the plant of type 200 is saved although it has no model.
  EXPECT_EQ(SlLoadFile(gEngine.dataPath + "Plants.dat")->size(), 32u);
  EXPECT_THAT(game.Problems(), IsEmpty());

  foliage.dataFile = "Nowhere\\Plants.dat";
  EXPECT_FALSE(foliage.SaveProps(ini));
  // A failed save must leave the flag set, or the unsaved plants would pass for saved.
  EXPECT_TRUE(foliage.TestFlags(EF_MODIFIED));
  foliage.tileDim = 0;
  foliage.Start();
  EXPECT_THAT(foliage.Plants(), IsEmpty());
  EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("could not write"), HasSubstr("could not find")));
}

class FoliageTools : public VegetationTest {
 protected:
  enum Key { kOne = 2, kTwo = 3, kBackspace = 14, kE = 18, kY = 21, kLeftBracket = 26, kH = 35, kX = 45 };

  // Gives the type that the event is left with.
  int Send(int type, int value = 0, int extra = 0) {
    SLINPUTEVENT event{type, value, extra};
    foliage.EditInput(event);
    return event.type;
  }

  // Without a terrain the cursor stays where it is put.
  void PointAt(float x, float z) {
    ENTFOLIAGE2::gEditCursor = {x, 0, z};
    // The cursor has to be set first, because this event selects the plant nearest to hand there.
    Send(SLEV_EDITORMOUSE);
  }

  ENTFOLIAGE2& foliage = MakeFoliage({PlantAt(4, 5), PlantAt(4.5f, 5), PlantAt(5, 5), PlantAt(15, 15)});
};

TEST_F(FoliageTools, PlaceALoadedTypeOrGiveItToThePlantUnderTheCursor) {
  PointAt(18, 18);
  // The digit is the type's index: type 2 has no model, so this places nothing, and the next key
  // places type 1.
  Send(SLEV_KEYDOWN, kTwo);
  Send(SLEV_KEYDOWN, kOne);
  PointAt(4.4f, 5);
  Send(SLEV_KEYDOWN, kOne);
  EXPECT_THAT(PlacesAlongX(foliage), ElementsAre(4, 4.5f, 5, 15, 18));
  EXPECT_EQ(foliage.Plants()[1].type, 1);
  EXPECT_EQ(foliage.Plants()[4].type, 1);
}

TEST_F(FoliageTools, DragAPlantAcrossTilesAndReshapeIt) {
  PointAt(3.9f, 5);
  Send(SLEV_MOUSE0DOWN);
  for (const float x : {16.0f, 17.0f}) {
    PointAt(x, 5);
    Send(SLEV_MOUSEMOVE);
    foliage.EditUpdate(0);
  }
  Send(SLEV_MOUSE0UP);
  // The plant moves from the slice of tile 0 to that of tile 1, so its index changes during the
  // drag and the selection has to follow it. It ends at the cursor itself, without the 0.1 by
  // which it was grabbed off centre.
  EXPECT_THAT(PlacesAlongX(foliage), ElementsAre(4.5f, 5, 17, 15));

  for (const Key key : {kX, kY, kH}) EXPECT_EQ(Send(SLEV_KEYDOWN, key), 1);
  Send(SLEV_MOUSEMOVE, 2, 0);
  EXPECT_EQ(foliage.Plants()[2].yaw, 0);
  Send(SLEV_MOUSEMOVE, 100, 50);
  // One move with three keys held changes three values: yaw to 40 steps, height to 33/32 and size
  // to 128/256, half of what it was.
  EXPECT_THAT(foliage.Plants()[2], FieldsAre(0, 40, 0, 0, 17, 5, 33, 128));
  EXPECT_EQ(Send(SLEV_KEYUP, kX), SLEV_KEYUP);
}

TEST_F(FoliageTools, DeleteOnePlantOrAllInTheBrush) {
  PointAt(15, 15);
  foliage.Start();
  Send(SLEV_KEYDOWN, kBackspace);
  EXPECT_THAT(foliage.Plants(), SizeIs(4)) << "starting again forgets the selection";
  PointAt(15, 15);
  Send(SLEV_KEYDOWN, kBackspace);
  EXPECT_THAT(foliage.Plants(), SizeIs(3));

  foliage.ClearFlags(EF_MODIFIED);
  game.Press("LCtrl");
  game.Step();
  PointAt(4.5f, 5);
  Send(SLEV_KEYDOWN, kBackspace);
  // With the key held, the brush takes the plants at 4, 4.5 and 5 together.
  EXPECT_THAT(foliage.Plants(), IsEmpty());
  EXPECT_TRUE(foliage.TestFlags(EF_MODIFIED));

  ENTFOLIAGE2::gEditRadius = 0.5f;
  Send(SLEV_KEYDOWN, kLeftBracket);
  EXPECT_EQ(ENTFOLIAGE2::gEditRadius, 0);
}

TEST_F(FoliageTools, SprayTheSelectedTypesAtTheirRate) {
  const auto sprayFor = [&](int frames) {
    const size_t before = foliage.Plants().size();
    for (int frame = 0; frame < frames; ++frame) foliage.EditUpdate(0);
    return foliage.Plants().size() - before;
  };
  game.Step(2);
  foliage.types[0].selected = false;
  PointAt(18, 18);
  Send(SLEV_KEYDOWN, kE);
  EXPECT_EQ(sprayFor(5), 5u) << "one a frame at most";
  // These frames let the initial burst run out, so that the next count shows the steady rate.
  sprayFor(20);
  EXPECT_NEAR(sprayFor(100), 20, 1);
  // New plants at (18, 18) fall into the last tile, behind the four from the file.
  for (const FOLIAGEPLANT& plant : foliage.Plants().subspan(4))
    EXPECT_TRUE(plant.type == 1 && std::abs(plant.x - 18) <= 1 && std::abs(plant.z - 18) <= 1);

  foliage.types[1].selected = false;
  EXPECT_EQ(sprayFor(20), 0u);
  foliage.types[1].selected = true;
  Send(SLEV_KEYUP, kE);
  EXPECT_EQ(sprayFor(20), 0u);
}

TEST_F(FoliageTools, BuildFromABitmapWhoseBottomLeftIsTheOrigin) {
  WriteMap("Reeds.tga", {"...#", "....", "#..."});
  foliage.types[1].tgaFile = "Reeds.tga";
  foliage.tgaScale = 2;
  foliage.RunCommand("BuildFromTga");
  // With 2 m to a pixel, the bottom left mark gives (0, 0), and the top right one, column 3 and
  // row 2 from the bottom, gives (6, 4).
  ASSERT_THAT(PlacesAlongX(foliage), ElementsAre(4, 4.5f, 5, 0, 6, 15));
  EXPECT_EQ(foliage.Plants()[4].z, 4);
}

TEST_F(FoliageTools, FollowTheMouseOverTheTerrain) {
  LoadValleyGround(game);
  foliage.Start();
  camera.Look({310, 22, 250}, {310, 12, 260});
  Send(SLEV_EDITORMOUSE, 640, 360);
  EXPECT_TRUE(Near(ENTFOLIAGE2::gEditCursor, {310, 12, 260}, 0.01f));
  // This position is outside the picture, so the cursor keeps its last place on the ground.
  Send(SLEV_EDITORMOUSE, 5000, 100);
  EXPECT_TRUE(Near(ENTFOLIAGE2::gEditCursor, {310, 12, 260}, 0.01f));
}

}  // namespace
