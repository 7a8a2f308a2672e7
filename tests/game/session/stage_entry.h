#pragma once

#include <functional>
#include <string_view>

#include "tests/game/menus/menu_driver.h"

// The discipline of a sport card.
int DisciplineOf(int category);

// Opens the start screen of a stage as the sport card, the stage selection and the loadout would leave it, with so
// many rounds or arrows, signing in first when nobody has. A script, when given, stands in for the stage's own.
void EnterStage(MenuDriver& game, int guid, int ammo, std::string_view script = {});

// The station whose clock runs, 0 for none.
int RunningStation(const MenuDriver& game);

// Plays the round that the start screen leads to until the main menu is back, as a player who does nothing but wait
// would: he clicks away the loading screen, each station's table and the screens after the round. `eachFrame` runs
// before every other frame. False when the round never ended.
bool PlayRound(MenuDriver& game, const std::function<void()>& eachFrame);
