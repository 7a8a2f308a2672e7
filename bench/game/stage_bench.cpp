#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>

#include "bench/floor.h"
#include "bench/time_steps.h"
#include "engine/entity/entity.h"
#include "game/player/shooter_player.h"
#include "game/session/kvt1_game.h"
#include "tests/harness/harness.h"
#include "tests/service_support/test_service.h"

namespace {

struct Stage {
  const char* script;
  int category;
  int discipline;
  int weaponItem;
};

constexpr int kBow = 3013, kRifle = 1000, kShotgun = 2003;

constexpr Stage kStages[] = {
    {"Maps\\Meadow\\MeadowRange.lua", kCategoryArchery, kDisciplineBow, kBow},
    {"Maps\\RifleRange\\ValleyBoards.lua", kCategoryRifle, kDisciplineRifle, kRifle},
    {"Maps\\Woodland\\WoodlandTrail.lua", kCategoryArchery, kDisciplineBow, kBow},
    {"Maps\\RifleRange\\RunningSteel.lua", kCategoryRifle, kDisciplineRifle, kRifle},
    {"Maps\\ClayGround\\HilltopTrap.lua", kCategoryTrap, kDisciplineShotgun, kShotgun},
    {"Maps\\ClayGround\\HilltopSkeet.lua", kCategorySkeet, kDisciplineShotgun, kShotgun},
    {"Maps\\ClayGround\\HilltopSporting.lua", kCategorySkeet, kDisciplineShotgun, kShotgun},
    {"Maps\\Marsh\\MarshFlight.lua", kCategorySkeet, kDisciplineShotgun, kShotgun},
    {"Maps\\Forest\\ForestDrive.lua", kCategoryTrap, kDisciplineShotgun, kShotgun},
    {"Maps\\RidgeRange\\RidgeTrap.lua", kCategoryTrap, kDisciplineShotgun, kShotgun},
    {"Maps\\RidgeRange\\LongLight.lua", kCategoryRifle, kDisciplineRifle, kRifle},
};

// "MeadowRange" of "Maps\\Meadow\\MeadowRange.lua".
std::string_view StageName(const Stage& stage) {
  std::string_view name = stage.script;
  name.remove_prefix(name.rfind('\\') + 1);
  return name.substr(0, name.rfind('.'));
}

// One run for each stage of the table, timed in milliseconds of wall time.
void EveryStageInWallTime(benchmark::internal::Benchmark* runs) {
  runs->DenseRange(0, std::size(kStages) - 1)->Unit(benchmark::kMillisecond)->UseRealTime();
}

HarnessOptions LowDetail() { return {.draw = true, .settings = {{"defaultDetail", "0"}, {"detailOverride", "1"}}}; }

// What the menus leave for the stage script: the sport, the weapon, the ammunition and the settings.
ENTKVT1GAME& ChooseStage(Harness& game, const Stage& stage) {
  auto& session = game.Find<ENTKVT1GAME>("Game");
  session.eventCategory = stage.category;
  session.currentDiscipline = stage.discipline;
  session.profile.AddItem(stage.weaponItem, 1, 0, 0, InventoryEntry::kEquipped);
  session.LocalPlayerState().ammo = 40;
  session.SetStageScriptPath(stage.script);
  session.ApplySettings();  // as the loading screen does
  return session;
}

// From the script's start to the first frame of its world, which the start screen covers. False when there is none.
bool LoadStage(Harness& game, ENTKVT1GAME& session) {
  session.RunStageScript();
  game.Unseen([&] { game.StepUntil([&] { return EntFindName(gEngine.root, "MainCamera") != nullptr; }, 60); });
  game.Step();
  return EntFindName(gEngine.root, "MainCamera") != nullptr;
}

// The stage's first station, with the weapon up. False when it did not start.
bool StartStage(Harness& game, const Stage& stage) {
  ENTKVT1GAME& session = ChooseStage(game, stage);
  if (!LoadStage(game, session)) return false;
  game.Unseen([&] {
    session.gameFlags |= GF_READYTOSTART;
    game.StepUntil([&] { return session.inputEntity && session.inputEntity == session.player; }, 60);
  });
  if (!session.player || session.inputEntity != session.player) return false;
  // Long enough a station for any number of iterations.
  if (ENTBASE* clock = EntFindName(gEngine.root, "Timer")) clock->SetPropFloat("value", 3600);
  game.Press("MouseRight");
  game.Unseen([&] { game.StepSeconds(2); });
  game.Step(5);  // the device builds the programs of what is in view
  return true;
}

void StageLoad(benchmark::State& state) {
  const Stage& stage = kStages[state.range(0)];
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<Harness> game(LowDetail());
    ENTKVT1GAME& session = ChooseStage(*game, stage);
    state.ResumeTiming();
    const bool loaded = LoadStage(*game, session);
    benchmark::DoNotOptimize(game->Pixel(0, 0));  // waits for the frame
    state.PauseTiming();
    if (!loaded) state.SkipWithError("the stage did not load");
    game.reset();
    state.ResumeTiming();
  }
  state.SetLabel(stage.script);
}
BENCHMARK(StageLoad)->Apply(EveryStageInWallTime)->Iterations(3);

// A player signed in to a service that answers, as in play: a station's end reports to it, and a report that fails
// would end the stage on the error screen.
void SignIn(Harness& game) {
  auto& session = game.Find<ENTKVT1GAME>("Game");
  // Each waits for the answer, and the next frame hands it to the game.
  session.client.Login("hunter", "secret");
  session.client.StopThreads();
  game.Step();
  session.client.RequestPlayerList();
  session.client.StopThreads();
  game.Step();
}

// Whole frames, update and draw on the null device, of the first station with the weapon up: the world, the targets,
// the player, the HUD and the game object's rules.
void StageFrame(benchmark::State& state) {
  const Stage& stage = kStages[state.range(0)];
  const TestService service;
  Harness game(service.Connect());
  SignIn(game);
  if (!StartStage(game, stage)) return state.SkipWithError("the stage did not start");
  TimeSteps(state, [&] { game.Step(); });
  state.SetLabel(stage.script);
}
// Half a minute of play at 20 ms a frame: throws, flushes, drives and pop-ups all come in that time, and the count of
// allocations must see them, so the frames are not left to the library's choice.
constexpr int kStageFrames = 1500;
BENCHMARK(StageFrame)->DenseRange(0, std::size(kStages) - 1)->Unit(benchmark::kMicrosecond)->Iterations(kStageFrames);

// The same drawn at 1280 x 720 and low detail, as a player without a graphics card would choose.
void DrawnStageFrame(benchmark::State& state) {
  const Stage& stage = kStages[state.range(0)];
  Harness game(LowDetail());
  if (!StartStage(game, stage)) return state.SkipWithError("the stage did not start");
  TimeSteps(state, [&] {
    game.Step();
    benchmark::DoNotOptimize(game.Pixel(0, 0));  // waits for the frame
  });
  state.SetLabel(stage.script);
}
BENCHMARK(DrawnStageFrame)->Apply(EveryStageInWallTime)->MeasureProcessCPUTime();

// The same frames taking turns with the floor's: "ratio" and "cpu_ratio" say how many floors a frame of the stage
// costs.
void StageAgainstFloor(benchmark::State& state) {
  const Stage& stage = kStages[state.range(0)];
  Harness game(LowDetail());
  if (!StartStage(game, stage)) return state.SkipWithError("the stage did not start");
  game.Step();
  game.Screenshot(StageName(stage));  // when $FERNHOLLOW_SHOTS asks for it
  const Floor floor;
  floor.Draw();  // builds its program
  AgainstFloor pairs;
  for (auto _ : state) pairs.Pair([&] { game.Step(); }, floor);
  pairs.Report(state, "stage");
  state.SetLabel(stage.script);
}
BENCHMARK(StageAgainstFloor)->Apply(EveryStageInWallTime)->Iterations(30);

}  // namespace
