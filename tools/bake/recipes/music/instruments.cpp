/*
 * Synthesizes single notes for each instrument from plucked strings, struck partials, sawtooth
 * waves, sines and filtered noise. Most of them shape a raw tone with an envelope or a cut-off and
 * then set its loudness. Notes usually ring a little beyond the time they are held, so successive
 * ones overlap. Randomness is seeded from the note itself, which makes every bake of a note alike.
 */
#include "tools/bake/recipes/music/instruments.h"

namespace bake {
namespace {

// The fraction is dropped: 440 Hz for 0.5 seconds gives 940. Different notes may share a seed, and
// neither value may be negative, as the sum becomes unsigned.
uint32_t SeedOf(float pitch, float seconds) { return static_cast<uint32_t>(pitch + 1000 * seconds); }

// The attack must be shorter than the note.
Curve Held(float seconds, float attack, float release) {
  // A long attack is cut to half the note: 0.7 on a note of 0.5 seconds becomes 0.25. The level
  // then sinks to 0.8 and falls to 0 over the release, so the tone must last for seconds +
  // release.
  return Contour({{0, 0}, {std::min(attack, seconds / 2), 1}, {seconds, 0.8f}, {seconds + release, 0}});
}

// Vibrato that sets in once the note has settled.
Curve Singing(float pitch) {
  return [pitch](float time) {
    return pitch * (1 + 0.005f * SmoothStep(0.15f, 0.6f, time) * std::sin(kTurn * 5.2f * time));
  };
}

}  // namespace

Sound Guitar(float pitch, float seconds) {
  // The string rings for a second past its note and is faded, not stopped dead.
  const Sound string = CutOff(Pluck(3.5f, pitch, 0.55f, SeedOf(pitch, seconds)), seconds + 1, 0.7f);
  // The resonances stay at the same frequencies for every pitch, as those of a guitar's body do.
  return Normalized(LowPass(string, 4500) + Resonated(string, {{105, 4}, {210, 4, 0.8f}, {420, 3, 0.5f}}), 0.5f);
}

// Two strings to a note, never quite in tune with each other.
Sound Mandolin(float pitch, float seconds) {
  // The strings take neighbouring seeds so that their plucks differ. At 440 Hz they are about 0.7
  // Hz apart, a slow shimmer.
  const uint32_t seed = SeedOf(pitch, seconds);
  const Sound pair =
      Pluck(2.6f, pitch * 0.9992f, 0.65f, seed).Add(Pluck(2.6f, pitch * 1.0008f, 0.6f, seed + 1), 0.006f, 0.7f);
  return Normalized(CutOff(LowPass(pair, 5000), seconds + 0.25f, 0.25f), 0.9f);
}

Sound Bass(float pitch, float seconds) {
  const Sound string = Struck({{1, 1, 3}, {2, 0.55f, 1.8f}, {3, 0.25f, 1}, {4, 0.1f, 0.6f}, {5, 0.05f, 0.3f}}, pitch);
  return CutOff(string * Held(seconds, 0.008f, 0.08f), seconds + 0.08f) * 0.4f;
}

Sound Flute(float pitch, float seconds) {
  constexpr float kRelease = 0.1f;
  const float length = seconds + kRelease;
  const Curve note = Singing(pitch);
  const Sound breath = BandPass(Noise(length, SeedOf(pitch, seconds)), 2 * pitch, 3) * 0.12f;
  const Sound tone = Sine(length, note) + Sine(length, note * 2) * 0.22f + Sine(length, note * 3) * 0.09f + breath;
  // Held for 0.03 less than asked, which parts repeated notes. A note must therefore be longer
  // than that.
  return tone * Held(seconds - 0.03f, 0.06f, kRelease) * 0.3f;
}

Sound Strings(float pitch, float seconds) {
  constexpr float kRelease = 0.6f;
  Sound section;
  // Each player drifts within 0.4% of the pitch on a seed of its own, so three plain saws sound
  // like a section.
  for (uint32_t player = 0; player < 3; ++player)
    section.Add(Saw(seconds + kRelease, Wander(3, 0.996f, 1.004f, SeedOf(pitch, seconds) + player) * pitch));
  return LowPass(section, 1300) * Held(seconds, 0.7f, kRelease) * 0.1f;
}

Sound Horn(float pitch, float seconds) {
  constexpr float kRelease = 0.08f;
  // The filter's limit is a multiple of the pitch. For 220 Hz it opens from 264 to 1100 Hz within
  // 0.05 seconds and settles at 704, which gives the note its brassy start.
  const Curve opening = Contour({{0, 1.2f}, {0.05f, 5}, {0.4f, 3.2f}}) * pitch;
  return LowPass(Saw(seconds + kRelease, Singing(pitch)), opening) * Held(0.85f * seconds, 0.025f, kRelease) * 0.4f;
}

// The length goes unnamed because the bars ring for their own time; the parameter stays so that
// the signature matches the other instruments.
Sound Marimba(float pitch, float) { return Struck({{1, 0.6f, 0.7f}, {4, 0.25f, 0.2f}, {9.9f, 0.08f, 0.06f}}, pitch); }

Sound Chime(float pitch, float) {
  return Struck({{1, 0.5f, 1.3f}, {2, 0.12f, 0.8f}, {2.76f, 0.12f, 0.45f}, {5.4f, 0.05f, 0.2f}}, pitch);
}

// Lasts 0.25 seconds whatever the note's length, which only alters the seed.
Sound Brush(float pitch, float seconds) {
  return BandPass(Noise(0.25f, SeedOf(pitch, seconds)), pitch) * Decay(0.2f, 0.008f);
}

}  // namespace bake
