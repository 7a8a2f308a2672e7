/*
 * Runs short Lua statements against the Entity, Vector and CameraFollower libraries and checks the
 * results from Lua or C++. The script globals a and b are two buoys under the root, and they keep
 * their state from one statement to the next within a test. EvalLua gives the values of an
 * expression as text, joined by commas. Mistakes show up either as captions of message boxes or as
 * Lua errors caught with pcall.
 */
#include <gmock/gmock.h>

#include "engine/entity/script/camera_follower_library.h"
#include "tests/engine/entity/script/script_fixture.h"

namespace {

using testing::HasSubstr;

class EntityLibrary : public ScriptTest {
 protected:
  EntityLibrary() { RunLua("a = Entity.Create('buoy', root) b = Entity.Create('Buoy', root) Entity.SetName(a, 'A')"); }
};

TEST_F(EntityLibrary, SetsAndGets) {
  // The odd values come from conversions. Numbers pass through single precision, so 0.1 reads back
  // as 0.10000000149012 and 16777217, which is 2^24 + 1, as 16777216; -2.9 is cut to -2. SetBool
  // with 0 stores true, because 0 is true in Lua. An unknown integer property yields no value at
  // all, while GetBool on nil yields one. FindNumClass stops at 100 although more than 120 buoys
  // exist.
  const struct {
    const char* statement;
    const char* expression;
    const char* expected;
  } cases[] = {
      {"", "Entity.FindName(root, 'A') == a, Entity.FindName(root, 'a'), Entity.FindName(nil, 'A')", "true, nil, nil"},
      {"", "Entity.FindClass(root, 'Buoy') == a, Entity.FindClass(root, 'buoy')", "true, nil"},
      {"", "Entity.FindNumClass(root, 'BUOY'), Entity.Create('Nothing', root)", "2, nil"},
      {"Entity.SetPos(a, 3, 4)", "Entity.GetPos(a)", "3, 4, 0"},
      {"", "Entity.DistanceBtwEnts(a, b), Entity.DistanceBtwEnts(a), Entity.GetPos(NULLENT)", "5, nil, 0, 0, 0"},
      {"Entity.SetFloat(a, 'bobHeight', 0.1)", "Entity.GetFloat(a, 'bobHeight')", "0.10000000149012"},
      {"Entity.SetInt(a, 'drawLayer', 16777217)", "Entity.GetInt(a, 'drawLayer')", "16777216"},
      {"Entity.SetInt(a, 'drawLayer', -2.9)", "Entity.GetInt(a, 'drawLayer')", "-2"},
      {"", "select('#', Entity.GetInt(a, 'none')), select('#', Entity.GetBool(nil, 'agl'))", "0, 1"},
      {"Entity.SetBool(a, 'agl', 0)", "Entity.GetBool(a, 'agl'), Entity.GetBool(b, 'agl')", "true, false"},
      {"Entity.SetString(b, 'name', 12)", "Entity.GetName(b)", "12"},
      {"Entity.SetVoid(a, 'partner', b)", "Entity.GetVoid(a, 'partner') == b", "true"},
      {"Entity.SetVoid(a, 'partner', root)", "Entity.GetVoid(a, 'partner') == NULLENT", "true"},
      {"Entity.ClearFlag(a, ECF_ALL) Entity.SetFlag(a, EF_PASSABLE)", "Entity.GetInt(a, 'flags')", "256"},
      {"Entity.SetVector3(a, 'pos', 7, 8, 9)", "Vector.GetZ(Entity.GetVector3(a, 'pos'))", "9"},
      {"Entity.SetVector3(b, 'pos', Entity.GetVector3(a, 'pos'))", "Entity.GetPos(b)", "7, 8, 9"},
      {"Vector.Set(Entity.GetVector3(b, 'pos'), 1, 2, 3)", "Entity.GetPos(b)", "1, 2, 3"},
      {"for i = 1, 120 do Entity.Create('Buoy', b) end", "Entity.FindNumClass(root, 'Buoy')", "100"},
      {"", "ECF_DRAW, ECF_HASINFO, ECF_ALL", "4, 1073741824, -1"},
  };
  // The rows share a and b and depend on their order. The distance of 5 comes from the row before
  // it, which moved a to (3, 4, 0) while b stayed at the origin. GetVector3 gives access to the
  // entity's own vector, so Vector.Set on it moves b.
  for (const auto& [statement, expression, expected] : cases) {
    RunLua(statement);
    EXPECT_EQ(EvalLua(expression), expected) << statement << ' ' << expression;
  }
}

TEST_F(EntityLibrary, ReportsInTheCaptionOrRaises) {
  const std::pair<const char*, const char*> reports[] = {
      {"Entity.Command(nil, 'Ring')", "Entity Does Not Exist"},
      {"Entity.SetVector3(NULLENT, 'pos', 1, 2, 3)", "Entity Does Not Exist"},
      {"Entity.SetVector3(a, 'pos', 1, 2)", "Variable [pos] not found!"},
      {"Entity.SetVector3(a, 'pos', b)", "Variable [pos] not found!"},
      {"Entity.SetVector3(a, 'agl', 1, 2, 3)", "Variable [agl] not found!"},
  };
  // Two numbers, or an entity in place of a vector, get the same caption as a property that is not
  // a vector.
  for (const auto& [statement, caption] : reports) {
    RunLua(statement);
    EXPECT_EQ(TakeCaptions(), caption) << statement;
  }
  EXPECT_THAT(EvalLua("pcall(Entity.GetName)"), HasSubstr("Bad entity pointer."));
  EXPECT_THAT(EvalLua("pcall(Entity.SetClassFlag, 'None', 1)"), HasSubstr("Could not find class name."));
  // These are not a number, too large and minus infinity.
  for (const std::string number : {"0/0", "1e30", "-1/0"})
    EXPECT_THAT(EvalLua("pcall(Entity.SetPos, a, 1, " + number + ")"), HasSubstr("number out of range"));
  // The refused calls also carried a valid x of 1, and not even that was stored.
  EXPECT_EQ(EvalLua("Entity.GetPos(a)"), "0, 0, 0");
}

TEST_F(EntityLibrary, ADestroyedEntityAndItsVectorsAreNoneForGood) {
  RunLua("v = Entity.GetVector3(a, 'pos') Entity.Destroy(a) c = Entity.Create('Buoy', root) Entity.SetPos(c, 5, 5, 5)");
  // c may occupy what a left behind, so writing through the old vector or the old entity must not
  // reach it. Setting an entity as if it were a vector has no effect either, and c stays at 5, 5,
  // 5.
  RunLua("Vector.Set(v, 1, 1, 1) Entity.SetPos(a, 2, 2, 2) Vector.Set(c, 3, 3, 3)");
  EXPECT_EQ(EvalLua("Vector.GetX(v), a == c, Entity.GetPos(c)"), "nil, false, 5, 5, 5");
}

TEST_F(EntityLibrary, ClassFlagsChangeOnlyWhereTheClassOffersThem) {
  RunLua("Entity.ClearClassFlag('buoy', ECF_DRAW) Entity.SetClassFlag('Buoy', ECF_HASINFO)");
  RunLua("Entity.ClearClassFlag('Probe', ECF_ALL)");
  // ECF_HASINFO, 0x40000000, is set and ECF_DRAW, 4, is missing from the low bits: 0x1F - 4 =
  // 0x1B. Probe does not offer its flags to scripts and keeps all five.
  EXPECT_EQ(ENTBUOY::classDesc.flags, 0x4000001Bu);
  EXPECT_EQ(Probe::classDesc.flags, 0x1Fu);
}

TEST_F(EntityLibrary, EventsWithoutABlockReadAsZeros) {
  // The buoy listens for shots within 10 m of slots 9 to 11.
  RunLua("Entity.GameEvent(a, 146, 12345) Entity.GameEventPre(root, 146) Entity.GameEventPre(a, 146, b)");
  // The buoy stands at the origin, so position slots that read as zeros put the shot 0 m away and
  // it rings. GameEvent on the root stays with the root, where GameEventPre goes down the tree, so
  // four of the five calls ring a.
  RunLua("Entity.GameEvent(root, 146) Entity.Command(a, 'Ring')");
  EXPECT_EQ(EntFind<ENTBUOY>(root, "A")->Rings(), 4);
}

// Keeps angle times rate on the matching axis, so a test can see both arguments as the library
// passed them on.
class Follower : public ENTTYPICAL {
  ENT_CLASS(Follower, ENTTYPICAL, "Follower");

 public:
  void SetYawOffset(float angle, float rate) { angles.y = angle * rate; }
  void SetPitchOffset(float angle, float rate) { angles.x = angle * rate; }
  void SetRollOffset(float angle, float rate) { angles.z = angle * rate; }

  VECTOR3 angles;
};

TEST_F(EntityLibrary, CameraFollowerTakesDegreesAndNegatesTheYaw) {
  EntCreateClasses<Follower>();
  LbRegisterCameraFollower<Follower>();
  const Follower* follower = EntCreate<Follower>(root, "F");
  // Degrees are turned into radians with a factor of 0.017453, so 90 gives 1.57077, and a rate of
  // 2 doubles that for the roll. The last call names a buoy, which is no Follower, and leaves f's
  // yaw alone.
  RunLua(R"(local f = Entity.FindName(root, 'F')
            CameraFollower.SetYawOffset(f, 90, 1) CameraFollower.SetPitchOffset(f, 90, 1)
            CameraFollower.SetRollOffset(f, 90, 2) CameraFollower.SetYawOffset(a, 10, 1))");
  EXPECT_FLOAT_EQ(follower->angles.y, -1.57077f);
  EXPECT_FLOAT_EQ(follower->angles.x, 1.57077f);
  EXPECT_FLOAT_EQ(follower->angles.z, 3.14154f);
}

}  // namespace
