/*
 * Loads the real valley map and checks where its trees stand and how much of the picture the
 * plants fill. Both tests create the Harness before LoadValley, which needs the engine's data
 * path.
 */
#include "engine/entity/script/lua_script.h"
#include "engine/world/vegetation/tree.h"
#include "tests/engine/world/vegetation/vegetation_fixture.h"

using namespace testing;

namespace {

void LoadValley() { LbRunScriptFile(gEngine.dataPath + "Maps\\SplashWorld\\SplashWorld.lua"); }

TEST(ValleyVegetation, LeavesTheLakeAndTheMeadowClearOfTrees) {
  Harness game;
  LoadValley();
  std::vector<VECTOR3> trees;
  for (const ENTTREE1& tree : EntInstances<ENTTREE1>()) trees.push_back(tree.pos);
  // Checked before the foliage is added, so that an absence of tree entities cannot go unnoticed.
  ASSERT_THAT(trees, Not(IsEmpty()));
  for (const FOLIAGEPLANT& plant : game.Find<ENTFOLIAGE2>("Forest").Plants()) trees.push_back(plant.Position());
  for (const VECTOR3 place : trees) {
    // The lake's surface is at 10.
    EXPECT_GT(place.y, 10);
    EXPECT_FALSE(BoxContainsPoint({{285, 0, 180}, {345, 100, 340}}, place));
  }
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST(ValleyVegetation, FillsTheViewFromEyeHeight) {
  Harness game({.draw = true});
  LoadValley();
  TerrainTestCamera camera(game);
  const std::tuple<const char*, VECTOR3, VECTOR3> views[] = {{"flora-meadow", {315, 13.7f, 200}, {325, 16, 300}},
                                                             {"flora-edge", {349, 13.9f, 272}, {380, 19, 280}},
                                                             {"flora-lake", {237, 13, 248}, {280, 16, 268}}};
  for (const auto& [name, eye, target] : views) {
    camera.Look(eye, target);
    game.Screenshot(name);
    const Picture planted = game.Frame();
    const auto toggle = [] {
      // The flag sits on the class, so one flip hides every instance; a second flip restores it.
      for (ENTCLASSDESC* plants : {&ENTFOLIAGE2::classDesc, &ENTTREE1::classDesc}) plants->flags ^= ECF_DRAW;
    };
    toggle();
    // This draws the bare frame, which has to happen between the two toggles.
    camera.Look(eye, target);
    toggle();
    const Picture bare = game.Frame();
    size_t covered = 0;
    for (size_t i = 0; i < bare.pixels.size(); ++i) covered += RgbDistance(bare.pixels[i], planted.pixels[i]) > 12;
    EXPECT_GT(covered, bare.pixels.size() / 25) << name;
  }
}

}  // namespace
