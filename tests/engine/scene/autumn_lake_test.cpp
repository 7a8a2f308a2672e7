// The autumn lake, with Woodland Trail's pegs and deer on its terrace, on the real device.

#include "engine/world/terrain/terrain_base.h"
#include "tests/engine/scene/scene_fixture.h"
#include "tests/harness/stills.h"

namespace {

using testing::IsEmpty;

constexpr float kTerrace = 11;
constexpr float kLake = 10;

class AutumnLake : public SceneTest {
 protected:
  AutumnLake() : SceneTest({.draw = true, .width = 1280, .height = 720}) {
    game.Lua(
        "dofile(Game.GetDataPath() .. 'Maps/AutumnLake/AutumnLake.lua') "
        "Game.LoadEntitiesIni('Maps\\\\Woodland\\\\WoodlandTrail.ini')");
  }

  float GroundAt(float x, float z) { return game.Find<ENTTERRAINBASE>("Terrain").HeightAt({x, 0, z}); }
};

// The stage's distances were worked out on level ground: every peg and deer stands on the terrace, clear of the water.
TEST_F(AutumnLake, TheTrailStandsOnTheLevelTerrace) {
  for (const char* name : {"Station1", "Station2", "Station3", "Station4", "Deer1A", "Deer1C", "Deer2A", "Deer2C",
                           "Deer3A", "Deer3B", "Deer4A", "Deer4B", "Deer4C"}) {
    SCOPED_TRACE(name);
    const VECTOR3 place = game.Find(name).CopyPos();
    EXPECT_NEAR(GroundAt(place.x, place.z), kTerrace, 0.05f);
    // Nor is the lake right behind a deer: the ground 6 m further east is still dry.
    EXPECT_GT(GroundAt(place.x + 6, place.z), kLake + 0.5f);
  }
  EXPECT_LT(GroundAt(300, 262), kLake - 5);
  EXPECT_NEAR(game.Find("LakeHut").CopyPos().y, kTerrace, 0.05f);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// Marsh Flight's stands are on the terrace's edge, and the reeds where its birds get up lie under a hand of water.
TEST_F(AutumnLake, TheMarshStandsLookOverTheReedyFlat) {
  game.Lua("Game.LoadEntitiesIni('Maps\\\\Marsh\\\\MarshFlight.ini')");
  for (const char* name : {"Shore1", "Shore2", "Shore3"}) {
    const VECTOR3 place = game.Find(name).CopyPos();
    EXPECT_NEAR(GroundAt(place.x, place.z), kTerrace, 0.05f) << name;
  }
  for (const char* name : {"Reeds1", "Reeds2", "Reeds3", "Reeds4", "GeeseReeds", "Golden"}) {
    const VECTOR3 place = game.Find(name).CopyPos();
    EXPECT_LT(GroundAt(place.x, place.z), kLake) << name;
    EXPECT_GT(GroundAt(place.x, place.z), kLake - 0.6f) << name;
  }
  game.StepSeconds(1);
  const VECTOR3 stand = game.Find("Shore2").CopyPos();
  const VECTOR3 eye = {stand.x, GroundAt(stand.x, stand.z) + 1.7f, stand.z};
  ViewFrom(game, eye, eye + VECTOR3{1, 0.05f, 0});
  game.Step(3);
  game.Screenshot("autumn-marsh");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// What the archer sees at each peg, and the lake from the hut and the far shore.
TEST_F(AutumnLake, PicturesFromThePegs) {
  game.StepSeconds(3);
  for (const char* station : {"Station1", "Station2", "Station3", "Station4"}) {
    const ENTBASE& peg = game.Find(station);
    VECTOR3 eye = peg.CopyPos();
    eye.y = GroundAt(eye.x, eye.z) + 1.7f;
    const float yaw = peg.GetPropAngle("yaw").value();
    ViewFrom(game, eye, eye + VECTOR3{std::sin(yaw), -0.04f, std::cos(yaw)});
    game.Step(3);
    game.Screenshot(std::string("autumn-") + station);
  }
  ViewFrom(game, {168, 15, 232}, {260, 13, 262});
  game.Step(3);
  game.Screenshot("autumn-hut");
  ViewFrom(game, {368, 14, 300}, {200, 13, 262});
  game.Step(3);
  game.Screenshot("autumn-far-shore");
  // The crows wheel within their box over the far shore.
  int crows = 0;
  for (const ENTBASE* bird = game.Find("Crows").FirstChild(); bird; bird = bird->NextSibling(), ++crows) {
    const VECTOR3 place = bird->CopyPos();
    EXPECT_GT(place.x, 300);
    EXPECT_GT(place.y, 20);
  }
  EXPECT_EQ(crows, 9);
  const VECTOR3 flock = game.Find("Crows").FirstChild()->CopyPos();
  ViewFrom(game, {300, 20, 262}, flock);
  game.Step(3);
  game.Screenshot("autumn-crows");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
