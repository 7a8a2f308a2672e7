/*
 * Feeds a long random run of clicks and keys to the menus and checks after the actions that the
 * top screen, and no other, is active. The loop signs in, jumps to a random start screen at
 * intervals, and acts on whatever is then on top; when the program quits, the next turn starts and
 * signs in a new one. One generator with a fixed seed makes the choices.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "engine/entity/entity.h"
#include "engine/host/process.h"
#include "engine/host/text.h"
#include "engine/ui/controls/control_base.h"
#include "tests/game/menus/menu_driver.h"

namespace {

// Actions 0, 100, 200 and so on begin with a fresh start screen, so a run that is stuck in one
// corner gets out of it.
constexpr int kActionsPerVisit = 100;

// A name listed twice is drawn twice as often: MenuEvents has 2 chances in 28.
constexpr std::array kStartScreens = {"MenuMain",        "MenuEvents",       "MenuEvents",          "MenuHelp",
                                      "MenuEventOffers", "MenuCredits",      "MenuOptions",         "MenuConfirmExit",
                                      "MenuLogin",       "MenuNetworkError", "MenuLogout",          "MenuQuickDebug",
                                      "MenuStageSelect", "MenuWeaponSelect", "MenuWeaponOffers",    "MenuLeaderboard",
                                      "MenuLoadout",     "MenuLoadoutGun",   "MenuAccessorySelect", "MenuAmmoWarn",
                                      "MenuBuyItem",     "MenuBuyResults",   "MenuConvert",         "MenuMessageOfDay",
                                      "MenuMenuHelp",    "MenuRankUp",       "MenuRoundOver",       "MenuTitleCard"};
// Enter has 2 chances in 10, the other keys 1 each.
constexpr std::array kKeys = {"Enter", "Enter", "Esc", "ExUp", "ExDown", "ExLeft", "ExRight", "Space", "E", "Crl"};

// $FERNHOLLOW_RANDOM_ACTIONS asks for a longer run.
int ActionCount() {
  const char* const count = std::getenv("FERNHOLLOW_RANDOM_ACTIONS");
  return count ? ParseInt(count) : 2000;
}

void Act(MenuDriver& game, std::mt19937& random) {
  std::vector<RECTF> targets;
  EntVisitAll(MenuTop(), [&](ENTBASE& entity) {
    // Controls with a negative id are left out. Whether a control is hidden or disabled is not
    // asked, so the clicks also land where nothing should react.
    if (const auto* control = EntCast<CTL4BASE>(&entity); control && control->id >= 0)
      targets.push_back(control->hitRect);
  });
  // A screen without targets gets a key instead, which also keeps the modulo below from dividing
  // by zero.
  if (random() % 2 == 0 && !targets.empty()) {
    const RECTF area = targets[random() % targets.size()];
    return game.Click(ToInt((area.left + area.right) / 2), ToInt((area.top + area.bottom) / 2));
  }
  // Some keys stay down, and several may arrive in one frame.
  const char* const key = kKeys[random() % kKeys.size()];
  random() % 4 == 0 ? game.Press(key) : game.Tap(key);
}

}  // namespace

TEST(Screens, SurviveRandomClicksAndKeys) {
  const host::WebAddressRecorder browser;
  TestService service;
  // The seed and the generator's sequence are fixed, so the action number in a failure message
  // points to the same choices in the next run, as long as the lists and the screens' controls
  // stay as they are.
  std::mt19937 random(1);
  std::optional<MenuDriver> game;
  for (int action = 0; action < ActionCount(); ++action) {
    // Runs at the first action and again after the program has quit. emplace destroys the old
    // driver before it builds the new one.
    if (!game || !game->IsRunning()) game.emplace(service).SignIn();
    // Playing a stage is not this test's business.
    if (action % kActionsPerVisit == 0 || game->Screen() == "MenuLoadScript" || game->Screen().empty())
      game->Open(kStartScreens[random() % kStartScreens.size()]);
    // Open runs a frame, so the program may have ended since the check above.
    if (game->IsRunning()) Act(*game, random);
    // After a quit there are no menus to examine; the next turn builds a new game.
    if (!game->IsRunning()) continue;
    // At depth 3, levels 0 and 1 must be inactive and level 2 active.
    for (int level = 0; level < MenuDepth(); ++level)
      ASSERT_EQ(MenuAt(level)->active, level == MenuDepth() - 1) << MenuAt(level)->GetClassName() << " at " << action;
  }
}
