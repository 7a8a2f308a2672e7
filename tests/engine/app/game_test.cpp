/*
 * Tests the whole game through Harness, which starts it with chosen settings, files and parts,
 * steps its frames by hand and evaluates Lua in it. A Witness entity placed in the tree records
 * the input, events and draws that reach it, and FakeEditor stands in for the editor. Between them
 * they show how input, time, loading and the mouse are shared out within a frame. Several tests
 * change globals such as gEngine or the cursor variables, so a new one should not rely on values
 * it has not set.
 */
#include "engine/app/game.h"

#include <gmock/gmock.h>

#include "engine/app/editor_host.h"
#include "engine/entity/entity.h"
#include "engine/entity/game_event_queue.h"
#include "engine/entity/utility/null_entity.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/progress.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "engine/render/kernel/device.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Notes what reaches it.
class Witness : public ENTBASE {
  ENT_CLASS(Witness, ENTBASE, "Witness");

 public:
  // Pad states are left out, so that the expected lists hold just the input a test causes. Passing
  // the event on lets the menus and the keyboard entity both see the same key.
  int HandleInput(const SLINPUTEVENT& event) override {
    if (event.type != SLEV_PADSTATE) inputs.push_back(event.type);
    return kInputPassOn;
  }
  // An event whose data is a number other than zero makes the witness post that number as a new
  // event, which is how a test gets a push in the middle of the drain.
  int GameEvent(int code, const GameEventData& data) override {
    events.push_back(code);
    if (data.Integer() != 0) GeQueuePush(data.Integer());
    return kVisitChildren;
  }
  // Notes whether the world's view was switched on during this draw. The progress call checks that
  // a load inside a frame is harmless: it must return 0, and if it drew a frame of its own, the
  // count of draws would be too high.
  int Draw() override {
    ++draws;
    worldWasShown = gEngine.sceneView->TestFlags(EF_DRAW);
    return SlProgress(0, "a load in the middle of a frame") == 0;
  }
  void GainKeyboard() override { hasKeyboard = true; }
  void LoseKeyboard() override { hasKeyboard = false; }
  // Puts the editor's input into the same list as the game's, so a test can look in one place.
  void EditInput(SLINPUTEVENT& event) override { HandleInput(event); }
  void EditUpdate(float dt) override { edited += dt; }

  std::vector<int> inputs;
  std::vector<int> events;
  int draws = 0;
  bool worldWasShown = false;
  bool hasKeyboard = false;
  float edited = 0;
};

// Given to the harness as changeParts, since the class has to be known to the game before an ini
// file can name it.
void AddWitness(GameParts& parts) { parts.classes.push_back(Publish<Witness>()); }

TEST(Game, ReadsTheSettingsOfItsMode) {
  {
    // The inner scope ends this game before the next one starts. In a window the harness's width
    // of 800 counts and hRes is ignored; the full-screen game below takes hRes, 1000, instead.
    // TRUE and 1 are both read as true.
    Harness game({.width = 800, .settings = {{"windowed", "TRUE"}, {"runWhileInactive", "TRUE"}, {"hRes", "1000"}}});
    EXPECT_TRUE(game.Game().windowed && game.Game().runWhileInactive);
    EXPECT_EQ(gD3d.renderWidth, 800);
  }
  Harness game({.width = 800, .settings = {{"windowed", "0"}, {"runWhileInactive", "1"}, {"hRes", "1000"}}});
  EXPECT_FALSE(game.Game().windowed || game.Game().runWhileInactive);
  EXPECT_EQ(std::pair(gD3d.renderWidth, gD3d.renderHeight), std::pair(1000, 480));
}

TEST(Game, DoesNotStartWhenTheDisplayDialogIsClosed) {
  const auto decline = [](GameParts& parts) { parts.runDisplayDialog = [](auto, auto) { return false; }; };
  EXPECT_THROW(Harness({.changeParts = decline}), std::runtime_error);
}

TEST(Game, WithoutItsDataItNamesTheFileAndDoesNotStart) {
  const TempFolder empty;
  try {
    Harness game({.installation = empty.Path()});
    ADD_FAILURE() << "it started";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("/program/Data/Startup.lua: No such file or directory"));
  }
}

// The one box names the file, and the frames until the end reach no game object that is not there.
TEST(Game, EndsWithoutATreeWhenTheStartupScriptDoesNotCompile) {
  // The open parenthesis makes the script end too early, which gives a syntax error at the end of
  // the file. The installation is empty, so there is no other data to fall back on.
  const TempFolder empty;
  Harness game({.files = {{"Startup.lua", "Game.CreateEntityTree("}}, .installation = empty.Path()});
  EXPECT_THAT(game.Messages(),
              ElementsAre(Field(&host::Message::text, testing::HasSubstr("/program/Data/Startup.lua:1: unexpected "
                                                                         "symbol near '<eof>'"))));
  // These calls would normally need the tree. None of them may add a second message or crash, and
  // progress answers 1 here, where a running game gets 0.
  game.Lua("Game.CreateEntityTree() Game.LoadEntitiesIni('World.ini')");
  EXPECT_EQ(SlProgress(0, ""), 1);
  game.Game().ResetWorld();
  game.Tap("Esc");
  EXPECT_FALSE(game.IsRunning());
  EXPECT_EQ(game.Game().exitCode, 1);
  EXPECT_EQ(game.Messages().size(), 1u);
}

// Plays the same short game twice and compares a random number, the clock at the start and at the
// end, and the size of the tree. Any state carried over from the first run would show as a
// difference.
TEST(Game, StartsTheSameWayEveryTime) {
  const auto run = [] {
    Harness game;
    const float clockAtStart = GameTimeSeconds;
    // An entity outside the tree is not reached by deleting the tree, yet it too must be gone when
    // the game has ended, as the check after the first run shows.
    game.Lua("Entity.Create('EntNull')");  // in no tree
    game.Step(3);
    return std::tuple(SlRand(), clockAtStart, GameTimeSeconds, gEngine.root->CountSubtree());
  };
  const auto first = run();
  EXPECT_FALSE(EntFirstInstance<ENTNULL>());
  EXPECT_EQ(run(), first);
}

TEST(Game, LoadsEntitiesUnderFirstAndResetsTheWorld) {
  Harness game({.files = {{"A.ini", "[Entities]\nFirst EntNull\n"}, {"Maps/B.ini", "[Entities]\nW Witness\n"}},
                .changeParts = AddWitness});
  const std::string dataPath = game.Eval("Game.GetDataPath()");
  // The names differ from the files in case and use a backslash, and must still be found. W comes
  // from the second file and ends up below First from the first one, so its grandparent is World.
  game.Lua(R"(Game.LoadEntitiesIni("a.ini") Game.LoadEntitiesIni("maps\\b.ini") Game.CreateEntityTree())");
  EXPECT_EQ(game.Find("W").Parent()->Parent(), &game.Find("World"));
  EXPECT_EQ(game.Eval("Game.GetDataPath()"), dataPath);
  EXPECT_EQ(game.Eval("Entity.GetName(Game.GetMenuEntity()), Game.GetViewportEntity() == NULLENT"), "Menus, true");

  // This witness hangs under the root and survives the reset of the world, so losing the keyboard
  // is the work of ResetWorld and not of its own destruction.
  Witness& keyboard = game.Create<Witness>("K", gEngine.root);
  GameSetKeyboardEntity(&keyboard);
  EXPECT_TRUE(keyboard.hasKeyboard);
  game.Game().ResetWorld();
  EXPECT_FALSE(keyboard.hasKeyboard);
  // The count includes the entity itself, so 1 means that World has no children left.
  EXPECT_EQ(gEngine.world->CountSubtree(), 1);
}

// A key arrives as its raw event, followed by the function bound to it; letting go sends the
// function's code plus one. Menus and the keyboard entity both get the pair, while an entity that
// is neither gets nothing.
TEST(Game, InputReachesTheMenusAndTheKeyboardEntity) {
  Harness game({.changeParts = AddWitness});
  Witness& menu = game.Create<Witness>("M", gEngine.menus);
  Witness& player = game.Create<Witness>("P");
  Witness& bystander = game.Create<Witness>("B");
  game.Lua("Game.SetKeyboardEnt(Entity.FindName(Game.GetWorldEntity(), 'P'))");

  const std::pair<const char*, std::vector<int>> cases[] = {
      {"Esc", {SLEV_KEYDOWN, 51, SLEV_KEYUP, 52}},
      {"ExLeft", {SLEV_KEYDOWN, 45, SLEV_KEYUP, 46}},
      {"R", {SLEV_KEYDOWN, GFN_RELOAD, SLEV_KEYUP, GFN_RELOAD + 1}},
      {"MouseLeft", {SLEV_MOUSE0DOWN, GFN_FIRE, SLEV_MOUSE0UP, GFN_FIRE + 1}},
      {"MouseRight", {SLEV_MOUSE1DOWN, GFN_ZOOM, SLEV_MOUSE1UP, GFN_ZOOM + 1}},
  };
  for (const auto& [key, expected] : cases) {
    game.Tap(key);
    // The exchange empties the list, so that the next key starts from nothing.
    EXPECT_EQ(std::exchange(menu.inputs, {}), expected) << key;
    EXPECT_EQ(std::exchange(player.inputs, {}), expected) << key;
  }
  EXPECT_THAT(bystander.inputs, IsEmpty());

  // With the keyboard entity destroyed, input has to go on reaching the menus.
  player.Destroy();
  game.Type("a");
  game.MoveMouseTo(5, 5);
  game.Step();
  // Both thumb sticks pressed together act as one key function, GFN_DEBUGDISPTOGGLE, and not as
  // two.
  game.TapPad(host::GamePadState::kRightThumb | host::GamePadState::kLeftThumb);
  EXPECT_THAT(menu.inputs, ElementsAre(SLEV_CHAR, SLEV_MOUSEDELTA, SLEV_MOUSEPOS, SLEV_MOUSEMOVE, GFN_DEBUGDISPTOGGLE));
  EXPECT_TRUE(gEngine.debug.treesKeepNearModel);
}

TEST(Game, AnEventPostedDuringTheDrainComesInTheSameFrame) {
  Harness game({.changeParts = AddWitness});
  const Witness& witness = game.Create<Witness>();
  // The first event carries 501 as its data, and the witness answers by posting that. The second
  // carries no number, so the chain ends there.
  GeQueuePush(500, 501);
  game.Step();
  EXPECT_THAT(witness.events, ElementsAre(500, 501));
}

// At a quarter of the speed a frame counts 5 ms, so 19 frames make 95 ms, short of the 99 awaited,
// and the 20th makes 100. The script that waits for 19 frames is done by then, because frames are
// counted whatever the time scale.
TEST(Game, TimeKeysSlowScriptsThatWaitForTimeButNotForFrames) {
  Harness game;
  game.Lua("Game.BindKey('T', GFN_TIMEDIV4)");
  game.Tap("T");
  game.Lua("Script.WaitSec(0.099) timed = true");
  game.Lua("Script.WaitFrame(19) counted = true");
  game.Step(19);  // 5 ms each
  EXPECT_EQ(game.Eval("timed, counted"), "nil, true");
  game.Step();
  EXPECT_EQ(game.Eval("timed"), "true");

  // The keys multiply the scale set here and not each other's result, with 1024 for normal speed:
  // 0.5 x 2 gives 1024, and 0.5 / 20 gives 25.6, cut to 25. Building on the key before would give
  // 51.
  game.Game().SetTimeScale(0.5f);
  for (const auto& [key, scale] : {std::pair{GFN_TIMEX2, 1024u}, {GFN_TIMEDIV20, 25u}, {GFN_TIMEX0, 0u}}) {
    SlInputPostEvent(key);
    game.Step();
    EXPECT_EQ(gEngine.timer->scale, scale);
  }
}

// Stage, menu and start-up scripts bind keys and send events by these names.
constexpr std::pair<const char*, int> kGameConstants[] = {
    {"FALSE", 0},
    {"TRUE", 1},
    {"GFN_NULL", 1000},
    {"GFN_THRT_UP", 1003},
    {"GFN_THRT_DN", 1005},
    {"GFN_STRAFE_LEFT", 1007},
    {"GFN_STRAFE_RIGHT", 1009},
    {"GFN_FIRE", 1013},
    {"GFN_FIREPRI", 1089},
    {"GFN_FIRESEC", 1091},
    {"GFN_VIEWTGL", 1045},
    {"GFN_CONSOLE", 1178},
    {"GFN_QUICKEXIT", 1083},
    {"GFN_WIREFRAME", 1023},
    {"GFN_JUMP", 1166},
    {"GFN_CROUCH", 1168},
    {"GFN_PLAYERTOOBSERVER", 1172},
    {"GFN_VIEWPLAYER1", 1148},
    {"GFN_VIEWOBSERVER", 1174},
    {"GFN_CLEARSCREEN", 1176},
    {"GFN_DRAWBOXES", 1142},
    {"GFN_DRAWSHADOWS", 1146},
    {"GFN_TOGGLEDEVMODE", 1118},
    {"GFN_TOGGLEDEVINFO", 1049},
    {"GFN_DRAWMODELS", 1180},
    {"GFN_DRAWWATER", 1041},
    {"GFN_DRAWTERRAIN", 1029},
    {"GFN_DRAWENTDEV", 1102},
    {"GFN_RUNSCRIPT1", 1258},
    {"GFN_FISHCAM", 1186},
    {"GFN_ARROWCAM", 1188},
    {"GFN_KEYFRAMECAM", 1190},
    {"GFN_TRACK_LEFT", 1192},
    {"GFN_TRACK_RIGHT", 1194},
    {"GFN_DUMPFRAMES", 1196},
    {"GFN_TOGGLETEST", 1095},
    {"GFN_DRAWGRASS", 1182},
    {"GFN_DRAWFISH", 1184},
    {"GFN_TOGGLEMOUSEMODE", 1198},
    {"GFN_TIMEX0", 1202},
    {"GFN_TIMEX1d5", 1204},
    {"GFN_TIMEX10", 1350},
    {"GFN_TIMEX8", 1348},
    {"GFN_TIMEX4", 1208},
    {"GFN_TIMEX2", 1206},
    {"GFN_TIMENORMAL", 1200},
    {"GFN_TIMEDIV2", 1210},
    {"GFN_TIMEDIV4", 1212},
    {"GFN_TIMEDIV8", 1346},
    {"GFN_TIMEDIV10", 1344},
    {"GFN_TIMEDIV20", 1342},
    {"GFN_DRAWHUD", 1108},
    {"GFN_INCDETAIL", 1246},
    {"GFN_DECDETAIL", 1248},
    {"GFN_RUNSCRIPT0", 1256},
    {"GFN_RUNSCRIPT19", 1294},
    {"GFN_CAMDISTANCE", 1312},
    {"GFN_SHOWZONES", 1314},
    {"GFN_IGNOREZONES", 1316},
    {"GFN_BUILDSHADOWMAP", 1318},
    {"GFN_INCVISDIST", 1320},
    {"GFN_DECVISDIST", 1322},
    {"GFN_ACTIVATE", 1324},
    {"GFN_HIDEHUD", 1336},
    {"GFN_DISMOUNT", 1338},
    {"GFN_RESET", 1340},
    {"GFN_TGLWPTPATHVIS", 1352},
    {"GFN_PAUSE", 1116},
    {"GFN_FOLIAGE2BOX", 1354},
    {"GFN_DRAWHITZONES", 1356},
    {"GFN_DRAWNAMES", 1358},
    {"GFN_DEBUGDISPTOGGLE", 1360},
    {"GFN_ENDSTAGE", 1362},
    {"GFN_HUNTERVISION", 1379},
    {"GFN_CHANGEWEAPON_FORWARD", 1381},
    {"GFN_CHANGEWEAPON_REVERSE", 1383},
    {"GFN_SELECT_SINGLE_RIFLE", 1385},
    {"GFN_SELECT_AUTO_RIFLE", 1387},
    {"GFN_SELECT_SHOTGUN", 1389},
    {"GFN_SELECT_PISTOL", 1391},
    {"GFN_SELECT_BOW", 1393},
    {"GFN_CYCLEPRIMARYWEAP", 1395},
    {"GFN_ZOOM", 1397},
    {"GFN_ADDHEART", 1399},
    {"GFN_FULLYAUTO", 1401},
    {"GFN_RELOAD", 1403},
    {"GFN_SCREENDUMP", 1128},
    {"GFN_TGLLAYER0", 1364},
    {"GFN_TGLLAYER1", 1366},
    {"GFN_TGLLAYER2", 1368},
    {"GFN_TGLLAYER3", 1370},
    {"GFN_CHEATRANK10", 1372},
    {"GFN_ACTIVATEEDITOR", 1374},
    {"GFN_TOGGLEHELP", 1120},
    {"GFN_TOGGLERANGEINFO", 1376},
    {"SL_MENUSELECT", 49},
    {"GE_WORLDLOADED", 30},
    {"KVT1_READYTOSTART", 109},
    {"KVT1_START", 110},
    {"KVT1_REMOVEPROJECTILES", 105},
    {"KVT1_SHOWRESULTS", 106},
    {"KVT1_COUNTDOWN_3", 135},
    {"KVT1_COUNTDOWN_2", 136},
    {"KVT1_COUNTDOWN_1", 137},
    {"KVT1_COUNTDOWN_HUNT", 138},
    {"KVT1_STATIONBEGIN", 158},
    {"KVT1_STATIONEND", 159},
    {"GFN_RUNSCRIPT2", 1260},
    {"GFN_RUNSCRIPT3", 1262},
    {"GFN_RUNSCRIPT4", 1264},
    {"GFN_RUNSCRIPT5", 1266},
    {"GFN_RUNSCRIPT6", 1268},
    {"GFN_RUNSCRIPT7", 1270},
    {"GFN_RUNSCRIPT8", 1272},
    {"GFN_RUNSCRIPT9", 1274},
    {"GFN_RUNSCRIPT10", 1276},
    {"GFN_RUNSCRIPT11", 1278},
    {"GFN_RUNSCRIPT12", 1280},
    {"GFN_RUNSCRIPT13", 1282},
    {"GFN_RUNSCRIPT14", 1284},
    {"GFN_RUNSCRIPT15", 1286},
    {"GFN_RUNSCRIPT16", 1288},
    {"GFN_RUNSCRIPT17", 1290},
    {"GFN_RUNSCRIPT18", 1292},
};

// Eval returns text, so the numbers are compared as strings, and a name that Lua does not know
// shows up as nil in the message.
TEST(Game, ScriptsKnowTheKeyFunctionsAndEventsByName) {
  Harness game;
  for (const auto& [name, value] : kGameConstants) EXPECT_EQ(game.Eval(name), std::to_string(value)) << name;
}

TEST(Game, DeveloperKeysFlipTheirSwitches) {
  Harness game;
  // The mask is static, so the test compares with what it finds instead of a fixed value.
  const uint32_t layers = ENTBASE::drawLayerMask;
  // The whole batch is handled in the one step below. Layer 2 is bit 2, hence the 4 in the check.
  // Names are switched twice and end up off again, and the path display, pressed four times, moves
  // through its modes to kAllPaths.
  for (int key : {GFN_TGLLAYER2, GFN_DRAWHITZONES, GFN_DRAWNAMES, GFN_DRAWNAMES}) SlInputPostEvent(key);
  for (int press = 0; press < 4; ++press) SlInputPostEvent(GFN_TGLWPTPATHVIS);
  game.Step();
  EXPECT_EQ(ENTBASE::drawLayerMask, layers ^ 4);
  EXPECT_TRUE(gEngine.debug.showHitZones);
  EXPECT_FALSE(gEngine.debug.showAnimalNames || gEngine.debug.showFoliageTiles);
  EXPECT_EQ(gEngine.debug.pathDisplay, DebugSwitches::PathDisplay::kAllPaths);
}

TEST(Game, LongLoadsDrawEvery66MsWithoutTheWorld) {
  Harness game({.changeParts = AddWitness});
  const Witness& screen = game.Create<Witness>("Loading", &game.Find("PcRenderRoot"));
  // Brings the clock past the interval, so that the first progress call draws at once. Within the
  // 140 ms that follow, draws are due at 0, 66 and 132, which makes three.
  game.clock.Advance(100);
  for (int ms = 0; ms < 140; ++ms) {
    SlProgress(1, "");
    game.clock.Advance(1);
  }
  EXPECT_EQ(screen.draws, 3);
  EXPECT_FALSE(screen.worldWasShown);

  // Ordinary frames draw once each, 3 + 10 = 13, and show the world again, so the loading draw
  // must have put its flag back.
  game.Step(10);
  EXPECT_EQ(screen.draws, 13);
  EXPECT_TRUE(screen.worldWasShown);
}

TEST(Game, ASteadyFrameAllocatesNothing) {
  Harness game;
  // Gives the measured frames a script that is resumed each time, so that waking one is covered as
  // well.
  game.Lua("while true do Script.WaitFrame(1) end");
  // The first frames may still allocate; counting starts after them.
  game.Step(5);
  const AllocationCounter allocations;
  game.Step(20);
  EXPECT_EQ(allocations.Count(), 0);
}

struct FakeEditor : EditorHost {
  void SetEditorFolder(std::string_view folder) override {}
  void SetRenderCallback(std::function<void()> render) override {}
  void SetRootEntity(ENTBASE* entity) override { root = entity; }
  void Open(host::Window& gameWindow) override { open = true; }
  bool IsOpen() const override { return open; }
  void Update(float dt) override {}
  std::span<const EntRef<ENTBASE>> GetSelection() const override { return selection; }
  bool GetHighlightHovered() const override { return true; }
  // An editor that is open when the game ends must still have its root entity at this point. One
  // that is closed need not.
  void Destroy() override { EXPECT_TRUE(root || !open); }

  EntRef<ENTBASE> root;
  bool open = false;
  std::vector<EntRef<ENTBASE>> selection;
};

HarnessOptions WithFakeEditor(const char* windowed) {
  // The script counts its own runs in a Lua global, which shows how often the editor was set up.
  return {.files = {{"EditorInit.lua", "opened = (opened or 0) + 1"}},
          .settings = {{"windowed", windowed}},
          .changeParts = [](GameParts& parts) {
            AddWitness(parts);
            parts.createEditor = std::make_unique<FakeEditor>;
          }};
}

// While the editor is open the cursor is shown and the lock released, although the game has asked
// for it. When it closes, both return to what the game wanted.
TEST(Game, TheEditorBorrowsTheMouseAndGivesItBack) {
  Harness game(WithFakeEditor("TRUE"));
  auto& editor = static_cast<FakeEditor&>(*game.Game().Editor());
  Witness& selected = game.Create<Witness>();
  editor.selection = {&selected};
  gEngine.setMouseLock(true);

  // The first press opens the editor, and the selected entity does not see it. The second meets an
  // open editor and is passed to the selection, so exactly one key press is recorded there.
  game.Tap("F12");
  game.Tap("F12");
  EXPECT_EQ(game.Eval("opened"), "1");
  EXPECT_TRUE(game.Game().cursorShown && !game.Game().mouseLock);
  EXPECT_THAT(selected.inputs, testing::Contains(SLEV_KEYDOWN).Times(1));
  // Four frames of 20 ms, handed to the selection through EditUpdate.
  EXPECT_FLOAT_EQ(selected.edited, 0.08f);

  // Closes the editor from its own side, as a user would; the game has to notice this in its next
  // frame.
  editor.open = false;
  game.Step();
  EXPECT_TRUE(!game.Game().cursorShown && game.Game().mouseLock);
  game.Tap("F12");  // and quit with it open
}

// A player that aims asks for the pointer to be held; a menu over the play, or a loading screen, needs it free.
TEST(Game, TheMenusKeepThePointerFreeWhileAPlayerAsksToHoldIt) {
  Harness game;
  gEngine.setMouseLock(true);
  const struct {
    int image;
    bool loading, held;
  } cases[] = {{kCursorArrow, false, false},
               {kCursorHidden, true, false},
               {kCursorHidden, false, true},
               {kCursorArrow, false, false}};
  for (int x = 100; const auto& c : cases) {
    gCursorImage = c.image;
    gCursorSuppressed = c.loading;
    // The frame after the change decides whether the pointer is held, so it has to run before the
    // mouse is moved.
    game.Step();
    EXPECT_EQ(game.Game().PointerHeld(), c.held) << c.image << c.loading;
    // Each case moves the mouse one further than the last. In the third it goes to 103 while the
    // menu pointer stays at 102, and in the fourth the pointer catches up at 104.
    game.MoveMouseTo(++x, 50);
    game.Step();
    EXPECT_EQ(game.Find<ENTMOUSECURSOR1>("Cursor").x, c.held ? x - 1 : x) << "the menu pointer follows while free";
  }
  // A global outlives this game, so it is put back for the tests that follow.
  gCursorSuppressed = false;
}

// The counterpart in full screen: the editor exists there too, but the key leaves it closed.
TEST(Game, TheEditorDoesNotOpenInFullScreen) {
  Harness game(WithFakeEditor("FALSE"));
  game.Tap("F12");
  EXPECT_FALSE(game.Game().Editor()->IsOpen());
}

}  // namespace
