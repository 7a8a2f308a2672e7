// Long play through the program: stage after stage from the main menu and back, at any frame rate, through pauses,
// resizes and device resets.

#include <malloc.h>

#include <csignal>
#include <cstdio>
#include <filesystem>

#include "engine/entity/entity.h"
#include "engine/gpu/resource.h"
#include "engine/host/events.h"
#include "engine/host/text.h"
#include "engine/host/window.h"
#include "engine/platform/managed_res.h"
#include "engine/platform/sound/stream.h"
#include "engine/platform/sound/voice.h"
#include "engine/platform/timer.h"
#include "engine/render/kernel/device.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "tests/game/menus/menu_driver.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitiser's allocator, which stands in for malloc's; this compiler ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

using testing::IsEmpty;

// What the program holds. Each count has an owner that should give it back when a stage is left.
struct Footprint {
  int entities = 0;
  int resources = 0;   // textures, models, sounds, fonts, materials
  int gpuObjects = 0;  // buffers, textures and effects, which the graphics device copies
  int voices = 0;      // sounds that still hold a voice, and open music streams
  int threads = 0;
  int64_t heapBytes = 0;

  static Footprint Now() {
    Footprint now{.entities = EntLiveCount(),
                  .resources = MANAGEDRES::LiveCount(),
                  .gpuObjects = gpu::Resource::LiveCount(),
                  .voices = DS2STREAM::OpenCount(),
                  .heapBytes = HeapBytes()};
    for (int voice = 0; voice < Ds2GetVoiceCount(); ++voice) now.voices += Ds2GetVoiceInfo(voice).sample != nullptr;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++now.threads;
    return now;
  }

  static int64_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<int64_t>(info.uordblks + info.hblkhd);
#endif
  }

  std::string Text() const {
    return Format("%i entities, %i resources, %i GPU objects, %i voices, %i threads, %.1f MiB of heap", entities,
                  resources, gpuObjects, voices, threads, static_cast<double>(heapBytes) / (1 << 20));
  }
};

int DisciplineFor(const StageInfo& stage) {
  if (stage.eventCategory == kCategoryArchery) return kDisciplineBow;
  if (stage.eventCategory == kCategoryRifle) return kDisciplineRifle;
  return kDisciplineShotgun;
}

// A signed-in player who goes from the main menu into one stage after another, and leaves each through the pause menu.
class Visitor {
 public:
  explicit Visitor(HarnessOptions options = {}) : stepMs(options.stepMs), game(service, std::move(options)) {
    game.Unseen([&] { game.SignIn(); });
  }

  std::span<const StageInfo> Stages() const { return session.tables.stages->Records(); }

  // As the stage selection and the loadout would leave it, up to the first frame of play. What does not come about
  // throws.
  void Enter(const StageInfo& stage) {
    session.currentDiscipline = DisciplineFor(stage);
    session.eventCategory = stage.eventCategory;
    session.selectedStage = &stage;
    session.stageSlot = static_cast<int>(&stage - Stages().data());
    const WeaponInfo* weapon = session.GetEquippedWeaponInfo(session.GetEquippedWeaponItem()->type);
    session.selectedAmmoItem = session.GetEquippedItem(weapon->ammoType, -1)->id;
    session.LocalPlayerState().ammo = stage.minAmmo + 10;
    session.SetStageScriptPath(stage.scriptFile);
    game.Open("MenuLoadScript");
    Require(game.WaitUntil([] { return !gCursorSuppressed; }, 120), "the stage did not load");
    game.Click(100, 100);
    Require(game.StepUntil([&] { return game.Screen() == "MenuGameRunning"; }, 10), "the stage did not start");
  }

  // Plays on: the game clock goes on with the frames, and the round stays on screen.
  void Play(float seconds) {
    const uint32_t before = gEngine.timer->gameTimeMs;
    game.StepSeconds(seconds);
    const uint32_t passed = gEngine.timer->gameTimeMs - before;
    Require(passed + stepMs >= seconds * 1000, "the game clock stood still");
    Require(game.Screen() == "MenuGameRunning" && session.stageRunning, "the round stopped");
  }

  void Pause() {
    game.Tap("Esc");
    Require(game.Screen() == "MenuInGame" && session.IsPaused(), "the pause menu did not open");
  }

  void Resume() {
    game.Tap("Esc");
    Require(game.Screen() == "MenuGameRunning" && !session.IsPaused(), "the pause did not end");
  }

  // Through the pause menu's last card, and then until the round has been reported.
  void Leave() {
    constexpr int kLeaveCard = 3;
    Pause();
    game.ChooseCard(kLeaveCard);
    game.Tap("Enter");
    game.ClickOn("BtnLeaveYes");
    Require(game.Screen() == "MenuMain", "the stage was not left for the main menu");
    Require(!session.IsPaused() && session.currentDiscipline == kNoDiscipline, "the stage left its state behind");
    Require(gEngine.timer->pauseDepth == 0 && gEngine.timer->scale == kTimerNormalScale, "the clock was left changed");
    Require(game.WaitUntil([&] { return !session.client.IsReporting(); }, 60), "the round was never reported");
    game.Step(5);
  }

  // As the window reports it; the null device's window is imaginary and reports nothing of its own.
  void Resize(host::Size size) {
    game.Game().window->SetClientSize(size);
    host::PostEvent({.type = host::Event::Type::kResized, .size = game.Game().window->ClientSize()});
    game.Step(2);
  }

  // Sounds play in real time: the clicks and the question of the last screens end within two seconds. The world's own
  // loops go on.
  Footprint Settled() {
    game.WaitUntil([] { return false; }, 2.5f);
    return Footprint::Now();
  }

  static void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
  }

  uint32_t stepMs = 0;
  TestService service;
  MenuDriver game;
  ENTKVT1GAME& session = game.Session();
};

void ExpectSame(const Footprint& first, const Footprint& last) {
  EXPECT_EQ(last.entities, first.entities);
  EXPECT_EQ(last.resources, first.resources);
  EXPECT_EQ(last.gpuObjects, first.gpuObjects);
  EXPECT_EQ(last.voices, first.voices);
  EXPECT_EQ(last.threads, first.threads);
  // The heap moves a little without leaking: the script heap is collected in steps, the service that runs in this
  // process keeps each reported round, and caches fill in the first rounds. Over fifty stages it settles within a
  // third of a megabyte of the first. A stage's world, its textures or its models take several megabytes.
  constexpr int64_t kSlack = 2 << 20;
  EXPECT_LT(last.heapBytes - first.heapBytes, kSlack);
}

// Every stage of the table in turn, twenty in a row: the program holds as much after the last as after the first. The
// main menu keeps the world of the stage that was left until the next one loads, so the last stage is the first again.
// It runs on the null device. The real one keeps a copy of whatever it has drawn, and what the world behind the menu
// shows depends on how long the stage took to load.
TEST(LongPlay, TwentyStagesInARowLeaveNothingBehind) {
  constexpr int kStagesInARow = 20;
  Visitor visitor;
  MenuDriver& game = visitor.game;
  const auto stages = visitor.Stages();
  ASSERT_FALSE(stages.empty());
  Footprint first;
  for (int played = 0; played < kStagesInARow; ++played) {
    const StageInfo& stage = played + 1 == kStagesInARow ? stages[0] : stages[played % stages.size()];
    SCOPED_TRACE(ToUtf8(stage.name));
    visitor.Enter(stage);
    visitor.Play(0.5f);
    // What the device makes again after a reset must replace what it had.
    ASSERT_EQ(std::raise(SIGUSR1), 0);
    visitor.Play(0.5f);
    visitor.Leave();
    ASSERT_THAT(game.Problems(), IsEmpty());
    game.ClearLog();
    if (played == 0) first = visitor.Settled();
  }
  const Footprint last = visitor.Settled();
  std::printf("After the first stage: %s\nAfter the twentieth: %s\n", first.Text().c_str(), last.Text().c_str());
  ExpectSame(first, last);
}

// Whether the last frame shows anything: a device that was not made ready again shows one colour, or none.
bool ShowsSomething(const MenuDriver& game) {
  const Picture frame = game.Frame();
  return frame.CountOf(frame.Rgb(0, 0)) < frame.width * frame.height;
}

// Each stage is played a while, paused, drawn at another size and through resets of the device, and left; at a frame
// rate above any screen's, at a common one, and at one that is barely playable. Only the frames after the changes are
// drawn, on the real device.
class AnyFrameRate : public testing::TestWithParam<uint32_t> {};

TEST_P(AnyFrameRate, EveryStageStandsAPauseAResizeAndADeviceReset) {
  Visitor visitor({.draw = true, .stepMs = GetParam()});
  MenuDriver& game = visitor.game;
  for (const StageInfo& stage : visitor.Stages()) {
    SCOPED_TRACE(ToUtf8(stage.name));
    game.Unseen([&] {
      visitor.Enter(stage);
      visitor.Play(1);
      visitor.Pause();
      const uint32_t paused = gEngine.timer->gameTimeMs;
      game.StepSeconds(0.3f);
      EXPECT_EQ(gEngine.timer->gameTimeMs, paused);
      visitor.Resume();
    });

    visitor.Resize({960, 540});
    EXPECT_EQ(gD3d.renderWidth, 960);
    EXPECT_EQ(game.Frame().width, 960);
    EXPECT_TRUE(ShowsSomething(game));
    // A device that is lost for a while is not drawn, but the round goes on; then it can be reset.
    D3dDevice().ForceLoss(gpu::Device::Status::kLost);
    visitor.Play(0.5f);
    D3dDevice().ForceLoss();
    game.Step();
    EXPECT_EQ(D3dDevice().GetStatus(), gpu::Device::Status::kReady);
    EXPECT_TRUE(ShowsSomething(game));
    // As a developer forces it on the running program.
    ASSERT_EQ(std::raise(SIGUSR1), 0);
    game.Step();
    EXPECT_TRUE(ShowsSomething(game));

    game.Unseen([&] {
      visitor.Play(1);
      visitor.Resize({1280, 720});
      visitor.Leave();
    });
    ASSERT_TRUE(game.IsRunning());
    ASSERT_THAT(game.Problems(), IsEmpty());
    game.ClearLog();
  }
}

INSTANTIATE_TEST_SUITE_P(LongPlay, AnyFrameRate, testing::Values(2, 16, 100),
                         [](const auto& step) { return std::to_string(step.param) + "ms"; });

}  // namespace
