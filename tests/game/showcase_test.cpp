// The showcase world: one of each of the rarer classes on the valley's meadow, seen from each of its cameras.

#include <gmock/gmock.h>

#include "engine/entity/script/lua_script.h"
#include "engine/scene/effects/ballistic_shower.h"
#include "engine/scene/effects/ballistic_spray.h"
#include "engine/scene/props/animated_object.h"
#include "engine/scene/props/articulated_model.h"
#include "engine/scene/props/deferred_object.h"
#include "engine/world/terrain/terrain_base.h"
#include "game/player/cameras/camera_follower.h"
#include "game/player/cameras/main_camera.h"
#include "game/wildlife/ambient/bird_flock.h"
#include "tests/harness/stills.h"

namespace {

using testing::IsEmpty;

// How many pixels of two pictures of one size differ clearly.
int CountChanged(const Picture& a, const Picture& b, int left = 0, int top = 0, int right = 1280, int bottom = 720) {
  // The rectangle leaves out its right and bottom edges and is clamped to the size of a, so b must
  // be at least as large.
  int changed = 0;
  for (int y = top; y < std::min(bottom, a.height); ++y)
    for (int x = left; x < std::min(right, a.width); ++x) changed += RgbDistance(a.Rgb(x, y), b.Rgb(x, y)) > 24;
  return changed;
}

class Showcase : public testing::Test {
 protected:
  // The harness is a member, so it is up before this body runs. The two libraries are opened
  // before the script that builds the world, and the wait lets the deferred bale finish, so each
  // test starts with it in place.
  Showcase() {
    LbOpenAnimatedObject();
    LbOpenBallisticShower();
    LbRunScriptFile(gEngine.dataPath + "Maps\\Showcase\\Showcase.lua");
    game.WaitUntil([&] { return !game.Find<STATICOBJECTDEFER>("LateBale").IsWaiting(); });
  }

  // The view keeps the camera's address, so the camera must live as long as it is shown.
  void Show(ENTBASE& camera) { game.Find<ENTSCENEVIEW>("Scene").entCamera = &camera; }

  // Drawing is on because the tests compare pixels.
  Harness game{{.draw = true}};
};

TEST_F(Showcase, EveryShowpieceMovesOnTheMeadow) {
  ViewFrom(game, {314, 13.7f, 258}, {314, 14.6f, 270});
  // The time passes inside Unseen, and a Step outside it follows before the picture is taken.
  game.Unseen([&] { game.StepSeconds(1.5f); });
  game.Step();
  // Held by value, so that a frame drawn later can be compared with it.
  const Picture first = game.Frame();
  game.Screenshot("showcase-meadow");
  EXPECT_EQ(game.Find<ANIMATEDOBJECT>("Flag").GetState(), AO_ST_ACTIVE) << "the script raised it";

  game.Unseen([&] { game.StepSeconds(2); });
  game.Step();
  game.Screenshot("showcase-meadow-later");
  // The sails, the flag, the leaves, the snow, the moth and the crows have all moved.
  EXPECT_GT(CountChanged(first, game.Frame()), 2000);
  // About 3.5 seconds in, the raising that was active at 1.5 has ended.
  EXPECT_EQ(game.Find<ANIMATEDOBJECT>("Flag").GetState(), AO_ST_POSTACTIVE_IDLE);
  EXPECT_EQ(game.Find<BIRDFLOCK>("Crows").CountSubtree(), 15);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Showcase, ShapesWaterAndSplintersBehindTheFirstView) {
  ViewFrom(game, {313, 17, 259}, {313, 12.5, 244});
  auto& splinters = game.Create<BALLISTICSPRAY>("Splinters");
  splinters.modelFile = "Models\\Effects\\DebrisTree1.MD3";
  splinters.pos = {313, 12.5, 249};
  splinters.agl = false;
  splinters.numBallistics = 30;
  splinters.radius = 1;
  splinters.yaw = 2;
  splinters.pitch = 1.5f;
  // The spray's own life is a tenth of a second while its pieces live 2 to 3 seconds, so it has to
  // outlast its lifeSpan until they are gone.
  splinters.lifeSpan = 0.1f;
  splinters.gravity = {0, -2, 0};
  splinters.lifeSpanMin = 2;
  splinters.lifeSpanMax = 3;
  splinters.scaleMin = 6;
  splinters.scaleMax = 8;
  splinters.speedMin = 1;
  splinters.speedMax = 2;
  splinters.Start();
  game.Step(5);
  game.Screenshot("showcase-shapes");
  // 30 splinters and the spray itself.
  EXPECT_EQ(splinters.CountSubtree(), 31);
  const Picture before = game.Frame();
  game.StepSeconds(0.5f);
  // The rectangles here and below cover 280 by 100 and 80 by 180 pixels, so that movement
  // elsewhere in the picture cannot make up the counts.
  EXPECT_GT(CountChanged(before, game.Frame(), 100, 500, 380, 600), 2000) << "the pond ripples and drifts";
  EXPECT_GT(CountChanged(before, game.Frame(), 800, 150, 880, 330), 100) << "the fall runs down";
  // With the 0.5 seconds above this makes more than 4, past the longest splinter life of 3.
  game.Unseen([&] { game.StepSeconds(3.5f); });
  EXPECT_EQ(EntFind<BALLISTICSPRAY>(gEngine.root, "Splinters"), nullptr) << "it goes once its splinters have";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Showcase, EachCameraGivesAViewOfItsOwn) {
  game.Unseen([&] { game.StepSeconds(1); });
  std::vector<Picture> views;
  for (const char* name : {"ShowFixed", "ShowOrbit", "ShowMap", "ShowAttach", "ShowLookAt", "ShowChase"}) {
    Show(game.Find(name));
    game.Step(2);
    game.Screenshot(std::string("showcase-camera-") + name);
    // Each view is compared with those before it and stored afterwards, never with itself: six
    // cameras make 15 pairs. 50000 is about 5 percent of the 921600 pixels.
    for (const Picture& other : views) EXPECT_GT(CountChanged(other, game.Frame()), 50000) << name;
    views.push_back(game.Frame());
  }
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Showcase, ABaleAndAMothRideWithTheCameraOverItsMarkedWay) {
  const auto& camera = game.Find<ENTKVT1CAMERA>("MainCamera");
  Show(game.Find("MainCamera"));
  game.Unseen([&] { game.StepSeconds(6); });
  game.Step();
  game.Screenshot("showcase-ride");
  // From above and behind, with the way ahead in view.
  const VECTOR3 way = Vec3Normalize(Vec3Flat(camera.GetTravelDirection().value()));
  // The way is level and of length 1, so the view stands 14 behind the camera and 12 above it, and
  // looks at a point 10 ahead, whatever the slope of the ride.
  ViewFrom(game, camera.pos - way * 14 + VECTOR3{0, 12, 0}, camera.pos + way * 10);
  game.Step();
  game.Screenshot("showcase-ride-from-above");

  const auto& moth = game.Find<ENTARTICUCAMERAFOLLOWER>("RideMoth");
  const auto& bale = game.Find<ENTCAMERAFOLLOWER>("RideBale");
  // The distance does not depend on how the camera is turned, so the length of the follower's
  // offset is enough: about 1.45 for the moth and 6.32 for the bale.
  EXPECT_NEAR(Vec3Distance(moth.worldMatrix.Position(), camera.pos), Vec3Length({-0.35f, -0.15f, 1.4f}), 0.01f);
  EXPECT_NEAR(Vec3Distance(bale.worldMatrix.Position(), camera.pos), Vec3Length({0, -2, 6}), 0.01f);
  // Distance alone would allow any side. An offset of 6 ahead and 2 down gives a dot product of 6
  // / 6.32, about 0.95, on a level way, so 0.9 leaves some room.
  const VECTOR3 ahead = Vec3Normalize(bale.worldMatrix.Position() - camera.pos);
  EXPECT_GT(Vec3Dot(ahead, Vec3Normalize(camera.GetTravelDirection().value())), 0.9f) << "it rides ahead, on the way";
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// The garden of the tile terrain, seen from its own fixed camera in front of its south edge.
TEST(TileGarden, ShowsThreeTilesTheBaseTextureAndEveryShape) {
  Harness game({.draw = true});
  EntDestroyTree(gEngine.cursor);
  // C++ turns four backslashes into two and Lua turns those into one. The file has to be loaded
  // before GardenView can be found.
  game.Lua("Game.LoadEntitiesIni('Maps\\\\Showcase\\\\TileGarden.ini')");
  game.Find<ENTSCENEVIEW>("Scene").entCamera = &game.Find("GardenView");
  game.Step(2);
  game.Screenshot("showcase-tile-garden");
  const Picture far = game.Frame();
  // The lawn, the beds, the gravel and the bare ground beside each other, and none of them drawn twice.
  const std::array<uint32_t, 4> corners = {far.Rgb(300, 600), far.Rgb(900, 600), far.Rgb(450, 220), far.Rgb(820, 220)};
  // j starts after i, so the four samples give six pairs, each compared once.
  for (size_t i = 0; i < corners.size(); ++i)
    for (size_t j = i + 1; j < corners.size(); ++j) EXPECT_GT(RgbDistance(corners[i], corners[j]), 20) << i << j;
  ViewFrom(game, {128, 45, 80}, {128, 18, 128});
  game.Step();
  game.Screenshot("showcase-tile-garden-shapes");

  const auto* const terrain = ENTTERRAINBASE::Cached();
  // The calls below go through the pointer, so the test stops here if there is no terrain.
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->GetName(), "Terrain");
  EXPECT_GT(terrain->HeightAt({128, 0, 128}), 10) << "the mound";
  EXPECT_LT(terrain->HeightAt({2, 0, 2}), 2);
  // Each stands on the ground, lifted by its "aglOffset".
  for (const auto& [shape, lift] : {std::pair("GardenBox", 3.75f), {"GardenCone", 0.0f}, {"GardenTorus", 1.5f}}) {
    const VECTOR3 place = game.Find(shape).CopyPos();
    // The ground is taken at the shape's own place, so the difference is the lift itself, whatever
    // the relief there: 3.75 for the box, 0 for the cone and 1.5 for the torus.
    EXPECT_NEAR(place.y - terrain->HeightAt(place), lift, 1e-3f) << shape;
  }
  EXPECT_THAT(game.Problems(), IsEmpty());
}

}  // namespace
