#pragma once

#include "engine/app/game_parts.h"

// What makes the engine this program: its entity classes, the editor and the display dialog. main.cpp defines it.
GameParts ProgramParts();
