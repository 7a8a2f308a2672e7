#include <benchmark/benchmark.h>

#include "bench/time_steps.h"
#include "engine/entity/entity.h"
#include "game/player/shooter_player.h"
#include "game/session/kvt1_game.h"
#include "tests/harness/harness.h"

namespace {

struct Stage {
  const char* script;
  int category;
  int discipline;
  int weaponItem;
};

constexpr Stage kStages[] = {
    {"Maps\\Meadow\\MeadowRange.lua", kCategoryArchery, kDisciplineBow, 3013},
    {"Maps\\RifleRange\\ValleyBoards.lua", kCategoryRifle, kDisciplineRifle, 1000},
};

// Whole frames, update and draw on the null device, of the first station with the weapon up: the world, the targets,
// the player, the HUD and the game object's rules.
void StageFrame(benchmark::State& state) {
  const Stage& stage = kStages[state.range(0)];
  Harness game;
  auto& session = game.Find<ENTKVT1GAME>("Game");
  session.eventCategory = stage.category;
  session.currentDiscipline = stage.discipline;
  session.profile.AddItem(stage.weaponItem, 1, 0, 0, InventoryEntry::kEquipped);
  session.LocalPlayerState().ammo = 40;
  session.SetStageScriptPath(stage.script);
  session.RunStageScript();
  game.Unseen([&] {
    game.StepUntil([&] { return EntFindName(gEngine.root, "MainCamera") != nullptr; }, 60);
    game.Step();
    session.gameFlags |= GF_READYTOSTART;
    game.StepUntil([&] { return session.inputEntity && session.inputEntity == session.player; }, 60);
  });
  if (!session.player || session.inputEntity != session.player) return state.SkipWithError("the stage did not start");
  // Long enough a station for any number of iterations.
  if (ENTBASE* clock = EntFindName(gEngine.root, "Timer")) clock->SetPropFloat("value", 3600);
  game.Press("MouseRight");
  game.StepSeconds(2);

  TimeSteps(state, [&] { game.Step(); });
  state.SetLabel(stage.script);
}
BENCHMARK(StageFrame)->DenseRange(0, std::size(kStages) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
