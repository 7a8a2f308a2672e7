/*
 * Grows grass from spot files or maps and checks the meshes, their vertices and how they are
 * drawn. A test sets up the patch's kinds, then calls GrowFrom, which writes the spots to a file
 * and starts the patch, or starts it directly on its maps. The patch puts its GRASSMESH entities
 * under the node named "Last", where QuadsByMesh counts them, so the kinds must be set before
 * growing.
 */
#include "engine/platform/files/file.h"
#include "engine/render/kernel/view.h"
#include "engine/world/vegetation/grass_mesh.h"
#include "engine/world/vegetation/grass_patch.h"
#include "tests/engine/world/vegetation/vegetation_fixture.h"

using namespace testing;

namespace {

// Blocks of 8 m on a grid of 32 m. The texture is twice as wide as high.
class Grass : public VegetationTest {
 protected:
  Grass() {
    last.SetName("Last");
    patch.textureFile = "Models\\Plants\\TuftsSummer.dds";
    patch.scale = 2;
    patch.blockSize = 4;
    patch.visDist = 80;
    patch.worldSizeMeters = 32;
    patch.kinds[0].type = GrassKind::kStar;
  }

  void GrowFrom(const std::vector<GrassSpot>& spots) {
    game.WriteFile("Spots.fol", AsText(EncodeGrassSpots(spots)));
    patch.posFile = "Spots.fol";
    patch.Start();
  }

  std::vector<int> QuadsByMesh() const {
    std::vector<int> quads;
    for (const GRASSMESH& grass : last.Children<GRASSMESH>()) quads.push_back(grass.mesh->triangleCount / 2);
    return quads;
  }

  GRASSMESH& FirstMesh() const { return game.Find<GRASSMESH>("GrassMesh"); }

  GrassVertex VertexAt(int index) const {
    GrassVertex vertex;
    // A quad has four vertices: 0 and 1 along the bottom, 2 above 1 and 3 above 0.
    std::memcpy(&vertex, &FirstMesh().mesh->vertexBuffer->Bytes()[index * sizeof vertex], sizeof vertex);
    return vertex;
  }

  // The meshes become children of this node, not of the patch; without it none are made.
  ENTBASE& last = *EntCreate("EntNull", gEngine.world);
  GRASSPATCH& patch = game.Create<GRASSPATCH>("Lawn");
};

TEST_F(Grass, SpreadsAStarsBladesOverHalfATurn) {
  patch.kinds[0] = {
      .uRight = 0.5f, .minHeight = 2, .maxHeight = 2, .density = 3, .type = GrassKind::kStar, .yOffset = 0.25f};
  GrowFrom({{.x = 4, .z = 4}});
  ASSERT_THAT(QuadsByMesh(), ElementsAre(3));
  const auto blade = [&](int i) { return VertexAt(4 * i + 1).position - VertexAt(4 * i).position; };
  EXPECT_NEAR(Vec3Length(blade(0)), 2, 1e-4);
  // Three blades over half a turn stand 60 degrees apart, so two edges of length 2 have the
  // product 2 * 2 * 0.5 = 2.
  EXPECT_NEAR(Vec3Dot(blade(0), blade(1)), 2, 1e-4);
  // The middle of a quad 2 high would be at 1; the yOffset of 0.25 sinks it by 0.5.
  EXPECT_TRUE(Near((VertexAt(0).position + VertexAt(2).position) / 2, {4, 0.5f, 4}));
  EXPECT_THAT(VertexAt(2), FieldsAre(_, 0.5f, 0));
}

TEST_F(Grass, KeepsTheTexturesProportionsAlongAStrip) {
  patch.kinds[0] = {.vTop = 0.5f, .minHeight = 2, .maxHeight = 2, .density = 1};
  GrowFrom({{.x = 4, .z = 4}});
  // At a height of 2, the texture's full width covers 4 m of the strip.
  EXPECT_NEAR(VertexAt(1).u, Vec3Distance(VertexAt(0).position, VertexAt(1).position) / 4, 1e-5);
  EXPECT_EQ(VertexAt(3).position, VertexAt(0).position + kUp * 2);
}

TEST_F(Grass, SkipsBadSpotsAndSplitsADenseBlock) {
  patch.kinds[1].type = 7;
  std::vector<GrassSpot> spots(9000, {.x = 9, .z = 1});
  spots.insert(spots.end(), {{.x = 1, .z = 1}, {.kind = 12}, {.kind = 1, .z = 20}, {.x = 32}, {.x = -8}, {.z = NAN}});
  GrowFrom(spots);
  // The lone spot at (1, 1) comes first although it is late in the file, since meshes follow the
  // blocks. The dense block's 9,000 * 2 quads split into 16,384, which is 65,536 vertices, and
  // 1,616. The other spots have a bad kind or type, or lie off the grid, where x = 32 is already
  // outside.
  EXPECT_THAT(QuadsByMesh(), ElementsAre(2, 16384, 1616));
}

TEST_F(Grass, CompilesItsMapsOrGrowsStraightFromThem) {
  WriteMap("Map.tga", {"#...", "....", "....", "...."});
  WriteMap("!Off.tga", {"#"});
  patch.kinds[0].grassMapFile = patch.kinds[8].grassMapFile = "Map.tga";
  patch.kinds[1].grassMapFile = "!Off.tga";
  patch.Start();
  // Straight from the maps, just kind 0 grows here; the file name with '!' and kind 8 add no
  // quads. Compile below writes a spot for each of the three.
  ASSERT_THAT(QuadsByMesh(), ElementsAre(2));
  EXPECT_TRUE(Near(FirstMesh().pos, {1, 0.5f, 7}, 1.5f));

  patch.RunCommand("Compile");
  const auto inMarkedPixel = [](int kind) { return FieldsAre(kind, _, FloatNear(1, 1), FloatNear(7, 1), 1); };
  EXPECT_THAT(DecodeGrassSpots(*SlLoadFile(gEngine.dataPath + "Lawn.fol")),
              ElementsAre(inMarkedPixel(0), Field(&GrassSpot::kind, 1), inMarkedPixel(8)));

  patch.posFile = "Lawn.fol";
  patch.Recalc();
  // Recalc keeps the spots already loaded; it takes Reload to read the new file, whose 3 spots
  // give 2 quads each.
  EXPECT_THAT(QuadsByMesh(), ElementsAre(2));
  patch.RunCommand("Reload");
  EXPECT_THAT(QuadsByMesh(), ElementsAre(6));
  EXPECT_THAT(game.Problems(), IsEmpty());

  patch.SetName("Nowhere\\Lawn");
  patch.Compile();
  EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("could not write")));
}

TEST_F(Grass, GrowsNowhereWithoutAPlaceInTheTree) {
  last.Destroy();
  GrowFrom({{.x = 4, .z = 4}});
  EXPECT_EQ(EntFirstInstance<GRASSMESH>(), nullptr);
}

TEST_F(Grass, FadesWithDistanceAndOutlivesItsPatch) {
  GrowFrom({{.x = 4, .z = 4}});
  // The meshes must hold all they need for drawing, as they stay when the patch is gone.
  patch.Destroy();
  const VECTOR3 centre = FirstMesh().pos;
  const auto drawsAt = [&](float distance) { return DrawsFrom(centre - kAxisZ * distance, centre); };
  const auto hasAlpha = [](int alpha, int reference) {
    return ElementsAre(AllOf(Field(&Draw::alphaReference, reference),
                             Field(&Draw::factor, ResultOf([](uint32_t color) { return color >> 24; }, alpha))));
  };
  EXPECT_THAT(drawsAt(67.9f), hasAlpha(255, 250));
  // The fade runs from 68 to 80 m: 6.01 / 12 of 255 is 127. The alpha reference falls in step,
  // from 250 to 125, so that fading blades are not cut away.
  EXPECT_THAT(drawsAt(73.99f), hasAlpha(127, 125));
  EXPECT_THAT(drawsAt(80.1f), IsEmpty());
  D3dSetViewDistScale(0.2f);
  // The scale shortens the range to 80 * 0.2 = 16 m.
  EXPECT_THAT(drawsAt(15), SizeIs(1));
  EXPECT_THAT(drawsAt(17), IsEmpty());
}

TEST_F(Grass, ReadsTheCloudShadowAtTheVerticesAndTheCausticsAtEachPixel) {
  GrowFrom({{.x = 4, .z = 4}});
  GRASSMESH::gUseCloudMaterial = true;
  const VECTOR3 centre = FirstMesh().pos;
  const auto [clouds, caustics, leftOver] = ShadowsFrom(centre - kAxisZ * 10, centre);
  EXPECT_THAT(clouds, ElementsAre(Shadow::kAtTheVertices));
  EXPECT_THAT(caustics, ElementsAre(Shadow::kAtEachPixel));
  EXPECT_FALSE(leftOver);
}

TEST_F(Grass, ReadsItsTextureFromOneMipLevel) {
  GrowFrom({{.x = 4, .z = 4}});
  const VECTOR3 centre = FirstMesh().pos;
  EXPECT_THAT(MipLevelsFrom(centre - kAxisZ * 10, centre), Pair(ElementsAre(true), false));
}

}  // namespace
