/*
 * Loads entities from ini text in two forms: a world, whose list lines give name, class and
 * parent, and a layout, whose sections give class and parent. Both first build the entities and
 * start them afterwards, so a start can find an entity listed later. The tests compare the tree's
 * outline and the trail that the probes leave as they start, and then disturb the loading with
 * entities that close the shared reader, destroy each other or load another file.
 */
#include "engine/entity/ent_loader.h"

#include <gmock/gmock.h>

#include "engine/platform/text/ini.h"
#include "tests/engine/entity/entity_fixture.h"
#include "tests/support/folders.h"

namespace {

// Closes the reader's file at every chance, and brings a child of its own.
class Meddler : public Probe {
  ENT_CLASS(Meddler, Probe, "Meddler");

 public:
  int Init() override {
    SlIniClose();
    EntCreate<Probe>(this, "Built");
    return Super::Init();
  }
  void LoadProps(std::string_view file) override {
    Super::LoadProps(file);
    SlIniClose();
  }

 private:
  static void RegisterProperties(PropertyList<Meddler>& props) { props.Int("value", &Meddler::intValue); }
};

class EntityFiles : public EntityTest {
 protected:
  EntityFiles() { EntCreateClasses<Meddler>(); }

  // Returns the number of list lines that the loader counted and leaves the number of started
  // entities in started. The two differ when a class is unknown.
  int LoadWorld(std::string_view text, size_t capacity = 100) {
    ENTLOADER loader(capacity, root, world);
    EXPECT_EQ(loader.Open(folder.Write("world.ini", text)), 0);
    const int lines = loader.ReadEntities();
    started = loader.StartAll();
    return lines;
  }

  int LoadLayout(std::string_view text) { return EntLoadLayoutFile(folder.Write("menu.ini", text), root, world); }

  TempFolder folder;
  EntRef<Probe> world = EntCreate<Probe>(root, "W");
  int started = 0;
};

TEST_F(EntityFiles, AWorldIsBuiltAndThenStartedInFileOrder) {
  const std::string text =
      "[Entities]\r\na Probe\r\n\r\n// x Probe\r\nx/ Probe\r\nb\tprobe  c\r\nc Probe R more\r\nx Unknown\r\n"
      "d Probe a\r\n[a]\r\nname=other\r\n";
  // The lines a, b, c, d and x of class Unknown count, but the last makes no entity, so 4 start. A
  // line with a slash is skipped even if the slash is not in front. b asks for parent c before c
  // exists and so lands in the world W, while c names the root R. The name key in section [a] does
  // not rename a.
  EXPECT_EQ(LoadWorld(text), 5);
  EXPECT_EQ(started, 4);
  EXPECT_EQ(Outline(*root), "R(W(a(d) b) c)");
  EXPECT_EQ(Probe::TakeTrail(), "abcd");
  EXPECT_EQ(Find("d")->SourcePath(), folder / "world.ini");
  EXPECT_THAT(debugger.Text(), testing::HasSubstr("Creating entity x of class Unknown\n"));

  LoadWorld(text);
  EXPECT_EQ(Outline(*root), "R(W(a(d) b) c)") << "reloaded in place";
  EXPECT_EQ(Probe::TakeTrail(), "abcd");
}

TEST_F(EntityFiles, SavedEntitiesLoadAgainAndFindEachOther) {
  const std::string list = "[Entities]\nA Buoy\nB Buoy\n";
  // 9 is the draw flag 1 plus the selection, which does not survive loading.
  LoadWorld(list + "[A]\npos.y=2.5\npartnerName=B\nflags=9\n");
  EntRef<ENTBUOY> buoy = EntFind<ENTBUOY>(root, "A");
  EXPECT_EQ(buoy->flags, EF_DRAW) << "loading deselects";
  EXPECT_EQ(buoy->GetPropFloat("bobHeight"), 0.25f);

  buoy->SetFlags(EF_SELECTED | EF_MODIFIED);
  buoy->pos.x = 7;
  // A path below a plain file cannot be written. The modified flag must stay after such a failure,
  // and goes only when a save succeeds.
  EXPECT_FALSE(buoy->SaveProps((folder / "world.ini" / "below a file").string()));
  EXPECT_EQ(buoy->flags, EF_DRAW | EF_SELECTED | EF_MODIFIED);
  EXPECT_TRUE(buoy->SaveProps(buoy->SourcePath()));
  EXPECT_EQ(buoy->flags, EF_DRAW | EF_SELECTED);
  EXPECT_THAT(folder.Read("world.ini"), testing::ContainsRegex("flags=1\r?\n"));

  EntDestroyChildren(world);
  LoadWorld(folder.Read("world.ini"));
  buoy = EntFind<ENTBUOY>(root, "A");
  EXPECT_EQ(buoy->pos, (VECTOR3{7, 2.5f, 0}));
  // B is listed after A, yet A's Start finds it, because starting waits until the list is built.
  EXPECT_EQ(buoy->GetPropVoid("partner"), EntFindName(root, "B"));
}

TEST_F(EntityFiles, LoadingSurvivesEntitiesThatUseTheReader) {
  // The Init of a closes the reader while the list is being read, and also makes the entity that
  // the next line names as its parent.
  LoadWorld("[Entities]\na Meddler\nb Buoy Built\n[a]\nvalue=1\n[b]\npos.x=2\n");
  EXPECT_EQ(Outline(*world), "W(a(Built(b)))");
  EXPECT_EQ(Find("a")->intValue, 1);
  EXPECT_EQ(EntFindName(root, "b")->CopyPos().x, 2);

  LoadLayout("[Entities]\nc\nd\n[c]\nclass=Meddler\nparent=R\nvalue=3\n[d]\nclass=Probe\n");
  EXPECT_EQ(Outline(*root), "R(W(a(Built(b)) d) c(Built))");
  EXPECT_EQ(Find("c")->intValue, 3);
}

TEST_F(EntityFiles, AnEntityDestroyedByAnEarlierStartIsNotStarted) {
  // W is in the file as well, so the existing world is started again, first, and its hook destroys
  // a before a's turn. The trail shows ~a in place of a start, and b still starts.
  world->onVisit = [&] { Find("a")->Destroy(); };
  LoadWorld("[Entities]\nW Probe\na Probe\nb Probe\n");
  EXPECT_EQ(Probe::TakeTrail(), "W~ab");
}

TEST_F(EntityFiles, ALayoutStartsOnlyItsOwnEntitiesInTreeOrder) {
  EntCreate<Probe>(world, "old");
  EntCreate<Probe>(world, "idle");
  // a, b, x and old are counted, though x has no section and creates nothing. old exists already
  // but is listed, so it starts, before its new child b; idle is not listed and stays out of the
  // trail.
  EXPECT_EQ(LoadLayout("[a]\nclass=Probe\n[Entities]\na  \r\n//b\nb\nx\nold\n[b]\nclass=Probe\nparent=old\n"), 4);
  EXPECT_EQ(Outline(*world), "W(old(b) idle a)");
  EXPECT_EQ(Probe::TakeTrail(), "oldba");
  EntStartPending(root);
  EXPECT_EQ(Probe::TakeTrail(), "");
}

TEST_F(EntityFiles, AStartMayLoadAnotherLayout) {
  // The inner load runs while the outer one is still starting its entities, and b must start too.
  EntCreate<Probe>(world, "a")->onVisit = [&] {
    EntLoadLayoutFile(folder.Write("inner.ini", "[Entities]\nb\n[b]\nclass=Probe\n"), root, world);
  };
  LoadLayout("[Entities]\na\n");
  EXPECT_EQ(Probe::TakeTrail(), "ab");
}

TEST_F(EntityFiles, BadFilesLoadWhatTheyCan) {
  ENTLOADER loader(10, root, world);
  EXPECT_EQ(loader.Open((folder / "none.ini").string()), -1);
  EXPECT_EQ(loader.ReadEntities(), 0);
  EXPECT_EQ(EntLoadLayoutFile((folder / "none.ini").string(), root, world), -1);
  EXPECT_EQ(LoadWorld("[Other]\na Probe\n"), 0);
  EXPECT_EQ(LoadLayout(""), 0);

  const std::string longName(40, 'n');
  // Names are cut to 31 characters, so the second long line finds the first entity again but still
  // uses up a place. With a, which cannot be its own parent and goes into the world, the capacity
  // of 3 is spent and b is dropped.
  LoadWorld("[Entities]\n" + longName + " Probe\n" + longName + " Probe\na Probe a\nb Probe\n", 3);
  EXPECT_EQ(Outline(*world), "W(" + longName.substr(0, 31) + " a)");
}

}  // namespace
