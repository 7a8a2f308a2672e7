/*
 * Drives the level editor inside a running game with simulated mouse and keys, and checks the
 * selection, the entities and the files on disk. The Editor fixture loads a small yard of crates,
 * opens the editor with F12 and sets the pick camera by hand, so that screen positions can be
 * worked out in metres. Input takes effect when the game steps, so the tests step between an
 * action and its check. Several tests save, close or reset and then load again, to prove that the
 * state comes from the file and not from memory. The EntityList test at the end needs no game and
 * works on text alone.
 */
#include <gmock/gmock.h>

#include "engine/entity/ent_typical.h"
#include "engine/entity/entity.h"
#include "engine/entity/picking.h"
#include "engine/host/profile_file.h"
#include "engine/host/window.h"
#include "engine/world/terrain/terrain2.h"
#include "tests/harness/harness.h"
#include "tools/editor/dev_win.h"
#include "tools/editor/dev_win_host.h"
#include "tools/editor/dialogs/editor_tools.h"
#include "tools/editor/entity_list.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A cube of two metres.
class ENTCRATE : public ENTTYPICAL {
  ENT_CLASS(ENTCRATE, ENTTYPICAL, "Crate");

 public:
  int Start() override { return Recalc(); }
  // The box is in world space and is derived from pos, so it has to be computed again after each
  // move, or picking would still find the crate at its old place.
  int Recalc() override { return SetCollisionBox({pos - VECTOR3{1, 1, 1}, pos + VECTOR3{1, 1, 1}}); }

  float yaw = 0;
  VECTOR3 scale = {1, 1, 1};
  int count = 0;
  uint32_t tint = 0;

 private:
  static void RegisterProperties(PropertyList<ENTCRATE>& props) {
    AddName(props);
    AddFlags(props, {});
    props.Vector3("pos", &Self::pos);
    // A range without width, and the default of 0 lies outside it: the slider position must still
    // come out as a number.
    props.Angle("yaw", &Self::yaw).Range(1, 1);
    props.Vector3("scale", &Self::scale, {1, 1, 1});
    props.Int("count", &Self::count).Range(0, 55, 2);
    props.PackedColor("tint", &Self::tint);
  }
};

// Crate0012 is at the centre of the view and Crate0040 4 m to its right, at pixel 640 + 4 * 36 =
// 784. Lid is a child of Crate0012 and lies far out of view. The numbers in the names matter too:
// a copy of Crate0012 is expected to become Crate0041, past the highest one in use.
constexpr const char* kYard = R"([Entities]
Crate0012 Crate
Crate0040 Crate
Lid Crate Crate0012

[Crate0012]
pos.x=0
pos.y=0
pos.z=10

[Crate0040]
pos.x=4
pos.y=0
pos.z=10

[Lid]
pos.x=0
pos.y=50
pos.z=0
)";

// The view looks along z from the origin with 90 degrees, so that a metre at the crates is 36 pixels.
class Editor : public testing::Test {
 protected:
  Editor() {
    game.Lua("Game.LoadEntitiesIni('Yard.ini')");
    // Opens the editor, which Window() and Edit() need.
    game.Tap("F12");
    GameSetPickViewMatrix(Mat4Identity());
    // The angle is the vertical one: at a depth of 10 m half the view's height is 10 m, and 360
    // pixels / 10 m gives the 36 pixels.
    GameSetPickFov(kPi / 2);
    GameSetPickAspect(1280, 720);
  }

  // The window object is still there after Close(), and tests go on using it before the editor is
  // opened again.
  DEVWIN& Window() { return static_cast<DEVWINHOST*>(game.Game().Editor())->Window(); }
  EditSession& Edit() { return Window().edit; }
  ENTCRATE& Crate(const char* name) { return game.Find<ENTCRATE>(name); }
  std::string Yard() { return ReadWholeFile(game.DataFolder() / "Yard.ini"); }

  std::vector<std::string> Selected() {
    std::vector<std::string> names;
    // Names come in the order of the selection, which the tests compare as well.
    for (ENTBASE* entity : Edit().selection.Entities()) names.push_back(entity->GetName());
    return names;
  }

  void Drag(std::initializer_list<host::Point> path) {
    for (const host::Point& point : path) {
      game.MoveMouseTo(point.x, point.y);
      // The button goes down at the first point, before the step, so the drag starts there. The
      // comparison of addresses needs the loop to go by reference; a copy would never match.
      if (&point == path.begin()) game.Press("MouseLeft");
      game.Step();
    }
    game.Release("MouseLeft");
    game.Step(2);
  }

  CVARWINNUMBER& Row(std::string_view label) {
    // The rows are those of the current selection. The label must be among them, and the row must
    // be a numeric one, or the cast throws.
    const auto& rows = Window().Tools().entityProperties.Panel().Rows();
    return dynamic_cast<CVARWINNUMBER&>(**std::ranges::find(rows, label, &CVARWIN::Label));
  }

  // The crate class has to be published while the game is set up, since Yard.ini names it as
  // "Crate".
  Harness game{{.files = {{"Yard.ini", kYard}, {"EditorInit.lua", ""}},
                .changeParts = [](GameParts& parts) { parts.classes.push_back(Publish<ENTCRATE>()); }}};
};

TEST_F(Editor, ClicksSelectAndOnlyARealDragMoves) {
  // Six pixels still count as a click: the crate is selected but neither moved nor marked as
  // modified.
  Drag({{640, 360}, {646, 360}});
  EXPECT_THAT(Selected(), ElementsAre("Crate0012"));
  EXPECT_FALSE(Crate("Crate0012").TestFlags(EF_MODIFIED));

  game.Press("LCtrl");
  game.Click(784, 360);
  game.Release("LCtrl");
  // Starts on a crate that is already selected, so both stay selected and move together. Without
  // ground under the cursor a pixel is worth 0.02 m: 50 to the right add 1 to x, and 25 up add 0.5
  // to z.
  Drag({{640, 360}, {690, 335}});
  EXPECT_THAT(Selected(), ElementsAre("Crate0012", "Crate0040"));
  EXPECT_EQ(Crate("Crate0040").pos, (VECTOR3{5, 0, 10.5f}));
  EXPECT_EQ(Window().Tools().entityProperties.Caption(), "Crate0012 (Crate)");

  // Space locks the selection, so a click on nothing does not clear it; the second Space unlocks
  // it again.
  game.Tap("Space");
  game.Click(100, 100);
  EXPECT_EQ(Selected().size(), 2u) << "locked";
  game.Tap("Space");
  game.Click(100, 110);
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_FALSE(Crate("Crate0012").TestFlags(EF_SELECTED));
  EXPECT_EQ(Window().Tools().entityProperties.Caption(), "No entity selected");
}

// From ten metres above flat ground, a pixel at the bottom quarter of the view looks at the ground 20 metres ahead, and
// 180 pixels to the side of it is 10 metres to the side.
// Nothing lights up for the booth that the eye stands in, nor once the pointer has left the game's window.
TEST_F(Editor, HighlightsOnlyWhatIsUnderThePointer) {
  // The booth stays at the origin, where the eye is, so its box encloses the eye.
  ENTCRATE& booth = game.Create<ENTCRATE>("Booth");
  booth.Start();
  const auto hovered = [&] { return Edit().selection.Hovered(); };
  for (const auto& [x, y, expected] : {std::tuple{640, 360, "Crate0012"}, {784, 360, "Crate0040"}, {100, 100, ""}}) {
    game.MoveMouseTo(x, y);
    game.Step();
    EXPECT_EQ(hovered() ? hovered()->GetName() : "", expected) << x << ", " << y;
    // The flag marks what is highlighted, and so it is also set for a crate that is merely hovered
    // over.
    EXPECT_FALSE(booth.TestFlags(EF_SELECTED)) << x << ", " << y;
  }

  game.MoveMouseTo(640, 360);
  game.Step();
  // The last known pointer position is still on Crate0012, so only this event can end the
  // highlight.
  host::PostEvent({.type = host::Event::Type::kPointerLeft});
  game.Step();
  EXPECT_EQ(hovered(), nullptr);
  EXPECT_FALSE(Crate("Crate0012").TestFlags(EF_SELECTED));
  game.MoveMouseTo(784, 360);
  game.Step();
  EXPECT_EQ(hovered(), &Crate("Crate0040"));
}

TEST_F(Editor, ADragOverTheGroundPutsTheSelectionWhereTheCursorMeetsIt) {
  game.Create<ENTTERRAIN2>("Terrain").Start();
  // Moving the world down by 10 m puts the eye 10 m above the ground.
  GameSetPickViewMatrix(Mat4Translation({0, -10, 0}));
  Edit().selection.SelectOnly(&Crate("Crate0040"));
  Edit().selection.AddToSelection(&Crate("Crate0012"));
  // Locked, so that pressing the button on bare ground does not clear the selection.
  game.Tap("Space");
  Drag({{640, 540}, {820, 540}});
  EXPECT_THAT(Selected(), ElementsAre("Crate0040", "Crate0012"));
  // The cursor ends over x = 10, z = 20. Crate0040, selected first, lands exactly there, and
  // Crate0012 keeps its place 4 m to the left of it, at x = 6.
  for (const auto& [name, x, z] : {std::tuple{"Crate0040", 10.0f, 20.0f}, {"Crate0012", 6.0f, 20.0f}}) {
    EXPECT_NEAR(Crate(name).pos.x, x, 1e-3) << name;
    EXPECT_NEAR(Crate(name).pos.z, z, 1e-3) << name;
    EXPECT_EQ(Crate(name).pos.y, 0) << name;
  }

  // Above the horizon the cursor meets no ground, and nothing moves.
  Drag({{640, 540}, {820, 100}});
  EXPECT_NEAR(Crate("Crate0040").pos.x, 10, 1e-3);
}

TEST_F(Editor, EverythingDoneIsThereAfterSavingAndLoading) {
  game.Press("LShift");
  // With Shift held, the drag moves a copy and leaves the original: 100 pixels to the left are -2
  // m.
  Drag({{640, 360}, {540, 360}});
  game.Release("LShift");
  // While the key is held, 50 pixels to the right add 1 to the yaw (Y) or take the scale from 1 to
  // 2 (X). The mouse also moves up, from 360 to 100, which must not count.
  for (auto [key, x] : {std::pair{"Y", 590}, {"X", 640}}) {
    game.Press(key);
    game.MoveMouseTo(x, 100);
    game.Release(key);
    game.Step();
  }
  ASSERT_THAT(Selected(), ElementsAre("Crate0041"));
  const std::string made = DevRandomName(gEngine.root, "Crate");
  // The new crate appears at the selected one, so it shares the position of Crate0041.
  Edit().DevCreateEntityNear("Crate", made);

  Edit().selection.SelectOnly(&Crate("Crate0012"));
  // Equal limits take the chance out of it: the crate rises by exactly 3.
  Edit().settings.rndPosMin = Edit().settings.rndPosMax = {0, 3, 0};
  Edit().Randomize(EditSession::Aspect::kPosition);
  // The old name has to be remembered before the change, so that saving can rename the entity's
  // entries in the file instead of adding new ones.
  Edit().RememberName(Crate("Crate0012"));
  Crate("Crate0012").SetName("Box");
  Edit().SaveAllChanged();
  EXPECT_FALSE(Crate("Box").TestFlags(EF_MODIFIED));

  // Empties the world, so that everything checked below comes from the file.
  game.Game().ResetWorld();
  game.Lua("Game.LoadEntitiesIni('Yard.ini')");
  game.Step();
  // Box, Crate0040, Lid, Crate0041 and the one with the random name.
  EXPECT_EQ(EntCountClass(gEngine.root, "Crate", 99), 5);
  EXPECT_EQ(Crate("Box").pos, (VECTOR3{0, 3, 10}));
  // Lid itself was not edited, yet its parent entry in the file has to follow the new name.
  EXPECT_EQ(Crate("Lid").Parent(), &Crate("Box"));
  EXPECT_EQ(Crate("Crate0041").pos, (VECTOR3{-2, 0, 10}));
  EXPECT_EQ(Crate("Crate0041").yaw, 1);
  EXPECT_EQ(Crate("Crate0041").scale, (VECTOR3{2, 2, 2}));
  EXPECT_EQ(Crate(made.c_str()).pos, (VECTOR3{-2, 0, 10}));
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(Editor, ASaveThatFailsSaysSoAndKeepsTheFileAndTheMark) {
  ENTCRATE& lid = Crate("Lid");
  Edit().selection.SelectOnly(&lid);
  Edit().RememberName(lid);
  Edit().Changed(lid);
  // The first name is taken, and the second would split into name and class on its line of the
  // entity list.
  for (const char* name : {"Crate0040", "two words"}) {
    lid.SetName(name);
    Edit().SaveSelected();
  }
  lid.SetName("Lid");
  // Yard.ini is a file, so no file can be written below it.
  lid.SetSourcePath((game.DataFolder() / "Yard.ini/x.ini").string());
  Edit().SaveSelected();
  // One message for each of the three attempts, while the file stays the same byte by byte.
  EXPECT_EQ(game.Messages().size(), 3u);
  EXPECT_EQ(Yard(), kYard);
  EXPECT_TRUE(lid.TestFlags(EF_MODIFIED));
}

// An entity may name its file in any spelling; the user is told the file that took the edit, as the disk spells it.
TEST_F(Editor, ASaveTellsWhichFileItWroteAndWhichItCouldNot) {
  const std::string yard = (game.DataFolder() / "Yard.ini").string();
  ENTCRATE& lid = Crate("Lid");
  lid.SetSourcePath(gEngine.dataPath + "yard.INI");
  Edit().selection.SelectOnly(&lid);
  Edit().SaveSelected();
  EXPECT_EQ(Edit().saveReport, "Saved Lid to " + yard);
  EXPECT_THAT(game.Log(), HasSubstr("Saved Lid to " + yard + "\n"));

  Edit().selection.AddToSelection(&Crate("Crate0012"));
  Edit().SaveSelected();
  EXPECT_EQ(Edit().saveReport, "Saved 2 entities to " + yard);

  const std::string folder = (game.DataFolder() / "Yard.ini" / "x.ini").string();
  // Two files now take part and one fails: the report names both results, but only the failure
  // brings up a message.
  Crate("Crate0012").SetSourcePath(folder);
  Edit().SaveSelected();
  EXPECT_EQ(Edit().saveReport, "Saved Lid to " + yard + "; could not save Crate0012 to " + folder);
  ASSERT_EQ(game.Messages().size(), 1u);
  EXPECT_THAT(game.Messages()[0].text, HasSubstr(folder));
  EXPECT_THAT(game.Log(), HasSubstr("could not save Crate0012 to " + folder));
}

TEST_F(Editor, NewNamesAreShortAndUnique) {
  EXPECT_EQ(DevUniqueName(gEngine.root, "Lid"), "Lid0001");
  // This name already has the full length of 31 characters, so its end is cut to 27 to make room
  // for four digits.
  ENTCRATE& crate = game.Create<ENTCRATE>(std::string(31, 'a'));
  EXPECT_EQ(Edit().DuplicateEntity(&crate)->GetName(), std::string(27, 'a') + "0001");
  EXPECT_EQ(Edit().DuplicateEntity(&crate)->GetName(), std::string(27, 'a') + "0002");
  // The root cannot be copied.
  EXPECT_EQ(Edit().DuplicateEntity(gEngine.root), nullptr);
}

TEST_F(Editor, RowsWriteTheirMembersWithoutClamping) {
  ENTCRATE& crate = Crate("Lid");
  Edit().selection.SelectOnly(&crate);
  game.Step();
  Row("pos.y").OnEdit("1.50000");
  EXPECT_EQ(Row("pos.y").Text(), "1.5");
  EXPECT_EQ(Row("yaw").Position(), 0);
  // A page back and a line forward end at -3, below the range's minimum of 0: the range shapes the
  // slider but does not limit the value.
  Row("count").OnPage(-1);
  Row("count").OnLine(1);
  EXPECT_EQ(crate.count, -3);
  // The thumb is given as a fraction, so 1 is the upper end of the range.
  Row("count").OnThumb(1);
  EXPECT_EQ(crate.count, 55);
  Row("tint.a").OnLine(1);
  Row("tint.g").OnEdit("258");
  // A channel keeps only its low 8 bits, so 258 becomes 2 and does not spill into its neighbour;
  // the channels not edited stay at 0xFF.
  EXPECT_EQ(crate.tint, 0x00FF02FFu);
  game.Step();
  EXPECT_TRUE(crate.TestFlags(EF_MODIFIED));
  // The position of 1.5 plus 1, so the edit has also made the crate compute its box again.
  EXPECT_EQ(crate.collisionBox.max.y, 2.5f);
}

TEST_F(Editor, OutlivesWhateverItLooksAt) {
  for (const char* name : {"Crate0040", "Lid", "Scene", "Crate0012"}) Edit().selection.AddToSelection(&game.Find(name));
  game.Step();
  Crate("Lid").Destroy();
  // Checked without a step: a destroyed entity must leave the selection at once, before anything
  // can use its pointer.
  EXPECT_THAT(Selected(), ElementsAre("Crate0040", "Scene", "Crate0012"));
  Row("count").OnLine(1);
  Crate("Crate0040").Destroy();
  game.Step();
  // Crate0040 was the first of the selection; after its end and one frame nothing is selected.
  EXPECT_THAT(Selected(), IsEmpty());
  EXPECT_TRUE(gEngine.sceneView->TestFlags(EF_SELECTED)) << "or nothing would be highlighted any more";

  // The root has no position, box or parent.
  Edit().selection.SelectOnly(gEngine.root);
  Edit().MoveSelectionXZ(1, 1);
  Edit().ObserveSelection();
  Edit().DuplicateSelection();
  // With only the root selected there is no place to be near to, so nothing is created.
  EXPECT_EQ(Edit().DevCreateEntityNear("Crate", "Stray"), nullptr);
  Edit().selection.SelectOnly(&Crate("Crate0012"));
  game.Step();
}

// Entities come and go under the game's own hand too, and the tree follows them.
TEST_F(Editor, TheEntityTreeListsWhatTheGameMakesAfterItOpened) {
  const DEVDIALOGENTITYTREE2& tree = Window().Tools().entityTree;
  // Made by the engine and not through the editor, so the tree has to learn of it by itself.
  ENTBASE& spark = *EntCreate("Crate", &Crate("Lid"));
  game.Step();
  EXPECT_TRUE(tree.Lists(spark));
  EXPECT_TRUE(tree.Lists(Crate("Lid")));

  Window().Close();
  EntCreate("Crate", gEngine.root)->Destroy();  // with no editor to tell
}

TEST_F(Editor, RemembersItsSettingsAndDialogs) {
  Edit().selection.SelectOnly(&Crate("Lid"));
  Edit().settings.rndYawMax = 2;
  Window().Tools().randomizer.Hide();
  Window().Close();
  EXPECT_FALSE(Crate("Lid").TestFlags(EF_SELECTED));
  // Wipes the settings in memory, so that the value found after reopening can only come from the
  // file.
  Edit().settings = {};
  game.Tap("F12");
  EXPECT_EQ(Edit().settings.rndYawMax, 2);
  EXPECT_EQ(Edit().settings.rndScaleMin.y, 0.5f);
  EXPECT_FALSE(Window().Tools().randomizer.IsVisible());
  EXPECT_TRUE(Window().Tools().entityTree.IsVisible());
}

// The editor's window is put somewhere else and reopens there; a dialog shown at its stored place keeps it.
TEST_F(Editor, ItsWindowAndDialogsReopenWhereTheyWereClosed) {
  const std::filesystem::path settings = game.UserFolder().parent_path() / "VornicEditor" / "EditorConfig.ini";
  Window().Native()->SetPosition({100, 50});
  Window().Native()->SetClientSize({300, 200});
  Window().Close();
  // Edited while the editor is closed, since closing writes this file and opening reads it.
  host::ProfileFile written(settings.string());
  written.Set("Randomizer", "x", "40");
  written.Set("Randomizer", "y", "60");
  written.Set("Randomizer", "width", "250");
  written.Set("Randomizer", "height", "210");
  ASSERT_TRUE(written.Save());

  game.Tap("F12");
  game.Step(2);
  EXPECT_EQ(Window().Native()->Position(), (host::Point{100, 50}));
  EXPECT_EQ(Window().Native()->ClientSize(), (host::Size{300, 200}));
  // Closing stores all places again; the values must not have drifted by a window border on the
  // way.
  Window().Close();
  const host::ProfileFile saved(settings.string());
  for (const auto& [section, key, value] : {std::tuple{"Dev Windows", "x", "100"},
                                            {"Dev Windows", "y", "50"},
                                            {"Dev Windows", "width", "300"},
                                            {"Dev Windows", "height", "200"},
                                            {"Randomizer", "x", "40"},
                                            {"Randomizer", "y", "60"},
                                            {"Randomizer", "width", "250"},
                                            {"Randomizer", "height", "210"}})
    EXPECT_EQ(saved.Get(section, key).value_or("none"), value) << section << " " << key;
}

TEST_F(Editor, TheDebuggerFollowsAScriptUntilItIsGone) {
  game.WriteFile("Loop.lua",
                 "local function rest()\n  Script.WaitFrame(1)\nend\nlaps = 0\nwhile laps < 5 do\n  rest()\n  laps = "
                 "laps + 1\nend\n");
  LbRunScriptFile(gEngine.dataPath + "Loop.lua");
  DEVDIALOGSCRIPTDEBUG& debugger = Window().Tools().scriptDebugger;
  debugger.Refresh();
  game.Step(2);
  EXPECT_EQ(debugger.Follower().shownLine, 2);
  EXPECT_EQ(debugger.Follower().source[1], "  Script.WaitFrame(1)");
  // The innermost call comes first.
  EXPECT_THAT(debugger.Follower().callStack,
              ElementsAre("WaitFrame - C [C]", HasSubstr("rest - Lua"), HasSubstr(" - main")));
  ScriptFollower::Watch laps{"laps"}, unknown{"unknown"};
  for (auto* watch : {&laps, &unknown}) debugger.Follower().Evaluate(*watch);
  // Two steps have finished two laps. A name that the script does not know reads as nil.
  EXPECT_EQ(laps.type + " " + laps.value + " " + unknown.value, "number 2.000000 nil");

  // Enough steps for all five laps, so the script has ended when the debugger is asked again and
  // then hidden.
  game.Step(10);
  debugger.Follower().Evaluate(laps);
  debugger.Hide();
}

TEST(EntityList, KeepsTheFormOfALayout) {
  EntityList list(
      "[Entities]\r\n// "
      "all\r\nFrame\r\nButton\r\n\r\n[Frame]\r\nclass=F\r\n[Button]\r\nparent=Frame\r\ntext=Frame\r\n[New]\nx=1\n");
  // The section [New] is there already: it keeps x=1 and gets its class and parent on top. The
  // class goes into the section because this list holds bare names.
  list.Add("New", "B", "Frame");
  // The list, the section title and the parent entry follow the new name, but text=Frame is plain
  // text and stays.
  list.Rename("Frame", "Box");
  EXPECT_EQ(
      list.Text(),
      "[Entities]\r\n// all\r\nBox\r\nButton\nNew\r\n\r\n[Box]\r\nclass=F\r\n[Button]\r\nparent=Box\r\ntext=Frame\r\n"
      "[New]\nclass=B\nparent=Box\nx=1\n");

  // Without a list one is put before the sections, and here the class stands beside the name.
  EntityList stray("[Rock]\nx=1\n");
  stray.Add("Rock", "Stone", "");
  EXPECT_EQ(stray.Text(), "[Entities]\nRock Stone\n\n[Rock]\nx=1\n");
}

}  // namespace
