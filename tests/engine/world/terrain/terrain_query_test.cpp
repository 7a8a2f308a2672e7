/*
 * Checks what the terrain answers about its ground: heights, normals, water, ray and segment
 * casts, loading of elevations and the pool of vertex buffers. Most tests shape a bare core of 64
 * x 32 cells and query it through free functions; the last ones go through terrain entities. Posts
 * hold heights in cells, so with the fixture's scale of 2 a post of 1 is 2 units high.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/render/image/tga.h"
#include "engine/world/terrain/terrain2.h"
#include "engine/world/terrain/terrain_core.h"
#include "tests/engine/world/terrain/terrain_fixture.h"

namespace {

class TerrainQuery : public testing::Test {
 protected:
  // 64 x 32 cells of 2 units.
  TerrainQuery() { TerSetScale(*core, 2); }

  // The bounds are inclusive, as 64 x 32 cells have 65 x 33 posts. Writing a post doesn't tell the
  // patches, so they are invalidated once at the end.
  void Shape(const std::function<float(int col, int row)>& height) {
    for (int row = 0; row <= 32; ++row)
      for (int col = 0; col <= 64; ++col) core->Post(col, row) = height(col, row);
    TerInvalidatePatches(*core);
  }
  // The 2 multiplies what is read: a 3 in the file becomes a post of 6.
  void Load() { TerLoadElevation(*core, gEngine.dataPath + "Plot", 2); }

  Harness game;
  std::unique_ptr<TERRAINCORE> core = TerCreate(64, 32);
  VECTOR3 hit;
};

TEST_F(TerrainQuery, HeightsFollowTheChequerboardOfDiagonals) {
  // At (0.75, 0.25) the height is 1 + 4 * (0.75 - 0.25) = 3. Were the cell split along its other
  // diagonal, it would be 4.
  Shape([](int col, int row) { return col == 1 && row == 0 ? 5 : 1; });
  // In cells, times the scale. The raised post is off the diagonals of both cells that it is a corner of.
  const VECTOR3 points[] = {{0, 1, 0},         {0.25f, 1, 0.75f}, {0.75f, 3, 0.25f}, {1.25f, 3, 0.25f},
                            {1.75f, 1, 0.75f}, {63.99f, 1, 5},    {64, 0, 5},        {5, 0, 32},
                            {-0.1f, 0, 5},     {1e30f, 0, 5},     {NAN, 0, 5}};
  // The far border is already outside: x = 63.99 has ground, x = 64 gives 0, as do negative, huge
  // and NaN places.
  for (const VECTOR3 p : points) EXPECT_FLOAT_EQ(TerHeightAt(*core, 2 * p.x, 2 * p.z), 2 * p.y) << p.x << " " << p.z;

  VECTOR3 normal;
  TerNormalAt(*core, -1, -1, normal);
  EXPECT_EQ(normal, VECTOR3{});
  // World (1.5, 0.5) is (0.75, 0.25) in cells, where the ground rises by 4 along x and falls by 4
  // along z; the length is the root of 16 + 1 + 16.
  TerNormalAt(*core, 1.5f, 0.5f, normal);
  EXPECT_LT(Vec3Distance(normal, VECTOR3{-4, 1, 4} / std::sqrt(33.0f)), 1e-5f);
}

TEST_F(TerrainQuery, GroundBelowZeroIsWater) {
  Shape([](int, int) { return -1; });
  TERRAINQUERY query;
  TerQueryHeight(*core, 3, 4, query);
  // The query gives the bed, -1 * 2, while the surface height stops at the water's level, 0.
  EXPECT_EQ(query.height, -2);
  EXPECT_EQ(query.surface, TERRAINQUERY::kWater);
  EXPECT_EQ(TerSurfaceHeightAt(*core, 3, 4), 0);
}

TEST_F(TerrainQuery, CastsHitOnlyFromAboveAndWithin) {
  Shape([](int, int) { return 1.3f; });
  const struct {
    VECTOR3 origin, direction;
    int result;
  } casts[] = {
      {{9, 50, 9}, kDown, kCastHit},
      {{9, 50, 9}, kUp, kCastMiss},
      {{9, 50, 9}, kAxisX, kCastMiss},
      {{9, 50, 9}, {1, -0.01f, 0}, kCastMiss},
      {{-1, 9, 9}, {1, -0.1f, 0}, kCastHit},
      {{-2, 9, 9}, {1, -0.1f, 0}, kCastOutsideColumns},
      {{9, 9, -2}, {0, -0.3f, 1}, kCastOutsideRows},
      {{9, NAN, 9}, {NAN, -1, NAN}, kCastMiss},
  };
  // The ground is level at 1.3 * 2 = 2.6. An origin half a cell outside, at -1, still counts as
  // within; a whole cell outside, at -2, is refused although the ray heads inwards.
  for (const auto& cast : casts) EXPECT_EQ(TerCastRay(*core, cast.origin, cast.direction, hit), cast.result);

  // It meets the ground at x = 21, in the cell from 20 to 22.
  EXPECT_EQ(TerCastSegment(*core, {1, 22.6f, 9}, {19.5f, 4.1f, 9}, hit), kCastMiss);
  // The segment ends at x = 20.5, still 0.5 above the ground, and yet hits: its last cell is
  // tested whole, not just up to the segment's end. The one ending at 19.5 never enters that cell.
  EXPECT_EQ(TerCastSegment(*core, {1, 22.6f, 9}, {20.5f, 3.1f, 9}, hit), kCastHit);
  EXPECT_NEAR(hit.x, 21, 1e-3);
}

TEST_F(TerrainQuery, RaysInEveryDirectionFindTheFirstGround) {
  std::mt19937 dice(1);
  std::uniform_real_distribution<float> unit(0, 1);
  // Heights lie between 2 and 6 units, below every origin at 8. The flattest ray sinks 0.3 a unit
  // and needs at most 6 / 0.3 = 20 units to land, which keeps it inside the field of 128 x 64.
  Shape([&](int, int) { return 1 + 2 * unit(dice); });
  for (int i = 0; i < 2000; ++i) {
    const VECTOR3 origin = {60 + unit(dice), 8, 30 + unit(dice)};
    const VECTOR3 direction = {std::cos(i * 0.1f), -0.3f - unit(dice), std::sin(i * 0.1f)};
    ASSERT_EQ(TerCastRay(*core, origin, direction, hit), kCastHit) << i;
    ASSERT_NEAR(hit.y, TerHeightAt(*core, hit.x, hit.z), 2e-3) << i;
    // Walks from the origin towards the hit to show that no earlier ground was passed; it stops
    // short of the end, where ray and ground meet.
    for (float t = 0; t < 0.99f; t += 0.02f) {
      const VECTOR3 before = Vec3Lerp(origin, hit, t);
      ASSERT_GT(before.y, TerHeightAt(*core, before.x, before.z)) << i;
    }
  }
}

TEST_F(TerrainQuery, ElevationComesFromTheFileThenTheImageThenIsFlat) {
  ByteWriter file;
  // The first 65 values are the row of the highest z, so the 3 ends up in row 32 and the 1 in row
  // 31.
  for (int i = 0; i < 65 * 33; ++i) file.F32(i < 65 ? 3 : 1);
  file.U16(0);
  game.WriteFile("Plot Elevation.elv", AsText(file.Written()));
  Load();
  EXPECT_EQ(core->Post(64, 32), 6);
  EXPECT_EQ(core->Post(64, 31), 2);
  EXPECT_EQ(core->maxHeight, 6);

  // The two extra bytes at the end did no harm above. Without its first four the file is 2 bytes
  // short of 65 * 33 floats and is passed over for the image.
  game.WriteFile("Plot Elevation.elv", AsText(file.Written()).substr(4));
  for (const auto& [format, bottomRow] : {std::pair{IMGFMT_L8, 510}, {IMGFMT_R8G8B8, 510}, {IMGFMT_A8R8G8B8, 0}}) {
    // Looked at before each load, so it speaks for the earlier ones: falling back to the image is
    // logged but is no problem.
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
    const IMGBUF image = ImgCreate(65, 33, format);
    std::fill(image.Row(32).begin(), image.Row(32).end(), 255);
    ImgSaveTga(image, gEngine.dataPath + "Plot elevation.tga");
    Load();
    // The image is upside down to the posts too: its last row becomes row 0, at 255 * 2 = 510. The
    // format with alpha isn't taken, and the ground is flat.
    EXPECT_EQ(core->Post(64, 0), bottomRow);
    EXPECT_EQ(core->Post(64, 32), 0);
  }
  EXPECT_THAT(game.Log(), testing::HasSubstr("Plot Elevation.elv is missing or not 65 x 33 posts"));
}

TEST_F(TerrainQuery, AFullPoolGivesAFreedSlotToAnySize) {
  // These use up the pool, so the next request gets -1 until a slot is released.
  for (int i = 0; i < 600; ++i) TerAcquireVertexBuffer(core->vertexPool, 25);
  EXPECT_EQ(TerAcquireVertexBuffer(core->vertexPool, 81), -1);
  TerReleaseVertexBuffer(core->vertexPool, 7);
  EXPECT_EQ(TerAcquireVertexBuffer(core->vertexPool, 81), 7);
  // The slot was made for 25 and is enlarged for its new user.
  EXPECT_EQ(core->vertexPool[7].buffer.Capacity(), 81);
}

TEST_F(TerrainQuery, ANewTerrainAnswersNothingUntilItStarts) {
  auto& terrain = game.Create<ENTTERRAIN2>("Terrain");
  // Before Start the queries answer with 0 and a miss, and drawing is allowed.
  EXPECT_EQ(terrain.HeightAt({5, 0, 5}), 0);
  EXPECT_EQ(terrain.CastRay({5, 9, 5}, kDown, hit), kCastMiss);
  terrain.Draw();

  terrain.Start();
  EXPECT_EQ(ENTTERRAINBASE::Cached(), &terrain);
  ENTPICKQUERY pick = {.origin = {5, 9, 5}, .direction = kDown};
  EXPECT_TRUE(terrain.Pick(pick));
  EXPECT_EQ(pick.distance, 9);
  ENTCOLLISIONQUERY query = {.from = {5, 9, 5}, .to = {6, -1, 5}};
  // A query of the default kind isn't for the terrain and gets -1, though its segment crosses the
  // ground.
  EXPECT_EQ(terrain.QueryHit(query), -1);
  query.kind = CollisionKind::kTerrainSegment;
  EXPECT_EQ(terrain.QueryHit(query), 0);
  EXPECT_EQ(query.result, &terrain);

  terrain.Destroy();
  // Destroying the terrain also clears the cached pointer, which would otherwise dangle.
  EXPECT_EQ(ENTTERRAINBASE::Cached(), nullptr);
}

TEST_F(TerrainQuery, TheValleyHasALevelMeadowBesideItsLake) {
  const ENTTERRAIN3& valley = LoadValleyGround(game);
  // A grid of 21 x 11 places, each within 0.01 of 12.
  for (float z = 180; z <= 340; z += 8)
    for (float x = 285; x <= 345; x += 6) EXPECT_NEAR(valley.HeightAt({x, 0, z}), 12, 0.01) << x << " " << z;
  EXPECT_LT(valley.HeightAt({205, 0, 270}), 6);
  EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
