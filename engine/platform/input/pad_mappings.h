#pragma once

#include <string_view>

#include "engine/host/pads.h"

struct SLPAD;

// How the controls of each kind of controller fill a pad record. What a controller lacks is left as it is.

void SlPadMapGamePad(const host::GamePadState& state, SLPAD& pad);

using SlPadMapping = void (*)(const host::JoystickState& state, SLPAD& pad);

// The mapping for exactly this product name, or else the default one.
SlPadMapping SlPadFindMapping(std::string_view productName);
