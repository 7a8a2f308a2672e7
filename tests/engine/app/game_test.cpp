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
  int HandleInput(const SLINPUTEVENT& event) override {
    if (event.type != SLEV_PADSTATE) inputs.push_back(event.type);
    return kInputPassOn;
  }
  int GameEvent(int code, const GameEventData& data) override {
    events.push_back(code);
    if (data.Integer() != 0) GeQueuePush(data.Integer());
    return kVisitChildren;
  }
  int Draw() override {
    ++draws;
    worldWasShown = gEngine.sceneView->TestFlags(EF_DRAW);
    return SlProgress(0, "a load in the middle of a frame") == 0;
  }
  void GainKeyboard() override { hasKeyboard = true; }
  void LoseKeyboard() override { hasKeyboard = false; }
  void EditInput(SLINPUTEVENT& event) override { HandleInput(event); }
  void EditUpdate(float dt) override { edited += dt; }

  std::vector<int> inputs;
  std::vector<int> events;
  int draws = 0;
  bool worldWasShown = false;
  bool hasKeyboard = false;
  float edited = 0;
};

void AddWitness(GameParts& parts) { parts.classes.push_back(Publish<Witness>()); }

TEST(Game, ReadsTheSettingsOfItsMode) {
  {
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

TEST(Game, RunsWithoutAStartupScript) {
  const TempFolder empty;
  Harness game({.installation = empty.Path()});
  game.Tap("Esc");
  game.Lua("Game.CreateEntityTree() Game.LoadEntitiesIni('World.ini')");
  EXPECT_EQ(SlProgress(0, ""), 1);
  game.Game().ResetWorld();
  EXPECT_THAT(game.Messages(), ElementsAre(Field(&host::Message::caption, "Syntax Error")));

  game.Lua("Game.Shutdown()");
  game.Step();
  EXPECT_FALSE(game.IsRunning());
}

TEST(Game, StartsTheSameWayEveryTime) {
  const auto run = [] {
    Harness game;
    const float clockAtStart = GameTimeSeconds;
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
  game.Lua(R"(Game.LoadEntitiesIni("a.ini") Game.LoadEntitiesIni("maps\\b.ini") Game.CreateEntityTree())");
  EXPECT_EQ(game.Find("W").Parent()->Parent(), &game.Find("World"));
  EXPECT_EQ(game.Eval("Game.GetDataPath()"), dataPath);
  EXPECT_EQ(game.Eval("Entity.GetName(Game.GetMenuEntity()), Game.GetViewportEntity() == NULLENT"), "Menus, true");

  Witness& keyboard = game.Create<Witness>("K", gEngine.root);
  GameSetKeyboardEntity(&keyboard);
  EXPECT_TRUE(keyboard.hasKeyboard);
  game.Game().ResetWorld();
  EXPECT_FALSE(keyboard.hasKeyboard);
  EXPECT_EQ(gEngine.world->CountSubtree(), 1);
}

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
    EXPECT_EQ(std::exchange(menu.inputs, {}), expected) << key;
    EXPECT_EQ(std::exchange(player.inputs, {}), expected) << key;
  }
  EXPECT_THAT(bystander.inputs, IsEmpty());

  player.Destroy();
  game.Type("a");
  game.MoveMouseTo(5, 5);
  game.Step();
  game.TapPad(host::GamePadState::kRightThumb | host::GamePadState::kLeftThumb);
  EXPECT_THAT(menu.inputs, ElementsAre(SLEV_CHAR, SLEV_MOUSEDELTA, SLEV_MOUSEPOS, SLEV_MOUSEMOVE, GFN_DEBUGDISPTOGGLE));
  EXPECT_TRUE(gEngine.debug.treesKeepNearModel);
}

TEST(Game, AnEventPostedDuringTheDrainComesInTheSameFrame) {
  Harness game({.changeParts = AddWitness});
  const Witness& witness = game.Create<Witness>();
  GeQueuePush(500, 501);
  game.Step();
  EXPECT_THAT(witness.events, ElementsAre(500, 501));
}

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

  game.Game().SetTimeScale(0.5f);
  for (const auto& [key, scale] : {std::pair{GFN_TIMEX2, 1024u}, {GFN_TIMEDIV20, 25u}, {GFN_TIMEX0, 0u}}) {
    SlInputPostEvent(key);
    game.Step();
    EXPECT_EQ(gEngine.timer->scale, scale);
  }
}

TEST(Game, DeveloperKeysFlipTheirSwitches) {
  Harness game;
  const uint32_t layers = ENTBASE::drawLayerMask;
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
  game.clock.Advance(100);
  for (int ms = 0; ms < 140; ++ms) {
    SlProgress(1, "");
    game.clock.Advance(1);
  }
  EXPECT_EQ(screen.draws, 3);
  EXPECT_FALSE(screen.worldWasShown);

  game.Step(10);
  EXPECT_EQ(screen.draws, 13);
  EXPECT_TRUE(screen.worldWasShown);
}

TEST(Game, ASteadyFrameAllocatesNothing) {
  Harness game;
  game.Lua("while true do Script.WaitFrame(1) end");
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
  void Destroy() override { EXPECT_TRUE(root || !open); }

  EntRef<ENTBASE> root;
  bool open = false;
  std::vector<EntRef<ENTBASE>> selection;
};

HarnessOptions WithFakeEditor(const char* windowed) {
  return {.files = {{"EditorInit.lua", "opened = (opened or 0) + 1"}},
          .settings = {{"windowed", windowed}},
          .changeParts = [](GameParts& parts) {
            AddWitness(parts);
            parts.createEditor = std::make_unique<FakeEditor>;
          }};
}

TEST(Game, TheEditorBorrowsTheMouseAndGivesItBack) {
  Harness game(WithFakeEditor("TRUE"));
  auto& editor = static_cast<FakeEditor&>(*game.Game().Editor());
  Witness& selected = game.Create<Witness>();
  editor.selection = {&selected};
  gEngine.setMouseLock(true);

  game.Tap("F12");
  game.Tap("F12");
  EXPECT_EQ(game.Eval("opened"), "1");
  EXPECT_TRUE(game.Game().cursorShown && !game.Game().mouseLock);
  EXPECT_THAT(selected.inputs, testing::Contains(SLEV_KEYDOWN).Times(1));
  EXPECT_FLOAT_EQ(selected.edited, 0.08f);

  editor.open = false;
  game.Step();
  EXPECT_TRUE(!game.Game().cursorShown && game.Game().mouseLock);
  game.Tap("F12");  // and quit with it open
}

TEST(Game, TheEditorDoesNotOpenInFullScreen) {
  Harness game(WithFakeEditor("FALSE"));
  game.Tap("F12");
  EXPECT_FALSE(game.Game().Editor()->IsOpen());
}

}  // namespace
