#pragma once

#include <string_view>

#include "tests/game/menus/menu_driver.h"

// The discipline of a sport card.
int DisciplineOf(int category);

// Opens the start screen of a stage as the sport card, the stage selection and the loadout would leave it, with so
// many rounds or arrows, signing in first when nobody has. A script, when given, stands in for the stage's own.
void EnterStage(MenuDriver& game, int guid, int ammo, std::string_view script = {});
