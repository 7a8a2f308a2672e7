/*
 * Tests how entity classes are registered, reset and unloaded, and how properties reach a class's
 * statics and its entities. The small classes here log their hooks to the trail shared with Probe,
 * so one string shows which hooks ran and in which order. Class descriptions are static and
 * outlast a test, which is why shutting the classes down has to restore them.
 */
#include <gmock/gmock.h>

#include "engine/platform/files/data_path.h"
#include "tests/engine/entity/entity_fixture.h"

namespace {

class Parent : public ENTBASE {
  ENT_CLASS(Parent, ENTBASE, "Parent");

  static void RegisterProperties(PropertyList<Parent>& props) { props.Int("age", &Parent::age); }
  static void OnRegisterClass(std::string_view dataPath) {
    Probe::trail += "load(" + std::string(dataPath) + ") ";
    // Takes one bit out of the class flags: 31 becomes 30.
    classDesc.flags &= ~ECF_SELECTABLE;
  }
  static void OnResetClass() { Probe::trail += "resetParent "; }
  static void OnUnloadClass() { Probe::trail += "unload "; }

  int age = 0;
};

class Heir : public Parent {
  ENT_CLASS(Heir, Parent, "Heir");

  static void RegisterProperties(PropertyList<Heir>& props) {
    // Without this line Heir would not offer age, although it has the member; Stranger shows that.
    props.Inherit<Parent>();
    AddName(props);
  }
  static void OnResetClass() { Probe::trail += "resetHeir "; }
};

class Stranger : public Parent {
  ENT_CLASS(Stranger, Parent, "Stranger");
};

class Namesake : public ENTBASE {
  // Differs from the registered Probe in case alone, which is not enough to make it a name of its
  // own.
  ENT_CLASS(Namesake, ENTBASE, "PROBE");
};

using EntityClasses = EntityTest;

TEST_F(EntityClasses, ANameIsRegisteredOnce) {
  EXPECT_THAT(debugger.Text(), testing::HasSubstr("EntCreateClass(Probe)... ok.\n"));
  EXPECT_EQ(EntCreateClass(EntClassOf<Probe>(), ""), -1);
  EXPECT_EQ(EntCreateClass(EntClassOf<Namesake>(), ""), -1);
  EXPECT_EQ(EntCreateClass(EntClassOf<ENTTYPICAL>(), ""), -1);
  EXPECT_EQ(EntGetClassList().size(), 2u);
  EXPECT_EQ(EntCreate<Namesake>(root), nullptr);
  EXPECT_EQ(EntCreate("Nothing", root), nullptr);
  EXPECT_EQ(EntGetClassDb("Nothing"), nullptr);
}

TEST_F(EntityClasses, AClassGetsOnlyWhatItDeclaresItself) {
  EntCreateClasses<Parent, Heir, Stranger>("Data\\");
  EntResetClasses();
  // One load entry for three classes: Heir and Stranger do not run the hook of their base class,
  // nor does Stranger run its reset.
  EXPECT_EQ(Probe::TakeTrail(), "load(Data\\) resetHeir resetParent ");
  EXPECT_EQ(EntCreate<Parent>(root)->GetClassFlags(), 30u);
  EXPECT_EQ(EntCreate<Heir>(root)->GetClassFlags(), 31u);
  EXPECT_TRUE(EntCreate<Heir>(root)->SetPropInt("age", 1));
  EXPECT_FALSE(EntCreate<Stranger>(root)->SetPropInt("age", 1));
  EXPECT_EQ(ENTTYPICAL::gDp.Root(), "") << "only positioned classes set it";

  EntShutdownClasses();
  EXPECT_EQ(Probe::TakeTrail(), "unload ");
  // The bit that Parent's hook cleared is back, so a later registration starts from the full
  // flags.
  EXPECT_EQ(Parent::classDesc.flags, 31u);
  EntCreateClasses<ENTBUOY>("Data\\Sea\\");
  EXPECT_EQ(ENTTYPICAL::gDp.Root(), "Data\\Sea\\");
}

TEST_F(EntityClasses, TheClassWideDatabaseReachesStatics) {
  ENTBUOY& buoy = *EntCreate<ENTBUOY>(root);
  const VARDB2& db = *EntGetClassDb("buoy");
  EXPECT_TRUE(buoy.ShouldDraw());
  // The class-wide database works on statics, so it takes no entity. Setting ECF_MOVE alone drops
  // the class's draw flag, and the buoy is hidden with its own flags untouched.
  db.SetInt(nullptr, "flags", ECF_MOVE);
  EXPECT_FALSE(buoy.ShouldDraw());

  // The shot is 15 metres from the buoy: out of the usual earshot of 10, but within 20.
  const auto shot = GAMEEVENTARGS().SetVector(9, {15, 0, 0});
  root->GameEventPre(KVT1_SHOTNOISE, shot);
  EXPECT_EQ(buoy.Rings(), 0);
  db.SetFloat(nullptr, "earshot", 20);
  root->GameEventPre(KVT1_SHOTNOISE, shot);
  EXPECT_EQ(buoy.Rings(), 1);
}

TEST_F(EntityClasses, AnEntityPropertyTakesOnlyLiveEntitiesOfItsKind) {
  ENTBUOY &buoy = *EntCreate<ENTBUOY>(root), &partner = *EntCreate<ENTBUOY>(root), &copy = *EntCreate<ENTBUOY>(root);
  // The root is an entity but no buoy, so the reference stays null.
  buoy.SetPropVoid("partner", root);
  EXPECT_EQ(buoy.GetPropVoid("partner"), nullptr);
  buoy.SetPropVoid("partner", &partner);
  // The snapshot carries the reference over to the copy, whose Ring then reaches the same partner.
  // Once that partner is destroyed, the copied reference reads as null too.
  buoy.ClassDb().RestoreValues(&copy, buoy.ClassDb().Snapshot(&buoy));
  copy.RunCommand("Ring");
  EXPECT_EQ(partner.Rings(), 1);
  partner.Destroy();
  EXPECT_EQ(copy.GetPropVoid("partner"), nullptr);
}

}  // namespace
