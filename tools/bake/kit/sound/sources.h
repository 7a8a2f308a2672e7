#pragma once

#include "tools/bake/kit/sound/signal.h"

namespace bake {

Sound Sine(float seconds, const Curve& pitch);
Sound TriangleWave(float seconds, const Curve& pitch);
Sound Saw(float seconds, const Curve& pitch);
Sound Square(float seconds, const Curve& pitch);

// A hiss, and the softer rush that has equal power in every octave.
Sound Noise(float seconds, uint32_t seed = 0);
Sound PinkNoise(float seconds, uint32_t seed = 0);
// Clicks of all strengths at random times, `rate` a second: rain, gravel and fire once filtered.
Sound Crackle(float seconds, const Curve& rate, uint32_t seed = 0);

// One of the ways in which a thing rings; `fall` is the time in which it loses 60 dB.
struct Mode {
  float pitch = 0;
  float gain = 1;
  float fall = 1;
};
// Bells, bars, wood, metal and glass. The pitches are multiplied by `tuning`.
Sound Struck(const std::vector<Mode>& modes, float tuning = 1);

// A plucked string that dies away in that time. The brightness goes from 0 (a thumb) to 1 (a steel pick).
Sound Pluck(float seconds, float pitch, float brightness = 0.5f, uint32_t seed = 0);

}  // namespace bake
