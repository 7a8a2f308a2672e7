// The scene classes at work in the valley, on the real device.

#include "engine/entity/hit_test.h"
#include "engine/host/text.h"
#include "engine/scene/cameras/camera_waypoint.h"
#include "engine/scene/cameras/observer.h"
#include "engine/scene/effects/ballistic_object.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/world/view/scene_view.h"
#include "game/player/cameras/main_camera.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

using testing::IsEmpty;

// Height of the ground under the bales, the debris and the waypoints used below.
constexpr float kMeadow = 12;

class ValleyScene : public SceneTest {
 protected:
  // The members scene and observer are initialised before this body runs, so the Scene entity has
  // to exist before the map script is loaded and has to survive it. The script must have set a
  // camera of its own, which the observer then replaces.
  ValleyScene() : SceneTest({.draw = true, .width = 854, .height = 480}) {
    game.Lua("dofile(Game.GetDataPath() .. 'Maps/SplashWorld/SplashWorld.lua')");
    gEngine.cursor->Destroy();
    EXPECT_TRUE(scene.entCamera);
    observer.Start();
    scene.entCamera = &observer;
  }

  // Pitch is positive downwards, hence the minus sign before y. The two points must differ, or
  // there is no direction to normalize. The steps bring the new view into the next picture and
  // also move the world on in time.
  void Look(VECTOR3 from, VECTOR3 at) {
    observer.pos = from;
    observer.yaw = Vec3Heading(at - from);
    observer.pitch = std::asin(-Vec3Normalize(at - from).y);
    game.Step(2);
  }

  // Without drawing.
  static void Simulate(float seconds) {
    // Fifty updates of 0.02 make one second, so Simulate(8) runs 400 of them.
    for (int step = 0; step < seconds * 50; ++step) EntUpdateTree(gEngine.world, 0.02f);
  }

  ENTSCENEVIEW& scene = game.Find<ENTSCENEVIEW>("Scene");
  ENTOBSERVER2& observer = game.Create<ENTOBSERVER2>();
};

TEST_F(ValleyScene, PropsStandOnTheGroundSmokeRisesAndWindowsLightUp) {
  auto& hut = game.Find<STATICOBJECT>("ValleyHut");
  // Takes a point in the hut's own space into the world, so the views stay right wherever the map
  // puts the hut or turns it. Its front is on the -Z side.
  const auto onHut = [&](VECTOR3 point) { return Vec3TransformPoint(point, hut.modelMatrix); };
  EXPECT_NEAR(game.Find("ValleyBale1").CopyPos().y, kMeadow, 0.01f);
  Simulate(8);
  // Reading the front particle requires that the spray still has at least one alive after these 8
  // seconds.
  EXPECT_GT(game.Find<PARTICLESPRAY>("ValleySmoke").Particles().front().position.y, hut.pos.y + 8);
  Look({267, 13.5f, 236}, {274, 13, 238});
  game.Screenshot("scene-sign");
  Look({281, 13.5f, 298}, {279, 12.5f, 283});
  game.Screenshot("scene-bales");
  Look(onHut({7, 2, -12}), onHut({0, 2.5f, 0}));
  game.Screenshot("scene-hut");

  // The middle of the picture is a pane of the front window.
  const auto paneRed = [&](float time) {
    // Sets the clock before looking, since the lights change when the hut is drawn. Pixel (427,
    // 240) is the middle of the 854 by 480 picture, and the shift leaves its red part.
    game.Find("TimeOfDay").SetPropFloat("time", time);
    Look(onHut({4, 1.9f, -12}), onHut({1.35f, 1.5f, -2.8f}));
    return game.Pixel(427, 240) >> 16;
  };
  // The lights come on after 19/24, about 0.792, so 0.78 is just before that and 0.8 just after.
  EXPECT_LT(paneRed(0.78f), 110u);
  EXPECT_GT(paneRed(0.8f), 200u);
  game.Screenshot("scene-hut-dusk");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

// Its front wall is of logs of radius 0.15 whose middles lie 2.6 before its middle, and its back wall as far behind.
TEST_F(ValleyScene, TheHutStopsARayAtItsFrontWall) {
  auto& hut = game.Find<STATICOBJECT>("ValleyHut");
  const auto onHut = [&](VECTOR3 point) { return Vec3TransformPoint(point, hut.modelMatrix); };
  const VECTOR3 from = onHut({0.5f, 1.47f, -12}), toward = Vec3Normalize(onHut({0.5f, 1.47f, 0}) - from);
  std::array<ENTHITREC, 4> room;
  const std::span<ENTHITREC> hits = EntHitTestRay(gEngine.world, from, toward, room);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits.front().entity.Get(), &hut);
  // The logs' middles are 2.6 before the hut's middle and their radius is 0.15, so the face is at
  // 2.75. From 12 away that leaves 9.25. A ray that got through to the back wall would travel more
  // than 14.
  EXPECT_NEAR(hits.front().distance, 12 - 2.75f, 0.1f);

  // Puts a single star of fixed size at the hit, so that the screenshot shows where the ray ended.
  // Its life of 100 far outlasts the picture.
  auto& mark = game.Create<PARTICLESPRAY>("?", &game.Find("Last"));
  mark.textureFile = "ParticleStar";
  mark.agl = false;
  mark.pos = from + toward * hits.front().distance;
  mark.lifeSpan = 0;
  mark.lifeSpanMin = mark.lifeSpanMax = 100;
  mark.sizeInitial = mark.sizeFinal = 0.15f;
  mark.colorVar = {};
  mark.Start();
  mark.EmitAt(mark.pos);
  Look(onHut({-3, 2.5f, -8}), mark.pos);
  game.Screenshot("scene-hut-ray");
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(ValleyScene, DebrisComesToRestAndEffectsLeaveNothingBehind) {
  // Counted before anything is created, as the number the world has to return to in the end.
  const int entities = gEngine.world->CountSubtree();
  VECTOR3 place{314.6f, kMeadow + 1, 260};
  std::vector<EntRef<ENTBALLISTICOBJECT>> pieces;
  for (const char* name : {"DebrisTree1", "Feather", "Fur"}) {
    auto& piece = game.Create<ENTBALLISTICOBJECT>();
    piece.modelFile = Format("Models\\Effects\\%s.md3", name);
    piece.type = ENTBALLISTICOBJECT::kRigidBody;
    // The place moves on before it is assigned, so the three pieces stand at x = 314.8, 315 and
    // 315.2, centred before the camera.
    piece.pos = place += kAxisX * 0.2f;
    piece.accel = {0, -9.8f, 0};
    piece.restitution = 0.4f;
    piece.lifetime = 6;
    piece.Start();
    pieces.push_back(&piece);
  }
  // The second row starts further left because it holds six sprays, from x = 314.5 to 315.5, and
  // hangs 0.2 above the debris.
  place = {314.3f, kMeadow + 1.2f, 260};
  for (const char* texture : {"Models\\Effects\\SmokeTrail2", "Models\\Effects\\Spark1", "Models\\Effects\\GrassBlade1",
                              "Models\\Effects\\ParticleBloodDrop1", "Models\\Effects\\WaterDroplet", "ParticleStar"}) {
    auto& spray = game.Create<PARTICLESPRAY>("?", &game.Find("Last"));
    spray.textureFile = texture;
    spray.agl = spray.destBlend = false;
    spray.pos = place += kAxisX * 0.2f;
    spray.lifeSpanMin = spray.lifeSpanMax = 2;
    spray.sizeInitial = spray.sizeFinal = 0.08f;
    spray.colorVar = {};
    spray.Start();
    spray.EmitAt(spray.pos);
  }
  Look({315, kMeadow + 1.1f, 259}, {315, kMeadow + 1.1f, 260});
  game.Screenshot("scene-effects");

  // After 5 seconds the sprays' life of 2 is over, but the pieces, with a lifetime of 6, still
  // exist and can be read through their references.
  Simulate(5);
  for (const ENTBALLISTICOBJECT* piece : pieces) {
    // Rest is meant loosely: within 0.06 of the ground and slower than 0.6, as a piece may still
    // be rocking.
    EXPECT_NEAR(piece->pos.y, kMeadow, 0.06f);
    EXPECT_LT(Vec3Length(piece->linearVel), 0.6f);
  }
  Look({315, kMeadow + 1.1f, 259}, {315, kMeadow, 260});
  game.Screenshot("scene-debris-at-rest");
  // This brings the total to at least 7 seconds, past the lifetime of 6, so the pieces must have
  // removed themselves too.
  Simulate(2);
  EXPECT_EQ(gEngine.world->CountSubtree(), entities);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(ValleyScene, TheObserverTurnsWithTheMouseAndFliesWithTheKeys) {
  // Looking straight along +Z at equal height starts yaw and pitch at 0, which the angles below
  // count on.
  Look({315, 30, 200}, {315, 30, 300});
  game.Screenshot("scene-observer-before");
  GameSetKeyboardEntity(&observer);
  game.MoveMouseBy(100, 0);
  game.Step();
  // Without the right button held, moving the mouse does not turn the observer.
  EXPECT_EQ(observer.yaw, 0);
  game.Press("MouseRight");
  game.Step();
  game.MoveMouseBy(-100, 1000);
  game.Step();
  // A hundred pixels turn it by 0.3, or 0.003 each. The 1000 pixels down would give 3, but pitch
  // stops just short of a quarter turn, so the view cannot tip over.
  EXPECT_FLOAT_EQ(observer.yaw, -0.3f);
  EXPECT_FLOAT_EQ(observer.pitch, 1.57077f);

  // After its smooth time a spring has covered 59 % of the way.
  observer.pitch = 0;
  game.Press("W");
  game.Step();
  for (int step = 0; step < 60; ++step) observer.Update(0);
  // A yaw of -0.3 gives the direction (sin, cos) = (-0.2955, 0.9553), and 0.594 of the top speed
  // of 180 is about 107. Pitch was set to 0 first, or W would fly it into the ground.
  EXPECT_TRUE(Near(observer.GetVelocity(), VECTOR3{-0.2955f, 0, 0.9553f} * (0.594f * 180), 2));
  EXPECT_GT(observer.pos.z, 250);
  // W is still held, so S cancels it and the velocity settles at zero instead of reversing.
  game.Press("S");
  game.Step();
  for (int step = 0; step < 60; ++step) observer.Update(0);
  EXPECT_TRUE(Near(observer.GetVelocity(), {}, 0.1f));
  game.Step();
  game.Screenshot("scene-observer-after");
}

TEST_F(ValleyScene, PathRibbonsCycle) {
  LoadWorld(
      "[Entities]\nA WaypointGeneric\nB WaypointGeneric\nC WaypointGeneric\nMarked WptPath\nPlain WptPath\n"
      "[A]\nname=A\npos.x=305\npos.z=260\n[B]\nname=B\npos.x=315\npos.z=260\n[C]\nname=C\npos.x=325\npos.z=260\n"
      "[Marked]\nwpt0=A\nwpt1=B\nsnapToTerrain=1\nalwaysDrawDev=1\n[Plain]\nwpt0=B\nwpt1=C\nsnapToTerrain=1\n");
  // The world file gives C no height. A path with snapToTerrain moves its waypoints themselves to
  // 1 above the ground.
  EXPECT_NEAR(game.Find("C").CopyPos().y, kMeadow + 1, 0.01f);
  Look({315, 20, 245}, {315, 13, 260});
  // Both are white; the marked one is on the left.
  const auto shows = [&](int left) {
    const Picture frame = game.Frame();
    int white = 0;
    for (int x = left; x < left + 200; ++x) white += frame.Rgb(x, 232) == 0xFFFFFF;
    return white > 50;
  };
  // Each Ctrl+P moves on by one state: all ribbons, none, then only those with alwaysDrawDev.
  for (const auto& [marked, plain] : {std::pair{true, true}, {false, false}, {true, false}}) {
    game.Press("LCtrl");
    game.Tap("P");
    EXPECT_EQ(shows(200), marked);
    EXPECT_EQ(shows(454), plain);
  }
  game.Screenshot("scene-ribbon");
}

TEST_F(ValleyScene, TheRideCirclesTheLakeClearOfTheGround) {
  ENTKVT1CAMERA& ride = game.Find<ENTKVT1CAMERA>("MainCamera");
  scene.entCamera = &ride;
  game.Step();
  // The ride is already heading for LakeRide1 when the test begins. The remainder turns leg 8 into
  // LakeRide0, which closes the circle.
  for (int leg = 1; leg <= 8; ++leg) {
    const ENTCAMERAWAYPOINT2* const station = &game.Find<ENTCAMERAWAYPOINT2>(Format("LakeRide%i", leg % 8));
    ASSERT_EQ(ride.entCurWaypoint.Get(), station);
    // A leg ends when the ride picks its next station. The limit of 1000 steps, or 100 seconds,
    // keeps a stuck ride from looping forever, and the position check after the loop then fails.
    for (int step = 0; step < 1000 && ride.entCurWaypoint.Get() == station; ++step) {
      ride.Update(0.1f);
      // Tested at every step, since a curve between two high stations can still dip towards a
      // hill.
      ASSERT_GT(ride.pos.y, ENTTYPICAL::GroundHeight(ride.pos) + 2) << leg;
    }
    EXPECT_TRUE(Near(ride.pos, station->pos, 0.2f));
    game.Step();
    game.Screenshot(Format("scene-ride%i", leg));
  }
}

}  // namespace
