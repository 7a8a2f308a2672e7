/*
 * Produces the sounds of menus, scores and prompts. Most are rows of kJingles: Play renders the
 * row's score with its instrument and beat, the booth's reverberation is laid over the whole tune,
 * and the row's peak sets the level. MenuSounds and HunterVision mix theirs by hand from foley
 * noises and plain tones.
 */
#include "engine/host/text.h"
#include "tools/bake/recipes/music/instruments.h"
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

constexpr Room kBooth = {.fall = 0.8f, .wet = 0.12f};

Sound Beep(float pitch, float seconds) {
  // It rises within 0.005 seconds and ends at zero, so that it does not click. The points stay in
  // order as long as a beep lasts longer than about 0.009 seconds; the shortest beat here is 0.04.
  return TriangleWave(seconds, pitch) * Contour({{0, 0}, {0.005f, 1}, {0.6f * seconds, 0.8f}, {seconds, 0}});
}

Sound Buzzer(float pitch, float seconds) {
  // The saw is one percent sharp and beats against the square, about twice a second at A3. The
  // decay of 2 seconds hardly shows in so short a note, so CutOff ends it.
  return CutOff(LowPass(Square(seconds, pitch) + Saw(seconds, pitch * 1.01f), 1100) * Decay(2, 0.005f), seconds, 0.03f);
}

struct Jingle {
  const char* name = "";
  const char* score = "";
  Sound (*instrument)(float pitch, float seconds) = nullptr;
  float beat = 0;
  float peak = 0;
};

// All in the menu song's key, so that they sound well over it.
constexpr Jingle kJingles[] = {
    {"UiScoreMiss", "D3 B2", Marimba, 0.13f, 0.5f},
    {"UiScoreLow", "G4", Marimba, 0.1f, 0.5f},
    {"UiScoreMed", "G4 D5", Marimba, 0.09f, 0.55f},
    {"UiScoreHigh", "G5 B5 D6", Chime, 0.08f, 0.55f},
    {"UiScoreSpecial", "G5 B5 D6 G6 - D6 G5+B5+G6", Chime, 0.07f, 0.6f},
    {"Pld1NotifyNegative3", "E3 -:0.3 C3:2", Buzzer, 0.11f, 0.4f},
    {"Pld1LandedFish", "D4 G4 B4 G4+D5", Marimba, 0.1f, 0.6f},
    {"UI/Kvt1LandedFish", "G4 B4 D5 B4+G5", Marimba, 0.1f, 0.6f},
    {"UI/Kvt1LostFish", "D4 B3 A3 E3", Marimba, 0.15f, 0.5f},
    {"UI/AimHelpHigh", "D6", Beep, 0.09f, 0.35f},
    {"UI/AimHelpLow", "D5", Beep, 0.07f, 0.35f},
    {"UI/Kvt1QteTimer", "A5", Beep, 0.04f, 0.35f},
    {"UI/Kvt1PowerWarn", "A3 -:0.5 A3", Buzzer, 0.09f, 0.35f},
    {"UI/Kvt1Raspberry1", "B2 G2:3", Buzzer, 0.11f, 0.45f},
    {"UI/HunterVisionAvail", "D5 A5 E6", Chime, 0.12f, 0.5f},
    {"UI/RankUp", "G3+D4 G3+D4:0.5 G3+D4:0.5 B3+G4:2 C4+E4+A4:2 G3+D4+G4+B4:6", Horn, 0.17f, 0.7f},
    // The count-down is played, not spoken.
    {"Voice/Kvt1Three", "D5", Beep, 0.18f, 0.5f},
    {"Voice/Kvt1Two", "D5", Beep, 0.18f, 0.5f},
    {"Voice/Kvt1One", "D5", Beep, 0.18f, 0.5f},
    {"Voice/Kvt1Hunt", "D4 G3+G4:4", Horn, 0.14f, 0.65f},
    // A question, played likewise.
    {"Voice/Kvt1AreYourSure", "D4 B3 E4:2", Marimba, 0.12f, 0.45f},
};

}  // namespace

BAKE_RECIPE(Jingles) {
  for (const Jingle& jingle : kJingles) {
    const Sound tune = Play(jingle.score, jingle.instrument, {.beat = jingle.beat});
    WriteSound(out, Format("Sound/%s.wav", jingle.name), Reverberated(tune, kBooth), jingle.peak);
  }
}

BAKE_RECIPE(MenuSounds) {
  // The second knock is a fifth higher, 1170 to 780, and follows so closely that the two are heard
  // as one.
  WriteSound(out, "Sound/MenuRelease.wav", WoodKnock(780, 0.06f).Add(WoodKnock(1170, 0.05f), 0.035f, 0.5f), 0.4f);

  Sound till = MetalClick(1200) + Scatter(0.3f, 6000, 300) * 0.5f;
  till.Add(Play("D6 G6+D7", Chime, {.beat = 0.07f}), 0.08f, 0.5f);
  WriteSound(out, "Sound/UI/ChaChing1.wav", Reverberated(till, kBooth), 0.6f);
}

BAKE_RECIPE(HunterVision) {
  // The tone runs two octaves below the swish: from 100 to 875 under a sweep from 400 to 3500.
  const auto sweep = [](float from, float to) {
    const Sound tone = Sine(0.7f, Glide(from / 4, to / 4, 0.7f)) * Swell(0.7f);
    return Reverberated(Swish(0.7f, Glide(from, to, 0.7f), 1, 4) + tone * 0.3f, kBooth);
  };
  WriteSound(out, "Sound/UI/Kvt1HunterVisionActivate.wav", sweep(400, 3500), 0.6f);
  WriteSound(out, "Sound/UI/Kvt1HunterVisionDeactivate.wav", sweep(3000, 350), 0.5f);

  // A slow heartbeat over a drone whose pitches fit the loop a whole number of times.
  Sound pulse = (Sine(2, 98) + Sine(2, 147) + Sine(2, 147.5f)) * 0.06f;
  // Two double beats in two seconds make 60 a minute. The last thump is over at 1.62, before the
  // loop turns, so nothing has to be folded back.
  for (const float at : {0.1f, 1.1f}) pulse.Add(Thump(52, 0.35f), at).Add(Thump(62, 0.25f), at + 0.27f, 0.7f);
  WriteLoop(out, "Sound/fever_loop.wav", pulse, 0.7f);
}
