/*
 * Checks heights above terrain, ray picking, collision queries and the ray, segment and shot hit
 * queries. Slope is a ground with a computable height, and Ball is a probe with a box and a simple
 * rule for shots. The query tests place balls along the Z axis, run a query from the root and
 * compare the names of the hits in the order they come back. The caller's buffer limits how many
 * hits are kept.
 */
#include <gmock/gmock.h>

#include "engine/entity/hit_test.h"
#include "tests/engine/entity/entity_fixture.h"

namespace {

// The height is ten times x, so expected values can be worked out by hand: 10 at x = 1 and 20 at x
// = 2.
class Slope : public ENTGROUND {
  ENT_CLASS(Slope, ENTGROUND, "Slope");

 public:
  float HeightAt(VECTOR3 point) const override { return 10 * point.x; }
};

// Pellets touch it within its radius, and grade it by how far inside they are.
class Ball : public Probe {
  ENT_CLASS(Ball, Probe, "Ball");

 public:
  std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) override {
    // The point one unit above the position and the value 0.5 are fixed marks, by which a test can
    // tell that this method supplied the hit. A distance of exactly 0 is no touch.
    return ShotHitDistance(centre, radius) > 0 ? std::optional(ShotHit{pos + kUp, 0.5f}) : std::nullopt;
  }
  float ShotHitDistance(VECTOR3 centre, float radius) override { return radius - Vec3Distance(centre, pos); }
};

class PositionedEntities : public EntityTest {
 protected:
  PositionedEntities() { EntCreateClasses<Slope, Ball>(); }

  // A unit cube on the Z axis.
  Ball* Place(ENTBASE* parent, std::string_view name, float z, uint32_t hitQueries = kHitByAll) {
    Ball* const ball = EntCreate<Ball>(parent, name);
    ball->pos = {0, 0, z};
    // The box is in world coordinates, not relative to pos. A test that changes pos.x afterwards
    // leaves the box on the axis.
    ball->collisionBox = {{-0.5f, -0.5f, z - 0.5f}, {0.5f, 0.5f, z + 0.5f}};
    ball->hitQueries = hitQueries;
    return ball;
  }

  static std::string Names(std::span<const ENTHITREC> hits) {
    std::string names;
    for (const ENTHITREC& hit : hits) names += hit.entity->GetName();
    return names;
  }

  std::array<ENTHITREC, 8> room;
};

TEST_F(PositionedEntities, HeightsFollowTheEntityNamedTerrain) {
  ENTBUOY& buoy = *EntCreate<ENTBUOY>(root);
  Slope& slope = *EntCreate<Slope>(root, "Hill");
  // Start looks for the terrain by name. With just a "Hill" there is none, so the height given is
  // used unchanged; once renamed and started again, x = 1 adds 10 and y becomes 2 + 10 = 12.
  buoy.Start();
  buoy.SetAglPos({1, 2, 3});
  EXPECT_EQ(buoy.pos, (VECTOR3{1, 2, 3}));

  slope.SetName("Terrain");
  buoy.Start();
  buoy.SetAglPos({1, 2, 3});
  EXPECT_EQ(buoy.pos, (VECTOR3{1, 12, 3}));
  EXPECT_EQ(buoy.CopyAglPos(), (VECTOR3{1, 2, 3}));

  EntResetClasses();
  EXPECT_EQ(ENTTYPICAL::CachedTerrain(), nullptr);
  // The cached terrain is gone, but the recalculation finds it again without a Start. The buoy has
  // kept its 2 above ground, so at x = 2 its y is 2 + 20 = 22.
  buoy.agl = true;
  buoy.pos.x = 2;
  root->GameEventPre(GE_RECALC);
  EXPECT_EQ(buoy.pos.y, 22);

  // The notice alone empties the cache, while the slope is still alive.
  EntNotifyRemoved(root, slope);
  EXPECT_EQ(ENTTYPICAL::CachedTerrain(), nullptr);
  buoy.Start();
  slope.Destroy();
  buoy.pos.y = 5;
  buoy.SnapToTerrain();
  EXPECT_EQ(buoy.pos.y, 5) << "destroyed without a notice";
}

TEST_F(PositionedEntities, ARayTestsTheBoxButMeasuresToThePosition) {
  Ball& ball = *Place(root, "a", 4);
  // The ray runs along the axis through the box, but the distance goes to the position (3, 0, 4),
  // which is 5 away. A maximum of exactly 5 still counts.
  ball.pos.x = 3;
  EXPECT_EQ(ball.RayHitTest({}, kAxisZ), 5);
  EXPECT_EQ(ball.RayHitTest({}, -kAxisZ), std::nullopt);
  EXPECT_EQ(ball.RayHitTestMax({}, kAxisZ, 5), 5);
  EXPECT_EQ(ball.RayHitTestMax({}, kAxisZ, 4.9f), std::nullopt);
}

TEST_F(PositionedEntities, PickingKeepsTheNearestSelectable) {
  Ball* const nearest = Place(Place(root, "a", 6), "b", 3);
  Place(root, "c", 9);
  // The ray is 0.3 off the axis, still inside boxes that reach 0.5 to either side.
  ENTPICKQUERY query{.origin = {0.3f, 0, 0}, .direction = kAxisZ};
  root->PickTree(query);
  EXPECT_EQ(query.hit, nearest);
  nearest->ClearClassFlags(ECF_SELECTABLE);
  EXPECT_FALSE(nearest->Pick(query));
}

TEST_F(PositionedEntities, ACollisionHidesTheChildrenUnlessItIsIgnored) {
  Ball* const outer = Place(root, "a", 3);
  Ball* const inner = Place(outer, "b", 3);
  // Both boxes lie at the same place, and the parent is reported because a hit keeps the walk from
  // its children.
  ENTCOLLISIONQUERY segment{.from = {0, 0, 1}, .to = {0, 0, 5}};
  EntCollisionQueryTree(root, segment);
  EXPECT_EQ(segment.result, outer);
  // Ignoring the parent does not hide its child. The box begins at z = 3.5, just where the ball's
  // box ends, so touching faces count as a collision.
  ENTCOLLISIONQUERY box{.ignore = outer, .kind = CollisionKind::kBox, .box = {{0, 0, 3.5f}, {1, 1, 9}}};
  EntCollisionQueryTree(root, box);
  EXPECT_EQ(box.result, inner);
}

TEST_F(PositionedEntities, RayAndSegmentQueriesKeepTheNearestInOrder) {
  Place(Place(root, "a", 5), "b", 2);
  Place(root, "c", 5);
  Place(root, "w", 3, kHitBySegment);
  Place(root, "p", 1, 0);
  // The hits are sorted by distance. "a" and "c" are both 5 away and stay in walk order, so with
  // room for two "c" is the one left out.
  EXPECT_EQ(Names(EntHitTestRay(root, {}, kAxisZ, room)), "bac");
  EXPECT_EQ(Names(EntHitTestRay(root, {}, kAxisZ, std::span(room).first(2))), "ba");
  EXPECT_EQ(Names(EntHitTestRay(root, {}, kAxisZ, {})), "");
  EXPECT_EQ(Names(EntHitTestSegment(root, {}, {0, 0, 4}, room)), "bw");
  // The position of b is 0.08 beyond the start, more than the 0.01 the segment measures but within
  // the 0.1 it counts for.
  EXPECT_EQ(Names(EntHitTestSegment(root, {0, 0, 1.92f}, {0, 0, 1.93f}, room)), "b") << "counts as 0.1 long";
}

TEST_F(PositionedEntities, TheShotQueryAppendsAndGrades) {
  Place(root, "a", 3);
  Place(root, "c", 1, kHitByAll | kHitByShotDistance);
  Place(root, "far", 4, kHitByShotDistance);
  Place(root, "w", 0, kHitBySegment);
  // Shot hits stay in walk order, so "a" precedes the deeper "c", and with room for one "a" is
  // kept. "far" lies exactly at the radius, 4 - 4 = 0, and is not touched.
  const std::span<const ENTHITREC> hits = EntHitTestShot(root, {}, 4, room);
  ASSERT_EQ(Names(hits), "ac");
  EXPECT_THAT(hits[0], testing::FieldsAre(testing::_, -1, VECTOR3{0, 1, 3}, 0.5f, 1));
  // With kHitByShotDistance set, the point is the ball's own position and the grade is 4 - 1 = 3;
  // ShotHitTest's marks do not appear.
  EXPECT_THAT(hits[1], testing::FieldsAre(testing::_, -1, VECTOR3{0, 0, 1}, 0, 3));
  EXPECT_EQ(Names(EntHitTestShot(root, {}, 4, std::span(room).first(1))), "a");
}

// In a frame a shot flies several times its radius: what it passed between two frames is touched too, once.
TEST_F(PositionedEntities, TheShotPathQueryTouchesAllAlongTheWayOnceEach) {
  Place(root, "m", 5, kHitByShotDistance);
  // x stays 2 off the path, whose radius never exceeds 1, and y lies 2 past its end, so both are
  // missed.
  Place(root, "x", 5, kHitByShotDistance)->pos.x = 2;
  Place(root, "y", 12, kHitByShotDistance);
  Place(root, "s", 8);
  // A single shot at the end point touches nothing: the nearest balls, s and y, are 2 away and the
  // radius is 1.
  EXPECT_EQ(Names(EntHitTestShot(root, {0, 0, 10}, 1, room)), "");
  const std::span<const ENTHITREC> hits = EntHitTestShotPath(root, {}, 0.5f, {0, 0, 10}, 1, room);
  ASSERT_EQ(Names(hits), "ms");
  EXPECT_FLOAT_EQ(hits[0].value, 0.75f) << "the deepest touch, halfway, where the radius has grown by half";
  EXPECT_EQ(hits[1].point, (VECTOR3{0, 1, 8}));
  EXPECT_EQ(Names(EntHitTestShotPath(root, {}, 0.5f, {0, 0, 10}, 1, std::span(room).first(1))), "m");
}

}  // namespace
