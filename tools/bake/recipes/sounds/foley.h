#pragma once

#include "tools/bake/kit/sound.h"

// The small noises that the game's sounds are put together from. Each peaks at about 1.

namespace bake {

inline constexpr Room kOutdoors = {.fall = 1.2f, .wet = 0.08f, .treble = 3500};

// Noise around a pitch, dying away.
Sound Burst(const Curve& pitch, float fall, uint32_t seed = 0, float q = 1);
// A heavy blow, dropping to that pitch.
Sound Thump(float pitch, float fall);
Sound WoodKnock(float pitch, float fall = 0.12f);
Sound MetalClick(float pitch, float fall = 0.06f);
// One part sliding along another, or something passing through the air.
Sound Swish(float seconds, const Curve& pitch, uint32_t seed = 0, float q = 2);
// Grains or fragments, thinning out.
Sound Scatter(float seconds, float pitch, float rate, uint32_t seed = 0);
Sound Bubble(float pitch);
// 0.3 is an arrow, 1 a large fish.
Sound Splash(float size, uint32_t seed);

}  // namespace bake
