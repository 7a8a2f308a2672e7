/*
 * Builds the short noises that the sound recipes mix. Noise, tones or struck partials are
 * filtered, shaped by an envelope and, except in Bubble, normalized to 1, so that callers can
 * balance them with plain factors. Burst gives Thump, WoodKnock and MetalClick their attack, and
 * Splash layers Burst, Thump and many Bubbles.
 */
#include "tools/bake/recipes/sounds/foley.h"

namespace bake {

// Normalizing comes last, because a narrower band or another seed would otherwise change the
// loudness.
Sound Burst(const Curve& pitch, float fall, uint32_t seed, float q) {
  return Normalized(BandPass(Noise(fall, seed), pitch, q) * Decay(fall), 1);
}

// A falling tone in a body of low noise: a pure tone alone would sound like a beep.
Sound Thump(float pitch, float fall) {
  // The drop takes the first fifth of the sound: a pitch of 120 over 0.16 seconds starts at 264
  // and arrives after 0.032.
  const Sound tone = Sine(fall, Glide(2.2f * pitch, pitch, fall / 5)) * Decay(fall);
  return Normalized(tone + Burst(Glide(8 * pitch, 2.5f * pitch, fall / 3), 0.6f * fall, 7, 0.7f) * 0.7f, 1);
}

Sound WoodKnock(float pitch, float fall) {
  const Sound body =
      Struck({{1, 1, fall}, {1.83f, 0.7f, fall * 0.7f}, {2.9f, 0.5f, fall / 2}, {4.6f, 0.3f, fall / 3}}, pitch);
  return Normalized(body + Burst(4 * pitch, fall / 3, 1), 1);
}

Sound MetalClick(float pitch, float fall) {
  const Sound ring =
      Struck({{1, 1, fall}, {1.47f, 0.8f, fall * 0.8f}, {2.31f, 0.7f, fall * 0.6f}, {3.4f, 0.5f, fall / 2}}, pitch);
  return Normalized(ring + Burst(2 * pitch, 0.025f, 2, 0.6f) * 3, 1);
}

Sound Swish(float seconds, const Curve& pitch, uint32_t seed, float q) {
  return Normalized(BandPass(PinkNoise(seconds, seed), pitch, q) * Swell(seconds), 1);
}

Sound Scatter(float seconds, float pitch, float rate, uint32_t seed) {
  // The decay is applied twice: to the rate, so that grains get rarer, and to their loudness.
  const Sound grains = Crackle(seconds, Decay(1.5f * seconds) * rate, seed) * Decay(1.5f * seconds);
  return Normalized(Resonated(grains, {{0.6f * pitch, 5}, {pitch, 7}, {1.7f * pitch, 6}}), 1);
}

// A bubble's note rises as it nears the surface, and small ones die sooner.
Sound Bubble(float pitch) {
  // A pitch of 500 lasts 0.12 seconds, one of 2000 only 0.045.
  const float fall = 0.02f + 50 / pitch;
  return Sine(fall, Glide(pitch, 1.7f * pitch, fall)) * Decay(fall, 0.002f);
}

// Size sets the length, the depth of the blow and the number of drops: 35 at 0.5, 70 at 1. It must
// stay below about 1.7, where the pitch of the large bubble would reach zero.
Sound Splash(float size, uint32_t seed) {
  const float seconds = 0.4f + size;
  Sound splash = Burst(1800, 0.08f, seed, 0.6f) + Thump(150 - 70 * size, 0.2f) * (0.5f * size);
  const Sound spray = BandPass(Noise(seconds, seed), Glide(1500, 4500, seconds), 0.7f) * Wander(40, 0.4f, 1, seed);
  splash.Add(spray * Decay(seconds, 0.05f), 0.02f, 1.2f);
  splash.Add(Bubble(520 - 300 * size), 0.05f, 0.6f);
  Dice dice(seed);
  for (int drop = 0; drop < 70 * size; ++drop) {
    const float late = dice.Unit(), pitch = 500 * std::exp2(dice.Between(0, 2.8f));
    // Squaring crowds the drops towards the start, and the later ones are quieter.
    splash.Add(Bubble(pitch), 0.05f + late * late * 0.8f * seconds, dice.Between(0.05f, 0.3f) * (1.1f - late));
  }
  return Normalized(splash, 1);
}

}  // namespace bake
