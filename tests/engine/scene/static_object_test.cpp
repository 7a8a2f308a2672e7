/*
 * Checks props in the world for what rays and segments hit, for the matrix and box derived from
 * their fields, and for lights that depend on the time of day. Place starts each object with its
 * model and position already set; fields changed afterwards reach the model matrix and collision
 * box through Recalc. Draw brings the world matrix and the lights up to date, so tests call it
 * before they read those.
 */
#include "engine/scene/props/static_object.h"

#include "engine/entity/hit_test.h"
#include "engine/render/model/mdl3ex.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

using testing::HasSubstr;

class StaticObjects : public SceneTest {
 protected:
  // The default parent is evaluated at each call, so it is the world of that moment.
  STATICOBJECT& Place(std::string modelFile, VECTOR3 pos, ENTBASE* parent = gEngine.world) {
    auto& object = game.Create<STATICOBJECT>("?", parent);
    object.modelFile = std::move(modelFile);
    object.pos = pos;
    object.Start();
    return object;
  }

  static ENTCOLLISIONQUERY Segment(VECTOR3 from, VECTOR3 to) {
    ENTCOLLISIONQUERY query{.from = from, .to = to};
    EntCollisionQueryTree(gEngine.world, query);
    return query;
  }

  // Its face is 0.035 before its middle, from 1.05 to 2.05 high; below that there are only the posts.
  const std::string sign = "Models\\Props\\SignBoard.md3";
};

TEST_F(StaticObjects, AreHitOnTheirTrianglesAndTheLastInTheWalkWins) {
  STATICOBJECT& first = Place(sign, {0, 0, 10});
  STATICOBJECT& last = Place(sign, {0, 0, 20});
  EXPECT_NEAR(first.RayHitTest({0.2f, 1.5f, 0}, kAxisZ).value_or(0), 9.965f, 0.002f);
  EXPECT_FALSE(first.RayHitTest({0.2f, 0.5f, 0}, kAxisZ));
  EXPECT_FALSE(Segment({0.2f, 0.5f, 0}, {0.2f, 0.5f, 30}).result);

  // Both signs are crossed, at 9.965 and 19.965, and the query reports the farther one because it
  // comes later in the walk. Do not rely on it for the nearest hit.
  const ENTCOLLISIONQUERY query = Segment({0.2f, 1.5f, 0}, {0.2f, 1.5f, 30});
  EXPECT_EQ(query.result.Get(), &last);
  EXPECT_TRUE(Near(query.hitPoint, {0.2f, 1.5f, 19.965f}, 0.002f));

  std::array<ENTHITREC, 4> room;
  EXPECT_EQ(EntHitTestSegment(gEngine.world, {0.2f, 1.5f, 0}, {0.2f, 1.5f, 15}, room).size(), 1u);
}

TEST_F(StaticObjects, AreUnitCubesWithoutGeometry) {
  game.WriteFile("OnlyLights.ini", "[Mdl3Ex]\n");
  for (const char* file : {"Nowhere.md3", "OnlyLights.md3"}) {
    STATICOBJECT& object = Place(file, {0, 0, 10});
    game.Step();
    // The cube reaches from 9.5 to 10.5, so a segment to 9.6 hits and one to 9.4 misses, while the
    // ray test gives the distance to the middle, 10. The second object stands in the place of the
    // first and is found as the later one.
    EXPECT_EQ(object.collisionBox, BoxSet({-0.5f, -0.5f, 9.5f}, {0.5f, 0.5f, 10.5f})) << file;
    EXPECT_EQ(object.RayHitTest({}, kAxisZ), 10.0f) << file;
    EXPECT_EQ(Segment({}, {0, 0, 9.6f}).result.Get(), &object) << file;
    EXPECT_FALSE(Segment({}, {0, 0, 9.4f}).result) << file;
  }
  EXPECT_THAT(game.Log(), HasSubstr("** WARNING ** could not find " + gEngine.dataPath + "Nowhere.md3"));
}

TEST_F(StaticObjects, ScaleThenYawThenPitchAndFollowTheirParentOnlyInTheDrawing) {
  STATICOBJECT& parent = Place(sign, {});
  STATICOBJECT& child = Place(sign, {0, 0, 5}, &parent);
  child.scale = {1, 1, 2};
  child.yaw = child.pitch = kHalfPi;
  child.SetFlags(EF_PARENTRELATIVE);
  child.drawLayer = 0;
  child.Recalc();
  // The model's Z axis, doubled by the scale, ends up along +X. With pitch before yaw it would
  // point straight down.
  EXPECT_TRUE(Near(child.modelMatrix, Mat4FromAxes(kUp, kAxisZ, {2, 0, 0}, {0, 0, 5})));

  const BOX3 box = child.collisionBox;
  parent.pos = {7, 0, 0};
  parent.Recalc();
  child.Draw();
  EXPECT_TRUE(Near(child.worldMatrix.Position(), {7, 0, 5}));
  child.Recalc();
  EXPECT_EQ(child.collisionBox, box);
}

TEST_F(StaticObjects, LightUpStrictlyBetweenDuskAndDawn) {
  STATICOBJECT& hut = Place("Models\\Props\\LogHut.md3", {});
  EXPECT_FALSE(hut.AreLightsOn());
  ENTBASE* const clock = EntCreate("TimeOfDay", gEngine.world);
  ASSERT_TRUE(clock);
  // The clock was created after the hut had started, so the hut has to start again to find it.
  hut.Start();
  // Lights are on after 19/24 or before 0.25. Exactly at either limit they are off.
  for (const auto& [time, on] :
       {std::pair{0.5f, false}, {0.8f, true}, {0.1f, true}, {19 / 24.0f, false}, {0.25f, false}}) {
    clock->SetPropFloat("time", time);
    hut.Draw();
    EXPECT_EQ(hut.model->lightsOn, on) << time;
    EXPECT_EQ(hut.model->glowsOn, on) << time;
  }

  // With the times the other way round, every time of day is after the one or before the other.
  hut.lightsOn = 0.25f;
  hut.lightsOff = 0.75f;
  for (const float time : {0.0f, 0.25f, 0.5f, 0.75f}) {
    clock->SetPropFloat("time", time);
    hut.Draw();
    EXPECT_TRUE(hut.model->lightsOn) << time;
  }

  // With the swapped limits 0.9 would light the hut, so darkness here shows that it copes with a
  // destroyed clock.
  clock->SetPropFloat("time", 0.9f);
  clock->Destroy();
  EXPECT_FALSE(hut.AreLightsOn());
}

TEST_F(StaticObjects, SetTheirAlphaReferenceForTheirOwnDrawOnly) {
  STATICOBJECT& hut = Place("Models\\Props\\LogHut.md3", {});
  hut.alphaRef = 128;
  hut.Draw();
  // Draw has to put the shared value back to -1, or models drawn later would inherit 128.
  EXPECT_EQ(Mdl3ExAlphaRef, -1);
}

}  // namespace
