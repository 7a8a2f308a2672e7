/*
 * Checks three sets of global functions: the senders that broadcast game events, the ray through a
 * screen point, and the voice path table. The event test hangs a listener under the root and reads
 * back what it last heard. The picking functions take their camera from calls made beforehand.
 */
#include <set>

#include "engine/entity/event_senders.h"
#include "engine/entity/picking.h"
#include "engine/entity/voice_paths.h"
#include "tests/engine/entity/entity_fixture.h"

namespace {

class Listener : public ENTBASE {
  ENT_CLASS(Listener, ENTBASE, "Listener");

 public:
  // Keeps only the latest event. The result 7 lets the test see that a sender passes back what a
  // listener returned.
  int GameEvent(int heardCode, const GameEventData& data) override {
    code = heardCode;
    args = data.Args();
    entity = data.Entity();
    return 7;
  }

  int code = 0;
  GAMEEVENTARGS args;
  EntRef<ENTBASE> entity;
};

using EventSenders = EntityTest;

TEST_F(EventSenders, FillTheirSlotsAndZeroTheRest) {
  EXPECT_EQ(GeSendZoomOn(), 0);
  EntCreateClasses<Listener>();
  const Listener& heard = *EntCreate<Listener>(root);
  GeSetBroadcastRoot(root);

  EXPECT_EQ(GeSendReloadStarted(2, 1.5f), 7);
  EXPECT_EQ(std::tuple(heard.code, heard.args.Int(0), heard.args.Float(16)), std::tuple(108, 2, 1.5f));
  // The vector's z lands in slot 11, and slot 16 must be 0 again although the reload event had 1.5
  // there.
  GeSendAnimalKilled(3, {4, 5, 6});
  EXPECT_EQ(std::tuple(heard.code, heard.args.Int(0), heard.args.Float(11), heard.args.Float(16)),
            std::tuple(145, 3, 6.f, 0.f));
  GeSendAnimalAttack(root);
  EXPECT_EQ(heard.args.Entity(3), root.Get());
  GeSendWaypointReached(root);
  EXPECT_EQ(heard.args.Entity(2), root.Get());
  GeSendAttackerLock(root);
  EXPECT_EQ(heard.entity.Get(), root.Get());
  GeSendHeadTracking(true);
  EXPECT_EQ(heard.code, 151);
}

TEST(Picking, TurnsAScreenPointIntoARay) {
  // From (10, 0, 0) along +X, so that the screen's right is -Z.
  GameSetPickViewMatrix(Mat4LookAtLH({10, 0, 0}, {11, 0, 0}));
  GameSetPickFov(kHalfPi);
  GameSetPickAspect(200, 100);

  VECTOR3 origin, direction;
  ASSERT_TRUE(GameScreenToWorldRay(1, 1, origin, direction));
  // At depth 1 the view is 1 high and 2 wide from its middle, so the top right corner lies along
  // (1, 1, -2). The ray starts at 0.2 of that vector from the eye.
  EXPECT_LT(Vec3Distance(origin, {10.2f, 0.2f, -0.4f}), 1e-4f);
  EXPECT_LT(Vec3Distance(direction, VECTOR3{1, 1, -2} / std::sqrt(6.f)), 1e-4f);

  const VECTOR3 before = origin;
  for (float outside : {1.5f, -1.01f, NAN}) EXPECT_FALSE(GameScreenToWorldRay(0, outside, origin, direction));
  EXPECT_EQ(origin, before);
}

TEST(VoicePaths, NameTheRowsOfTheTable) {
  const std::pair<int, const char*> rows[] = {{14, "Sound\\Voice\\Kvt1AreYourSure.wav"},
                                              {201, "Sound\\Voice\\Pld1VoxItsMonster_T.wav"},
                                              {202, "Music\\Kvt1MenuSong.ogg"},
                                              {204, "Sound\\Voice\\"},
                                              {205, ""},
                                              {-1, ""}};
  for (const auto& [row, path] : rows) EXPECT_STREQ(GameVoicePath(row), path);

  // This pointer must still hold its text after nine more lookups.
  const char* first = GameVoicePath(202);
  std::set<std::string> drawn;
  for (int call = 0; call < 9; ++call) GameVoicePath(0);
  EXPECT_STREQ(first, "Music\\Kvt1MenuSong.ogg");
  // Both ends of the range can be drawn; 50 draws make it very unlikely that one never comes up.
  for (int call = 0; call < 50; ++call) drawn.insert(GameRandomVoicePath(202, 203));
  EXPECT_EQ(drawn, (std::set<std::string>{"Music\\Kvt1MenuSong.ogg", "Music\\Kvt1SecondSong.ogg"}));
}

}  // namespace
