/*
 * Defines four colours as inline constants, so every file that includes them shares one
 * definition.
 */
#pragma once

#include "tools/bake/kit/paint/color.h"

namespace bake {

// The game's look.
inline constexpr Color kHudForest = Rgb(0x16241C);
inline constexpr Color kHudPanel = Rgb(0x22352A);
inline constexpr Color kHudParchment = Rgb(0xF1EAD6);
inline constexpr Color kHudAmber = Rgb(0xE8B54A);

}  // namespace bake
