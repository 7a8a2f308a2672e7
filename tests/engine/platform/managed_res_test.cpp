/*
 * Builds small named resources, links them into a list and drops references in different orders.
 * The list holds no reference of its own: a resource leaves it when the last holder lets go, which
 * the joined names make visible.
 */
#include "engine/platform/managed_res.h"

#include <gtest/gtest.h>

namespace {

// Holds another of its kind, so that chains can be built and freed.
struct THING : MANAGEDRES {
  ResRef<THING> part;
};

class Resources : public testing::Test {
 protected:
  ResRef<THING> Add(std::string_view name) {
    ResRef<THING> thing = MakeRes<THING>();
    thing->SetName(name);
    thing->Link(things);
    return thing;
  }

  std::string Names() const {
    std::string names;
    for (const THING& thing : things) names += thing.Name();
    return names;
  }

  ResList<THING> things;
};

TEST_F(Resources, LiveUntilTheLastHolderLetsGo) {
  ResRef<THING> first = Add("Textured");
  ResRef<THING> found = MANAGEDRES::Find("textured", things), copy = found;
  // The three are first, found and copy; neither the list nor the lookup adds one.
  EXPECT_EQ(MANAGEDRES::Lookup("TEXTURED", things)->RefCount(), 3);
  first = std::move(copy);
  found.Reset();
  EXPECT_EQ(first->RefCount(), 1);
  first = nullptr;
  EXPECT_TRUE(things.Empty());
}

TEST_F(Resources, LeaveTheListFromAnyPlaceAndTakeTheirPartsAlong) {
  ResRef<THING> a = Add("a"), b = Add("b"), c = Add("c");
  c->part = Add("d");
  c->part->part = Add("e");
  // New resources go to the front, and names are kept in capitals.
  EXPECT_EQ(Names(), "EDCBA");
  b.Reset();
  EXPECT_EQ(Names(), "EDCA");
  // The source lives inside the resource being let go, so the new reference has to be taken before
  // the old one is dropped. C goes, while D and its part E stay.
  c = c->part;
  EXPECT_EQ(Names(), "EDA");
  c.Reset();
  EXPECT_EQ(Names(), "A");
}

TEST_F(Resources, MatchByCutNameWhileActive) {
  const std::string longName(40, 'x');
  const ResRef<THING> thing = Add(longName);
  EXPECT_EQ(thing->Name(), std::string(31, 'X'));
  EXPECT_TRUE(MANAGEDRES::Find(longName, things));
  // Both names are cut to 31 characters before they are compared. These 30 are a mere beginning of
  // the stored name and do not match.
  EXPECT_FALSE(MANAGEDRES::Find(longName.substr(10), things));
  EXPECT_TRUE(MANAGEDRES::MatchesFile(thing, "Data\\" + longName + ".dds"));
  EXPECT_FALSE(MANAGEDRES::MatchesFile(nullptr, ""));
  thing->active = false;
  EXPECT_FALSE(MANAGEDRES::Find(longName, things));
}

}  // namespace
