#pragma once

#include "engine/app/dialogs/hw_settings.h"

// Lets the player choose the display settings before the game's window shows, and stores them in the image's
// configPath. 1 to play, 0 to end the program. It is skipped when "runHwConfig" is off; an unattended run takes Play.
int SlRunHwConfigDialog(HwSettings& image);
