/*
 * Times the opening of each menu screen, and the start of the game up to its first step.
 * OpenScreen finds its screen in a table by the run's index and pops and pushes it in every
 * iteration. After the timed loop it counts the allocations of the screen left standing.
 */
#include <benchmark/benchmark.h>

#include "engine/ui/menu/menu_stack.h"
#include "game/session/kvt1_game.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"

namespace {

// Every screen that opens on its own; the stage start, the running stage and the end of a stage need a world.
constexpr std::array kScreens = {"MenuTitleCard",
                                 "MenuLoading",
                                 "MenuLogin",
                                 "MenuServerSynch",
                                 "MenuMessageOfDay",
                                 "MenuMain",
                                 "MenuHelp",
                                 "MenuEvents",
                                 "MenuEventOffers",
                                 "MenuCredits",
                                 "MenuConfirmExit",
                                 "MenuStageSelect",
                                 "MenuWeaponSelect",
                                 "MenuWeaponOffers",
                                 "MenuLeaderboard",
                                 "MenuLoadout",
                                 "MenuLoadoutGun",
                                 "MenuAccessorySelect",
                                 "MenuAmmoWarn",
                                 "MenuBuyItem",
                                 "MenuBuyResults",
                                 "MenuConvert",
                                 "MenuInGame",
                                 "MenuConfirmExitEvent",
                                 "MenuOptions",
                                 "MenuStationOver",
                                 "MenuRoundOver",
                                 "MenuSaving",
                                 "MenuRoundOverLeaderboard",
                                 "MenuRankUp",
                                 "MenuNetworkError",
                                 "MenuMenuHelp",
                                 "MenuLogout",
                                 "MenuQuickDebug"};

// So that the shops have something to show.
void ChooseArchery(ENTKVT1GAME& session) {
  constexpr int kFirstBow = 3013;
  session.eventCategory = kCategoryArchery;
  session.currentDiscipline = kDisciplineBow;
  session.selectedStage = session.tables.stages->GetAt(0);
  session.profile.AddItem(kFirstBow, 1, 0, 0, InventoryEntry::kEquipped);
}

// With the real device, as the upload of the pictures is part of it.
void OpenScreen(benchmark::State& state) {
  const char* const screen = kScreens[state.range(0)];
  Harness game({.draw = true});
  ChooseArchery(game.Find<ENTKVT1GAME>("Game"));
  for (auto _ : state) {
    // The pop comes before the push, so that an iteration opens the screen anew instead of adding
    // it to the one before.
    MenuPop(false);
    MenuPushOnRoot(screen);
  }
  // Ten frames pass uncounted, so that what a screen allocates while it settles stays out. The
  // counter then holds the sum of the next ten frames, not a mean.
  game.Step(10);
  const AllocationCounter allocations;
  game.Step(10);
  // Read before the entry is made, as a new entry in the map of counters allocates too.
  const auto allocated = static_cast<double>(allocations.Count());
  state.counters["steadyAllocations"] = allocated;
  state.SetLabel(screen);
}
// DenseRange includes both its ends, hence the size less one: the 34 names give the runs 0 to 33.
BENCHMARK(OpenScreen)->DenseRange(0, kScreens.size() - 1)->Unit(benchmark::kMillisecond);

void StartToTitleCard(benchmark::State& state) {
  // The harness is a temporary, so its teardown is timed along with its start.
  for (auto _ : state) Harness({.draw = true, .menus = true}).Step();
}
BENCHMARK(StartToTitleCard)->Unit(benchmark::kMillisecond);

}  // namespace
