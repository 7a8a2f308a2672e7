/*
 * Exercises entity trees: walks, destruction, linking, handles, ids, searches, ranges, hooks and
 * source paths. The fixture grows one seven-entity tree whose one-letter names serve as the
 * alphabet of the expected strings. A visited probe appends its name to a static trail and a
 * destroyed one appends "~" and its name, so most tests run an operation and compare the letters
 * with the order they expect. Reading the trail empties it, so a comparison covers what happened
 * since the previous one.
 */
#include <optional>
#include <vector>

#include "engine/entity/ent_hooks.h"
#include "engine/entity/source_paths.h"
#include "engine/platform/input/input_event.h"
#include "tests/engine/entity/entity_fixture.h"
#include "tests/render_support/allocation_counter.h"

namespace {

// R(a(b c) d(e) f)
class EntityTree : public EntityTest {
 protected:
  EntityTree() { Grow(); }

  // Also called in mid-test to start afresh. A parent must stand before its children in the list,
  // because Find looks it up in the tree grown so far.
  void Grow() {
    EntDestroyTree(root);
    root = EntCreate<Probe>(nullptr, "R");
    for (const auto& [parent, child] :
         {std::pair{"R", "a"}, {"a", "b"}, {"a", "c"}, {"R", "d"}, {"d", "e"}, {"R", "f"}})
      EntCreate<Probe>(Find(parent), child);
    // Destroying the previous tree has just written its "~" entries. Without dropping them here
    // they would lead the next comparison.
    Probe::TakeTrail();
  }
};

// In these walks the number a visit returns decides whether the walk goes down to the children.
const std::function<void(ENTBASE*)> kSteeredWalks[] = {
    [](ENTBASE* root) { EntUpdateTree(root, 0); },
    [](ENTBASE* root) { EntDrawTree(root); },
    [](ENTBASE* root) { root->GameEventPre(7); },
};

// With "a" answering 0, b and c drop out and its siblings stay: "Radef". The start and dev-draw
// walks ignore the answer, so both give all seven letters.
TEST_F(EntityTree, AnAnswerOfZeroLeavesOutOnlyTheChildren) {
  Find("a")->answer = 0;
  for (const auto& walk : kSteeredWalks) {
    walk(root);
    EXPECT_EQ(Probe::TakeTrail(), "Radef");
  }
  EntStartTree(root);
  EntDrawDevTree(root);
  EXPECT_EQ(Probe::TakeTrail(), "RabcdefRabcdef");
  // Both walks visit just the flagged entity, and they reach c although its parent "a" still
  // answers 0.
  Find("c")->SetFlags(EF_SELECTED | EF_DRAWREFLECTION);
  EntDrawSelectedTree(root);
  EntDrawReflectionTree(root);
  EXPECT_EQ(Probe::TakeTrail(), "cc");
}

TEST_F(EntityTree, InputIsSkippedOrConsumed) {
  Find("a")->answer = kInputSkipChildren;
  EXPECT_EQ(EntInputTree(root, {}), kInputPassOn);
  EXPECT_EQ(Probe::TakeTrail(), "Radef");
  // Consuming differs from skipping: the walk ends at e, so f is missing from "Rade", while "a"
  // still hides b and c.
  Find("e")->answer = kInputConsumed;
  EXPECT_EQ(EntInputTree(root, {}), kInputConsumed);
  EXPECT_EQ(Probe::TakeTrail(), "Rade");
}

// An entity's children go before it, and the walk carries on with whatever is left. When b
// destroys d, the trail is "Rab~e~dcf": e and d go during b's visit, then c and f are still
// visited. When b destroys R, nothing remains and the walk ends there.
TEST_F(EntityTree, WalksSurviveAnyDestruction) {
  const struct {
    const char *killer, *victim, *trail;
  } cases[] = {
      {"b", "b", "Rab~bcdef"},    {"a", "a", "Ra~b~c~adef"},       {"b", "c", "Rab~cdef"},
      {"b", "a", "Rab~b~c~adef"}, {"b", "d", "Rab~e~dcf"},         {"e", "a", "Rabcde~b~c~af"},
      {"e", "f", "Rabcde~f"},     {"b", "R", "Rab~b~c~a~e~d~f~R"}, {"R", "R", "R~b~c~a~e~d~f~R"},
  };
  std::vector walks(std::begin(kSteeredWalks), std::end(kSteeredWalks));
  walks.push_back([](ENTBASE* root) { EntInputTree(root, {}); });
  for (const auto& walk : walks) {
    for (const auto& test : cases) {
      // Every case needs a whole tree, and new probes also shed the previous onVisit, which refers
      // to a loop variable that is gone. After a case that destroyed R, root reads as null here.
      Grow();
      Find(test.killer)->onVisit = [&] { Find(test.victim)->Destroy(); };
      walk(root);
      EXPECT_EQ(Probe::TakeTrail(), test.trail) << test.killer << " destroys " << test.victim;
    }
  }
}

TEST_F(EntityTree, WhatTheLastChildAddsBehindItselfWaitsForTheNextWalk) {
  // g is linked as f's next sibling while f is being visited, yet the trail still ends at f.
  Find("f")->onVisit = [&] { EntCreate<Probe>(root, "g"); };
  EntInputTree(root, {});
  EXPECT_EQ(Probe::TakeTrail(), "Rabcdef");
}

TEST_F(EntityTree, DestructionMayReenter) {
  // Find can still return b inside b's own OnDestroy, so it is in the tree at that moment.
  // Destroying it again adds nothing, and destroying its parent then takes c and "a": b appears
  // once in "~b~c~a".
  Find("b")->onDestroy = [&] {
    Find("b")->Destroy();
    Find("a")->Destroy();
  };
  Find("b")->Destroy();
  EXPECT_EQ(Probe::TakeTrail(), "~b~c~a");
  EntDestroyChildren(Find("d"));
  EXPECT_EQ(Outline(*root), "R(d f)");
}

TEST_F(EntityTree, LinkingMovesButNeverMakesALoop) {
  Find("f")->LinkAsFirstChild(Find("a"));
  Find("b")->LinkAsLastChild(root);
  // c is a child of "a", so this link would close a loop. It leaves the tree as it was, and so
  // does the null parent on the next line.
  Find("a")->LinkAsLastChild(Find("c"));
  Find("d")->LinkAsLastChild(nullptr);
  EXPECT_EQ(Outline(*root), "R(a(f c) d(e) b)");
  EXPECT_EQ(Find("a")->GetLastSibling(), Find("b"));
  EXPECT_EQ(Find("e")->GetRoot(), root);
  EXPECT_EQ(root->CountSubtree(), 7);
}

TEST_F(EntityTree, ReferencesAndHandlesNeverReachAnotherEntity) {
  const EntRef<Probe> ref = Find("f");
  void* const handle = EntToHandle(ref);
  EXPECT_EQ(EntFromHandle(handle), ref);
  EXPECT_EQ(EntFromHandle(ref.Get()), nullptr) << "an address is no handle";
  EXPECT_EQ(EntFromHandle(reinterpret_cast<void*>(~uintptr_t{0})), nullptr);

  ref->Destroy();
  // The newcomer may be given what the destroyed entity left free. Neither the old reference nor
  // the old handle may lead to it.
  EntCreate<Probe>(root, "successor");
  EXPECT_FALSE(ref);
  EXPECT_EQ(EntFromHandle(handle), nullptr);
}

// Shots, clays and sprays go during play: what withdraws their ids must have its room already.
TEST_F(EntityTree, DestroyingEntitiesAllocatesNothing) {
  std::vector<ENTBASE*> buoys;
  for (int i = 0; i < 100; ++i) buoys.push_back(EntCreate<ENTBUOY>(root));
  // Counting starts once the buoys and the vector exist, so only the destruction is measured.
  const AllocationCounter allocations;
  for (ENTBASE* buoy : buoys) buoy->Destroy();
  EXPECT_EQ(allocations.Count(), 0);
}

// A creature that makes its own entity in the middle of a stage may bring the number of those alive to a new high,
// where the ids' table grows, unless the room was reserved while the stage loaded. The memory of the entities here is
// made ahead, so that only their ids remain to be counted.
TEST_F(EntityTree, IdsReservedAheadAreIssuedWithoutAllocating) {
  constexpr size_t kMore = 5000;  // well beyond all that have lived at once so far
  std::vector<std::optional<ENTBUOY>> room(kMore);
  EntReserveIds(kMore);
  int64_t allocations = 0;
  {
    const AllocationCounter counter;
    for (std::optional<ENTBUOY>& buoy : room) buoy.emplace();
    // The count is copied out while the counter lives, and the assertions run after its scope has
    // ended.
    allocations = counter.Count();
  }
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(EntFromId(EntIdOf(&*room.back())), &*room.back());
}

TEST_F(EntityTree, SearchesKeepTheirOwnRulesOfMatching) {
  // In depth-first order this buoy, below b, comes before the probe that is also named "f".
  ENTBUOY* const buoy = EntCreate<ENTBUOY>(Find("b"), "f");
  Find("e")->SetName("");
  EXPECT_EQ(EntFindName(root, "f"), buoy) << "depth first";
  EXPECT_EQ(EntFindName(root, ""), nullptr);
  EXPECT_EQ(EntFindName(root, "F"), nullptr);
  // The name is matched first and the type checked afterwards: the first "f" is a buoy, so the
  // result is null although a probe "f" exists further on.
  EXPECT_EQ(EntFind<Probe>(root, "f"), nullptr);
  EXPECT_EQ(EntFind<ENTTYPICAL>(root, "f"), buoy);
  EXPECT_EQ(EntFind<ENTBUOY>(root), buoy);
  EXPECT_EQ(EntFindClass(root, "Buoy"), buoy);
  EXPECT_EQ(EntFindClass(root, "buoy"), nullptr);
  // Class and name need not be met by the same entity: the tree holds a Probe and an "f", and the
  // buoy is returned. Below the buoy there is no Probe, hence null.
  EXPECT_EQ(EntFindClassAndName(root, Probe::classDesc, "f"), buoy);
  EXPECT_EQ(EntFindClassAndName(buoy, Probe::classDesc, "f"), nullptr);

  std::array<ENTBASE*, 4> found{};
  // Collecting and counting ignore the case of the class name, unlike EntFindClass above. The
  // array takes the first four probes in walk order, R, a, b and c, passing over the buoy.
  EXPECT_EQ(EntCollectClass(root, "PROBE", found), 4);
  EXPECT_EQ(found[3], Find("c"));
  EXPECT_EQ(EntCollectExactClass(root, ENTBUOY::classDesc, found), 1);
  EXPECT_EQ(EntCountClass(root, "probe", 100), 7);
  // The last argument caps the count: seven probes exist, but it stops at 3.
  EXPECT_EQ(EntCountClass(root, "probe", 3), 3);
}

TEST_F(EntityTree, RangesFilterByKindAndSurviveDestruction) {
  EntCreate<ENTBUOY>(root, "x")->LinkAsFirstChild(root);
  EntCreate<ENTBUOY>(root, "y");
  std::string names;
  for (ENTBUOY& buoy : root->Children<ENTBUOY>()) names += buoy.GetName();
  // Instances come newest first: f, e, d, c, b, a, R. At f, destroying d takes its child e along,
  // so the loop must step over the very entity that was next. c destroys itself, and its name can
  // still be read in the loop body.
  for (Probe& probe : EntInstances<Probe>()) {
    if (probe.HasName("f")) Find("d")->Destroy();
    if (probe.HasName("c")) probe.Destroy();
    names += probe.GetName();
  }
  EXPECT_EQ(names, "xyfcbaR");
  EXPECT_EQ(EntFirstInstance<Probe>(), Find("f"));
}

TEST_F(EntityTree, HooksFollowAnEntitysLife) {
  EntSetCreateHook([](ENTBASE&) { Probe::trail += " created"; });
  EntSetDestroyHook([](ENTBASE&) { Probe::trail += " going"; });
  EntSetTreeChangedHook([](ENTBASE& entity) { Probe::trail += entity.Parent() ? " linked" : " unlinked"; });
  EntCreate("probe", root)->Destroy();
  // The hooks are taken out before the fixture tears its tree down, or they would run for that
  // too.
  for (const auto set : {EntSetCreateHook, EntSetDestroyHook, EntSetTreeChangedHook}) set(nullptr);
  EXPECT_EQ(Probe::TakeTrail(), " linked created~? going unlinked");
}

TEST_F(EntityTree, SourcePathsAreLimitedAndOutliveAReset) {
  Probe& first = *Find("a");
  EXPECT_TRUE(first.SetSourcePath("First.ini"));
  // "First.ini" and the numbers 1 to 31 make 32 different paths, which is the limit.
  for (int i = 1; i < 32; ++i) EXPECT_TRUE(root->SetSourcePath(std::to_string(i)));
  EXPECT_FALSE(root->SetSourcePath("one too many"));
  EXPECT_EQ(root->SourcePath(), "");
  // This is accepted although the table is full: paths are compared without regard to case, so it
  // shares the entry of "First.ini".
  EXPECT_TRUE(root->SetSourcePath("FIRST.INI"));

  // The reset makes room for new paths, yet an entity that was given one before still reads it.
  EntResetClasses();
  EXPECT_TRUE(root->SetSourcePath("Second.ini"));
  EXPECT_EQ(first.SourcePath(), "First.ini");
}

}  // namespace
