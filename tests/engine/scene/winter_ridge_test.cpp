// The winter ridge, with the stations of Ridge Trap and Long Light on its shelf, on the real device.

#include <cmath>

#include "engine/scene/effects/model_cloud.h"
#include "engine/world/terrain/terrain_base.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/harness/stills.h"

namespace {

using testing::IsEmpty;

constexpr float kShelf = 40;
constexpr float kEye = 1.7f;
constexpr const char* kTrapStations[] = {"Station1", "Station2", "Station3", "Station4", "Station5"};
constexpr const char* kRifleStations[] = {"Station1", "Station2", "Station3", "Station4"};

class WinterRidge : public SceneTest {
 protected:
  WinterRidge() : SceneTest({.draw = true, .width = 1280, .height = 720}) {
    game.Lua("dofile(Game.GetDataPath() .. 'Maps/WinterRidge/WinterRidge.lua')");
  }

  void LoadStage(const char* name) {
    game.Lua(std::string("Game.LoadEntitiesIni('Maps\\\\RidgeRange\\\\") + name + ".ini')");
  }

  float GroundAt(float x, float z) { return game.Find<ENTTERRAINBASE>("Terrain").HeightAt({x, 0, z}); }

  VECTOR3 EyeAt(const char* station) {
    const VECTOR3 place = game.Find(station).CopyPos();
    return {place.x, GroundAt(place.x, place.z) + kEye, place.z};
  }

  // As the player first looks from the station.
  void LookFrom(const char* station) {
    const ENTBASE& waypoint = game.Find(station);
    const float yaw = waypoint.GetPropAngle("yaw").value(), pitch = waypoint.GetPropAngle("pitch").value_or(0);
    const VECTOR3 eye = EyeAt(station);
    ViewFrom(game, eye, eye + VECTOR3{std::sin(yaw), -std::sin(pitch), std::cos(yaw)});
  }

  void Picture(const std::string& name) {
    game.Step(3);
    game.Screenshot(name);
  }
};

// Every station and the props that make the place stand on the level shelf, and the trap throws from its house.
TEST_F(WinterRidge, TheStandsAreOnTheLevelShelf) {
  LoadStage("RidgeTrap");
  for (const char* name : kTrapStations) EXPECT_NEAR(GroundAt(EyeAt(name).x, EyeAt(name).z), kShelf, 0.05f) << name;
  for (const char* name : {"RidgeHut", "RidgeStand1", "RidgeStand4", "TrapHouse", "RidgeSignTrap"})
    EXPECT_NEAR(game.Find(name).CopyPos().y, kShelf, 0.05f) << name;
  const VECTOR3 trap = game.Find("Trap").CopyPos();
  EXPECT_NEAR(Vec3Distance(trap, game.Find("TrapHouse").CopyPos()), 0.5f, 0.05f);
  LoadStage("LongLight");
  for (const char* name : kRifleStations) EXPECT_NEAR(GroundAt(EyeAt(name).x, EyeAt(name).z), kShelf, 0.05f) << name;
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// A bullet stays in the first solid thing that it meets, and the boards lie far below the shelf: from its station
// each board is in plain view over the snow, with no tree near the line, and more than 60 m away.
TEST_F(WinterRidge, EveryBoardOfLongLightIsInPlainView) {
  LoadStage("LongLight");
  std::vector<VECTOR3> trees;
  for (const ENTBASE* tree = game.Find("Trees").FirstChild(); tree; tree = tree->NextSibling())
    trees.push_back(tree->CopyPos());
  ASSERT_FALSE(trees.empty());
  for (int station = 1; station <= 4; ++station) {
    const VECTOR3 eye = EyeAt(kRifleStations[station - 1]);
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      const std::string board = "Board" + std::to_string(station) + letter;
      SCOPED_TRACE(board);
      const VECTOR3 place = game.Find(board).CopyPos();
      const VECTOR3 centre = {place.x, GroundAt(place.x, place.z) + 1, place.z};
      EXPECT_GT(Vec3Distance(eye, centre), 60);
      EXPECT_LT(centre.y, eye.y - 15) << "the floor lies far below";
      // From the muzzle, a little under the eye, over the front of the stand and its bench, which reach 1 m, and then
      // over the snow.
      const VECTOR3 muzzle = eye - kUp * 0.15f;
      const VECTOR3 stand = game.Find("RidgeStand" + std::to_string(station)).CopyPos();
      for (float along = 0; along < 0.98f; along += 0.002f) {
        const VECTOR3 point = Vec3Lerp(muzzle, centre, along);
        const float above = point.y - GroundAt(point.x, point.z);
        if (Vec3Length(Vec3Flat(point - stand)) < 1.9f) {
          ASSERT_GT(above, 1.05f) << "in the stand, at " << along;
        }
        ASSERT_GT(above, 0.3f) << "at " << along;
      }
      for (const VECTOR3 tree : trees) {
        const VECTOR3 flat = Vec3Flat(centre - eye), offset = Vec3Flat(tree - eye);
        const float along = std::clamp(Vec3Dot(offset, flat) / Vec3Dot(flat, flat), 0.0f, 1.0f);
        ASSERT_GT(Vec3Length(offset - flat * along), 3) << "a tree at " << tree.x << ", " << tree.z;
      }
    }
  }
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// What the shooter sees at each station of both stages, and the ridge from around it.
TEST_F(WinterRidge, PicturesFromTheStationsAndAround) {
  game.StepSeconds(3);
  LoadStage("RidgeTrap");
  for (const char* station : kTrapStations) {
    LookFrom(station);
    Picture(std::string("ridge-trap-") + station);
  }
  LoadStage("LongLight");
  for (int station = 1; station <= 4; ++station) {
    // As the stage raises them.
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      ENTBASE& board = game.Find("Board" + std::to_string(station) + letter);
      board.SetFlags(EF_DRAW);
      board.RunCommand("PopUp");
    }
    LookFrom(kRifleStations[station - 1]);
    game.StepSeconds(0.5f);
    Picture(std::string("ridge-rifle-") + kRifleStations[station - 1]);
  }
  // From the hut along the shelf, from the valley floor back up at the ridge against the sunset, from the far ridge
  // over the valley, and north along the crest.
  ViewFrom(game, {172, 43, 250}, {230, 40, 300});
  Picture("ridge-hut");
  ViewFrom(game, {330, 17, 280}, {200, 40, 255});
  Picture("ridge-from-floor");
  ViewFrom(game, {430, 70, 250}, {230, 38, 260});
  Picture("ridge-from-far-side");
  ViewFrom(game, {200, 43, 180}, {215, 40, 400});
  Picture("ridge-north");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// Snow blows across the shelf, downwind and downwards, and never runs out.
TEST_F(WinterRidge, SnowBlowsFromTheWest) {
  auto& snow = game.Find<ENTMODELCLOUD>("Snow");
  ViewFrom(game, {214, 41.7f, 300}, {260, 40, 300});
  game.Step();
  const std::vector<ENTMODELCLOUD::Instance> before(snow.Instances().begin(), snow.Instances().end());
  game.StepSeconds(1);
  int east = 0, down = 0;
  for (size_t i = 0; i < before.size(); ++i) {
    const VECTOR3 moved = snow.Instances()[i].position - before[i].position;
    east += moved.x > 0.5f;
    down += moved.y < 0;
  }
  EXPECT_GT(east, static_cast<int>(before.size()) * 9 / 10);
  EXPECT_GT(down, static_cast<int>(before.size()) * 8 / 10);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
