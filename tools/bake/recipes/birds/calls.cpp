/*
 * Synthesizes the calls of birds and the sound of wings taking off. A voice is a buzzing reed
 * shaped by the resonances of a throat; cries of it are strung into calls, and each voice yields
 * two calls and a death cry. The results pass through one outdoor reverberation on their way to a
 * file.
 */
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

// A reedy voice. The rasp is how unevenly it vibrates.
struct Throat {
  std::vector<Formant> formants;
  float rasp = 0;
};

Sound Cry(const Throat& throat, float seconds, float pitch, float endPitch) {
  // Starts at three quarters of the pitch, reaches it after a fifth of the time, then glides to
  // the end pitch.
  const Curve tune = Contour({{0, pitch * 0.75f}, {0.2f * seconds, pitch}, {seconds, endPitch}});
  // Rasp acts twice: at 0.16 the pitch wanders by 16% either way, and noise is mixed in at 0.48.
  const Sound reed =
      Saw(seconds, tune * Wander(160, 1 - throat.rasp, 1 + throat.rasp)) + Noise(seconds) * (throat.rasp * 3);
  const Curve breath = Contour({{0, 0}, {0.12f * seconds, 1}, {0.6f * seconds, 0.75f}, {seconds, 0}});
  // Levelled after the distortion, so that cries are equally loud and the gains in a call alone
  // set their balance.
  return Normalized(Overdriven(Resonated(reed, throat.formants) * breath, 2));
}

// Cries one after another, each a little lower and softer.
Sound Cries(const Throat& throat, int count, float seconds, float pitch, float gap) {
  Sound call;
  // The gain falls by 0.11 a cry, to 0.56 at the fifth. It would turn negative at the eleventh, so
  // calls must stay shorter.
  for (int i = 0; i < count; ++i, pitch *= 0.975f)
    call.Add(Cry(throat, seconds, pitch, pitch * 0.84f), i * (seconds + gap), 1 - 0.11f * i);
  return call;
}

void WriteCall(Output& out, const std::string& name, const Sound& call) {
  WriteSound(out, "Sound/Animals/" + name + ".wav", Reverberated(call, kOutdoors), 0.75f);
}

// Two calls, and the cry of one that is hit.
void WriteVoice(Output& out, const std::string& name, const Throat& throat, float pitch, float seconds, int cries) {
  WriteCall(out, name + "Call", Cries(throat, cries, seconds, pitch, 0.07f));
  // Halved as a whole number, 5 giving 2 and 3 giving 1, so a voice needs at least two cries.
  WriteCall(out, name + "Call2", Cries(throat, cries / 2, seconds * 1.25f, pitch * 0.92f, 0.16f));
  WriteCall(out, name + "Death", Cry(throat, 0.26f, pitch * 1.45f, pitch * 0.7f));
}

}  // namespace

BAKE_RECIPE(BirdCalls) {
  WriteVoice(out, "Mallard", {{{1000, 5}, {1750, 6, 0.9f}, {2700, 7, 0.5f}}, 0.06f}, 235, 0.17f, 5);
  WriteVoice(out, "Goose", {{{900, 6}, {1900, 7, 0.8f}, {3000, 7, 0.4f}}, 0.02f}, 430, 0.22f, 3);
  WriteVoice(out, "Pheasant", {{{1250, 4}, {2500, 5}, {3800, 6, 0.6f}}, 0.13f}, 820, 0.15f, 2);
  WriteVoice(out, "Crow", {{{1200, 5}, {1650, 5}, {2600, 6, 0.3f}}, 0.16f}, 480, 0.3f, 2);
}

BAKE_RECIPE(BirdWingBeats) {
  constexpr int kBeats = 14;
  Sound wings;
  for (int i = 0; i < kBeats; ++i) {
    const Sound beat = Swish(0.09f, Glide(900, 350, 0.09f), i, 1) + Burst(190, 0.07f, i) * 0.7f;
    // Beats slow down and fade: the first gap is 0.087 s, the last 0.135 s, and the last beat has
    // 1/14 of the loudness.
    wings.Add(beat, i * (0.085f + 0.002f * i), 1 - static_cast<float>(i) / kBeats);
  }
  WriteCall(out, "WingBeats", wings);
}
