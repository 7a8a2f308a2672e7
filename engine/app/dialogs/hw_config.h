#pragma once

#include "engine/app/dialogs/hw_settings.h"

// Lets the player choose the display settings before the game's window shows, and stores them in the image's
// configPath. 1 to play, 0 when the player ends the program, -1 when there is no OpenGL or the dialog cannot open, so
// that the program ends as a failed start. It is skipped when "runHwConfig" is off; an unattended run takes Play.
int SlRunHwConfigDialog(HwSettings& image);
