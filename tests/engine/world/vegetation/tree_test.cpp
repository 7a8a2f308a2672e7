/*
 * Checks a tree's levels of detail, its sway, its drawing state and its hit tests. The fixture
 * starts one tree at the origin with three models, from near to far. Tests change its properties
 * and, where models are concerned, call Start again to load them. Drawing is judged by the
 * recorded draws of a frame, and the Mdl3Ex globals must be back at their neutral values
 * afterwards, because other models read them too.
 */
#include "engine/world/vegetation/tree.h"

#include "engine/entity/hit_test.h"
#include "engine/render/model/mdl3ex.h"
#include "tests/engine/world/vegetation/vegetation_fixture.h"

using namespace testing;

namespace {

class Tree : public VegetationTest {
 protected:
  Tree() {
    tree.SetPropString("modelFile", "Models\\Plants\\SpruceSummer0.md3");
    tree.SetPropString("modelFile1", "Models\\Plants\\SpruceSummer1.md3");
    tree.SetPropString("modelFile2", "Models\\Plants\\SpruceSummer2.md3");
    tree.Start();
  }

  int TrianglesAt(float distance) {
    int triangles = 0;
    for (const Draw& draw : DrawsFrom({0, 0, -distance}, {0, 5, 0})) triangles += draw.triangles;
    return triangles;
  }

  ENTTREE1& tree = game.Create<ENTTREE1>("Spruce");
};

TEST_F(Tree, ChangesDetailWithDistance) {
  const int full = TrianglesAt(10);
  EXPECT_EQ(TrianglesAt(30), full);
  EXPECT_THAT(TrianglesAt(45), AllOf(Lt(full), Gt(4)));
  // The far model has just 4 triangles.
  EXPECT_EQ(TrianglesAt(61), 4);

  gEngine.debug.treesKeepNearModel = true;
  EXPECT_EQ(TrianglesAt(61), full);
  gEngine.debug.treesKeepNearModel = false;

  // The cases build on each other, as nothing is restored between them. Without the far model the
  // tree vanishes at 61 m; with the middle one missing as well, the near model serves there.
  for (const auto& [missing, triangles] : {std::pair{"modelFile2", 0}, {"modelFile1", full}}) {
    tree.SetPropString(missing, "");
    tree.Start();
    EXPECT_EQ(TrianglesAt(61), triangles) << missing;
  }
}

TEST_F(Tree, ReadsItsTexturesFromOneMipLevelAndLeavesOtherModelsAlone) {
  const auto [levels, leftOver] = MipLevelsFrom({0, 2, -20}, {0, 5, 0});
  EXPECT_THAT(levels, AllOf(Not(IsEmpty()), Each(true)));
  EXPECT_FALSE(leftOver);
  EXPECT_FALSE(Mdl3ExNearestLevel);
}

TEST_F(Tree, ReadsTheCloudShadowAtTheVerticesAndTheCausticsAtEachPixel) {
  const auto [clouds, caustics, leftOver] = ShadowsFrom({0, 2, -20}, {0, 5, 0});
  EXPECT_THAT(clouds, AllOf(Not(IsEmpty()), Each(Shadow::kAtTheVertices)));
  EXPECT_THAT(caustics, AllOf(Not(IsEmpty()), Each(Shadow::kAtEachPixel)));
  EXPECT_FALSE(leftOver);
  EXPECT_FALSE(Mdl3ExCloudAtVertices);
}

TEST_F(Tree, SwaysOnlyInThePicture) {
  tree.SetPropFloat("XShearMag", 0.1f);
  tree.SetPropFloat("XShearRate", 2);
  tree.SetPropInt("alphaRef", 77);
  ENTTREE1::gShearMagFact = 0.5f;
  std::vector<float> leans;
  for (int frame = 0; frame < 158; ++frame) {  // pi seconds
    const Draw draw = DrawsFrom({0, 2, -20}, {0, 5, 0}).at(0);
    leans.push_back(draw.world.Up().x);
    ASSERT_EQ(draw.alphaReference, 77);
  }
  // The peak is 0.1 * 0.5 = 0.05. At rate 2 a swing lasts pi seconds, so the run covers a whole
  // one and ends where it began.
  EXPECT_NEAR(*std::min_element(leans.begin(), leans.end()), -0.05f, 1e-3);
  EXPECT_NEAR(*std::max_element(leans.begin(), leans.end()), 0.05f, 1e-3);
  EXPECT_NEAR(leans.front(), leans.back(), 1e-3);
  // The sway is applied for drawing alone and leaves the entity's own matrix unsheared.
  EXPECT_EQ(tree.GetModelMatrix(), Mat4Identity());
  EXPECT_EQ(Mdl3ExAlphaRef, -1);
}

TEST_F(Tree, StopsShotsWithItsTrunkButNotWithItsBoughs) {
  std::array<ENTHITREC, 2> room;
  const auto hits = EntHitTestSegment(gEngine.world, {0, 1, -10}, {0, 1, 10}, room);
  ASSERT_THAT(hits, SizeIs(1));
  // The trunk's near side is at z = -0.25, 9.75 from the start; the query from the other side
  // meets it at +0.25.
  EXPECT_NEAR(hits[0].distance, 9.75f, 0.1f);
  EXPECT_FALSE(tree.RayHitTest({1, 5, -10}, kAxisZ));

  ENTCOLLISIONQUERY query{.from = {0, 1, 10}, .to = {0, 1, -10}};
  EXPECT_EQ(tree.CollisionQuery(query), 1);
  EXPECT_EQ(query.result, &tree);
  EXPECT_TRUE(Near(query.hitPoint, {0, 1, 0.25f}, 0.1f));
}

TEST_F(Tree, IsAUnitBoxWithoutItsModel) {
  tree.SetPropString("modelFile", "Felled.md3");
  tree.SetPos({0, 0, 5});
  tree.Start();
  EXPECT_THAT(game.Problems(), Contains(HasSubstr("Felled.md3")));
  EXPECT_EQ(TrianglesAt(10), 0);
  // The ray gives 5, the distance to the tree's position; 0.6 to the side is beyond the box's half
  // width.
  EXPECT_EQ(tree.RayHitTest({}, kAxisZ), 5);
  EXPECT_FALSE(tree.RayHitTest({0.6f, 0, 0}, kAxisZ));
}

}  // namespace
