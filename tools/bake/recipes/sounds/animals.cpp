/*
 * Synthesizes the voices of animals, their footfalls and falls, and whistled warnings, and writes
 * them as sound files. A voice starts as a row of kThroats, which Cry turns into sound along a
 * tune; Call supplies the tune of a normal call, while grunts and deaths pass tunes of their own.
 * Gallop and BodyFall place thumps on a timeline instead. The seeds are fixed numbers or follow
 * from the times of the blows, so the variation is part of the recipe and not of the run.
 */
#include "engine/host/text.h"
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

// Rasp acts in several places of Cry at once: it unsteadies the pitch, flutters and roughens the
// tone, strengthens the second resonance and drives the result harder.
struct Throat {
  const char* name = "";
  float pitch = 0;
  float resonance = 0;  // the lowest; a longer muzzle has a lower one
  float rasp = 0;       // 0 is a clear tone, 1 a growl
  float callSeconds = 0;
  float callRise = 1;  // how far the pitch climbs in a call
};

// The names become parts of the file names, so renaming a row renames its five files.
constexpr Throat kThroats[] = {
    {"Deer", 190, 620, 0.35f, 0.55f, 1.2f}, {"Elk", 420, 900, 0.15f, 1.8f, 2.6f},
    {"Ox", 85, 380, 0.4f, 1.2f, 1.3f},      {"Boar", 75, 480, 0.9f, 0.3f, 1.15f},
    {"Bear", 70, 360, 1, 1.4f, 1.5f},       {"Wolf", 330, 520, 0.03f, 2.4f, 1.45f},
    {"Cat", 210, 850, 0.85f, 0.9f, 1.8f},   {"Critter", 900, 1900, 0.3f, 0.2f, 1.4f},
};

// The mouth opens and closes once, while the pitch follows the tune.
Sound Cry(const Throat& throat, float seconds, const Curve& tune, uint32_t seed) {
  // The tune is a factor on the throat's own pitch, so one tune serves a bear at 70 and a critter
  // at 900. A rasp of 1 lets the pitch stray by 15 percent.
  const Curve pitch = tune * throat.pitch * Wander(45, 1 - 0.15f * throat.rasp, 1 + 0.15f * throat.rasp, seed);
  const Sound folds =
      Saw(seconds, pitch) * Vibrato(27, 0.7f * throat.rasp) + Noise(seconds, seed) * (0.8f * throat.rasp);
  const Curve mouth = Contour({{0, 0.7f}, {0.35f * seconds, 1.15f}, {seconds, 0.75f}}) * throat.resonance;
  const Sound voice =
      Resonated(folds, {{mouth, 4}, {mouth * 2.3f, 6, 0.2f + 0.5f * throat.rasp}, {mouth * 4.1f, 7, 0.15f}});
  // Starting and ending at zero keeps the cry from clicking.
  const Curve breath = Contour({{0, 0}, {0.12f * seconds, 1}, {0.65f * seconds, 0.8f}, {seconds, 0}});
  // Normalizing first makes the drive depend on the rasp alone: 1 for a clear tone, 2.5 for a full
  // growl.
  return Overdriven(Normalized(voice * breath), 1 + 1.5f * throat.rasp);
}

// An elk, with a pitch of 420 and a rise of 2.6, starts at 378, climbs to 1092 and ends at 336.
Sound Call(const Throat& throat, float seconds, uint32_t seed) {
  const float top = throat.callRise;
  return Cry(throat, seconds,
             Contour({{0, 0.9f}, {0.3f * seconds, top}, {0.7f * seconds, top * 0.96f}, {seconds, 0.8f}}), seed);
}

// Four feet come down in quick succession, and then there is the leap.
Sound Gallop(float pitch, float hardness) {
  constexpr int kStrides = 4;
  constexpr float kStride = 0.5f;
  Sound strides;
  Dice dice(3);
  for (int stride = 0; stride < kStrides; ++stride) {
    // Shares of a stride. At half a second each, the feet land at 0, 0.06, 0.21 and 0.275 seconds,
    // and the rest of the stride is the leap.
    for (const float landing : {0.0f, 0.12f, 0.42f, 0.55f}) {
      const float weight = dice.Between(0.6f, 1);
      const Sound step = Thump(pitch * dice.Between(0.9f, 1.1f), 0.12f) + Burst(900, 0.06f, dice.Below(99)) * hardness;
      strides.Add(step, (stride + landing) * kStride, weight);
    }
  }
  return FoldedLoop(strides, kStrides * kStride);
}

// The body meets the ground at each of these times, the last one hardest.
Sound BodyFall(std::initializer_list<float> times) {
  Sound fall;
  // The weight grows with the time itself, so 0.4 and 1.25 give 0.7 and 1.55. The time also seeds
  // the debris, which makes the blows differ.
  for (const float time : times)
    fall.Add(Thump(58, 0.4f) + Scatter(0.5f, 2200, 400, SampleCount(time)) * 0.25f, time, 0.3f + time);
  return fall;
}

}  // namespace

BAKE_RECIPE(AnimalVoices) {
  for (const Throat& throat : kThroats) {
    const auto write = [&](const char* kind, const Sound& sound, float peak) {
      WriteSound(out, Format("Sound/Animals/%s%s.wav", throat.name, kind), Reverberated(sound, kOutdoors), peak);
    };
    const float seconds = throat.callSeconds;
    write("Call", Call(throat, seconds, 1), 0.6f);
    // The second call enters a tenth of the length plus 0.1 seconds after the first has ended: for
    // the deer, the first stops at 0.25 and the second starts at 0.40.
    write("Call2", Call(throat, seconds * 0.45f, 2).Add(Call(throat, seconds * 0.6f, 3), seconds * 0.55f + 0.1f), 0.6f);
    write("Grunt", Cry(throat, 0.25f, Glide(1.9f, 1.2f, 0.25f), 4), 0.8f);
    write("Death", Cry(throat, 1.1f, Glide(2, 0.7f, 1.1f), 5) * Decay(3), 0.8f);
    write("Death2", Cry(throat, 0.3f, 2, 6).Add(Cry(throat, 0.8f, Glide(1.5f, 0.6f, 0.8f), 7), 0.35f, 0.6f), 0.8f);
  }
  WriteSound(out, "Sound/Animals/SnakeRattle.wav", BandPass(Noise(1.5f), 6500, 2) * Vibrato(48, 1) * Swell(1.5f), 0.4f);
}

BAKE_RECIPE(AnimalFootfalls) {
  WriteLoop(out, "Sound/Animals/Hoofbeats.wav", Gallop(95, 0.45f));
  WriteLoop(out, "Sound/Animals/Footfalls.wav", Gallop(70, 0.15f));
  WriteSound(out, "Sound/Animals/BodyFall.wav", BodyFall({0.85f}));
  WriteSound(out, "Sound/Animals/BodyFallForward.wav", BodyFall({0.4f, 1.25f}));
  WriteSound(out, "Sound/Animals/BodyStumble.wav", BodyFall({0.2f, 0.45f, 1.25f}));
}

// The guide's warnings of a charge are whistled, not spoken.
BAKE_RECIPE(ChargeWarnings) {
  // One dice serves the whole list, so adding or moving a name changes the whistles of the names
  // after it.
  Dice dice(5);
  for (const char* line :
       {"Bear", "Bison", "BlackBear", "Danger", "Grizzly", "HitThatSucker", "Moose", "MountainLion", "MountainLions",
        "WatchOut", "WatchOut2", "Wolf", "Wolf2", "Wolverine", "Wolverines", "Wolves", "Wolves2"}) {
    const float key = dice.Between(2100, 2600);
    Sound warning;
    // A short blast and then a longer one, each starting 0.03 seconds after what is already there.
    for (const float seconds : {0.14f, dice.Between(0.3f, 0.45f)}) {
      const Curve pitch = Contour({{0, 0.7f}, {0.6f * seconds, 1.15f}, {seconds, 1}}) * key;
      const Sound blast = Sine(seconds, pitch) + BandPass(Noise(seconds), pitch, 12);
      warning.Add(blast * Swell(seconds), warning.Seconds() + 0.03f);
    }
    WriteSound(out, Format("Sound/Voice/Kvt1%s.wav", line), Reverberated(warning, kOutdoors), 0.45f);
  }
}
