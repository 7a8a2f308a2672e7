/*
 * Synthesizes the outdoors: wind, rain, thunder, a brook, birds, crickets, a goose and the
 * shooter's call. Steady noise is made kOverlap seconds too long and cross-faded into a loop,
 * while scattered events such as bubbles and songs are laid on a timeline that FoldedLoop closes.
 * Layers of one loop have to come out equally long before they are added. The songs of the birds
 * draw on a shared Dice, so the order of the draws decides the result.
 */
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

// Seconds that CrossFadeLoop uses up: noise for a loop of 20 must be 22 long.
constexpr float kOverlap = 2;
constexpr Room kWoods = {.fall = 1.8f, .wet = 0.3f, .treble = 6000};

Sound Wind(float seconds, uint32_t seed) {
  // A slow swell times a quicker flutter, between 0.28 and 1. It moves the pitch of the rush as
  // well as the loudness, from about 174 up to 620.
  const Curve gust = Wander(0.4f, 0.35f, 1, seed) * Wander(1.7f, 0.8f, 1, seed + 1);
  const Sound rush = BandPass(PinkNoise(seconds + kOverlap, seed), gust * 620, 1.1f);
  // The gust is in here and again in the mix below, so the leaves fall silent sooner than the rush
  // when the wind drops.
  const Sound leaves = BandPass(Noise(seconds + kOverlap, seed + 1), 4200, 0.7f) * (gust * Wander(14, 0.5f, 1) * 0.06f);
  return Normalized(CrossFadeLoop((rush + leaves) * gust, kOverlap), 1);
}

// Wind over an open crest: slow gusts that moan higher as they rise, and the hiss of blown snow in the strongest.
Sound CrestWind(float seconds, uint32_t seed) {
  const Curve gust = Wander(0.12f, 0.15f, 1, seed) * Wander(0.8f, 0.65f, 1, seed + 1);
  // Below a gust of 0.45 there is no hiss at all.
  const Curve strong = [gust](float time) { return SmoothStep(0.45f, 0.9f, gust(time)); };
  const Sound rush = BandPass(PinkNoise(seconds + kOverlap, seed), gust * 420, 0.9f);
  // A quality of 14 is narrow enough to turn noise into a wavering note.
  const Sound moan = BandPass(PinkNoise(seconds + kOverlap, seed + 2), gust * 1400, 14) * gust * 3;
  const Sound hiss = HighPass(Noise(seconds + kOverlap, seed + 3), 5500) * (strong * 0.05f);
  // The hiss stays outside the factor of the gust, because strong already follows it.
  return Normalized(CrossFadeLoop((rush + moan) * gust + hiss, kOverlap), 1);
}

// Closeness runs from 0 to 1. A near strike is brighter, sets in faster and has more of the
// tearing: at 0.95 the rumble starts at 1155 and its onset takes 0.07 seconds, at 0.05 these are
// 345 and 0.48.
Sound Thunder(float closeness, uint32_t seed) {
  constexpr float kSeconds = 7;
  const Sound rumble =
      LowPass(PinkNoise(kSeconds, seed), Glide(300 + 900 * closeness, 90, 4)) * Wander(5, 0.15f, 1, seed);
  const Sound tearing = LowPass(Crackle(2, Decay(2) * 3000, seed), Glide(5000, 600, 1)) * Wander(18, 0.1f, 1, seed);
  const Sound strike =
      Normalized(rumble * Decay(9, 0.5f - 0.45f * closeness)) + Normalized(tearing * Decay(3), closeness);
  // The reverberation would ring on past the end, so the last two seconds fade out.
  return CutOff(Reverberated(Overdriven(strike, 1.8f), {.fall = 3, .wet = 0.3f, .treble = 1500}), kSeconds, 2);
}

Sound Whistle(float seconds, const Curve& pitch) {
  return (Sine(seconds, pitch) + Sine(seconds, pitch * 2) * 0.06f) * Swell(seconds);
}

// Songs of four kinds of bird. Each bird has a key of its own, and no two of its songs are quite alike.

Sound Trill(Dice& dice, float key) {
  Sound song;
  // Between 9 and 16 notes. Each falls 30 lower than the one before, and they swell from about
  // 0.29 to full strength at the sixth.
  const int notes = 9 + dice.Below(8);
  for (int i = 0; i < notes; ++i)
    song.Add(Whistle(0.05f, Glide(5200 * key, (3600 - 30 * i) * key, 0.05f)), 0.07f * i, LinearStep(-2, 5, i));
  return song;
}

Sound Carol(Dice& dice, float key) {
  Sound song;
  // Four to seven notes, each gliding up or down by its own bend, with 0.06 seconds between them.
  for (int notes = 4 + dice.Below(4); notes > 0; --notes) {
    const float seconds = dice.Between(0.1f, 0.24f), from = dice.Between(2000, 3100) * key,
                bend = dice.Between(0.75f, 1.35f);
    song.Add(Whistle(seconds, Glide(from, from * bend, seconds) * Vibrato(38, dice.Between(0, 0.05f))),
             song.Seconds() + 0.06f);
  }
  return song;
}

Sound TwoNotes(Dice& dice, float key) {
  // The second note starts at 0.42 at the earliest, so it never overlaps the first, which lasts
  // 0.38.
  return Whistle(0.38f, Glide(3950 * key, 3850 * key, 0.38f))
      .Add(Whistle(0.42f, 3350 * key), dice.Between(0.42f, 0.5f));
}

Sound Coo(Dice& dice, float key) {
  Sound song = Whistle(0.6f, Contour({{0, 430}, {0.25f, 620}, {0.6f, 500}}) * key);
  for (int notes = 2 + dice.Below(2); notes > 0; --notes)
    song.Add(Whistle(0.42f, 490 * key), song.Seconds() + 0.16f, 0.8f);
  return song * 0.6f;
}

Sound Honk(float seconds, float pitch) {
  const Curve call = Contour({{0, 0.62f}, {0.2f * seconds, 1}, {0.7f * seconds, 1.03f}, {seconds, 0.8f}}) * pitch;
  const Sound reed = Saw(seconds, call * Wander(90, 0.98f, 1.02f)) + Noise(seconds) * 0.2f;
  const Curve breath = Contour({{0, 0}, {0.03f, 1}, {0.7f * seconds, 0.8f}, {seconds, 0}});
  // The resonances stay put while the pitch moves, so two honks of different pitch still come from
  // one throat.
  return Overdriven(Resonated(reed, {{1050, 5}, {2100, 6, 0.9f}, {3200, 7, 0.5f}}) * breath, 2);
}

}  // namespace

BAKE_RECIPE(WindLoop) { WriteLoop(out, "Sound/Environment/Wind1.wav", Wind(20, 1), 0.5f); }

BAKE_RECIPE(CrestWindLoop) { WriteLoop(out, "Sound/Environment/RidgeWind.wav", CrestWind(30, 7), 0.55f); }

BAKE_RECIPE(RainLoop) {
  // The overlap is included here, so the loop lasts 10 seconds.
  constexpr float kSeconds = 10 + kOverlap;
  const Sound wash = LowPass(HighPass(PinkNoise(kSeconds), 500), 7000) * Wander(0.6f, 0.8f, 1);
  // Many light drops, 700 a second, and 25 heavier and deeper ones.
  const Sound patter =
      Resonated(Crackle(kSeconds, 700, 1), {{2400, 3}, {5200, 3}}) + BandPass(Crackle(kSeconds, 25, 2), 900, 6) * 6;
  WriteLoop(out, "Sound/Environment/Rain1.wav", CrossFadeLoop(Normalized(wash, 0.6f) + Normalized(patter), kOverlap),
            0.6f);
}

BAKE_RECIPE(ThunderClaps) {
  WriteSound(out, "Sound/Environment/ThunderCrash.wav", Thunder(0.95f, 1));
  WriteSound(out, "Sound/Environment/ThunderClap.wav", Thunder(0.5f, 2));
  WriteSound(out, "Sound/Environment/ThunderRumble.wav", Thunder(0.05f, 3));
}

BAKE_RECIPE(BrookLoop) {
  constexpr float kSeconds = 10;
  Sound bubbles;
  Dice dice(1);
  for (int bubble = 0; bubble < 1600; ++bubble) {
    const float pitch = 380 * std::exp2(dice.Between(0, 3)), at = dice.Between(0, kSeconds);
    // The cube makes most bubbles faint and a few loud: 0.5 becomes 0.125.
    bubbles.Add(Bubble(pitch), at, std::pow(dice.Unit(), 3.0f));
  }
  const Sound flow = BandPass(PinkNoise(kSeconds + kOverlap), Wander(7, 900, 1900), 0.8f);
  // Bubbles that start near the end ring past it and are folded onto the beginning; the flow has
  // no such events and is cross-faded. Both last 10 seconds.
  WriteLoop(out, "Sound/Environment/Brook1.wav", FoldedLoop(bubbles, kSeconds) + CrossFadeLoop(flow * 2, kOverlap),
            0.5f);
}

BAKE_RECIPE(BirdsongLoop) {
  constexpr float kSeconds = 45;
  constexpr int kTurns = 13;
  // Carol is listed twice and so gets two turns in five on average.
  constexpr std::array kSingers = {Trill, Carol, Carol, TwoNotes, Coo};
  Sound chorus;
  Dice dice(4);
  // First the near birds, then a second round at 0.3 of the loudness and a slightly lower key.
  for (const float nearness : {1.0f, 0.3f}) {
    for (int turn = 0; turn < kTurns; ++turn) {
      const int bird = dice.Below(kSingers.size());
      const Sound song = kSingers[bird](dice, 0.9f + 0.15f * nearness);
      // Each turn has a slot of about 3.5 seconds and starts anywhere within it, which spreads the
      // songs without a regular beat.
      const float at = (turn + dice.Unit()) * kSeconds / kTurns;
      chorus.Add(song, at, nearness * dice.Between(0.5f, 1));
    }
  }
  // The reverberation comes before the folding, so that its tail also carries over the seam.
  const Sound woods = FoldedLoop(Reverberated(chorus, kWoods), kSeconds) + Wind(kSeconds, 5) * 0.3f;
  WriteLoop(out, "Sound/Environment/Birdsong1.wav", woods, 0.45f);
}

BAKE_RECIPE(CricketsLoop) {
  constexpr float kSeconds = 12;
  Sound meadow;
  // The number of chirps in 12 seconds, one for each cricket. The numbers share no divisor, so the
  // four do not fall into step; the quicker ones are higher and quieter.
  for (const int chirps : {23, 29, 34, 41}) {
    const Sound chirp = Whistle(0.13f, 3900 + 22.0f * chirps) * Vibrato(31, 1);
    // Each chirp is late by up to a fifth of its interval.
    for (int i = 0; i < chirps; ++i)
      meadow.Add(chirp, (i + 0.2f * UnitOf(Hash(i * chirps))) * kSeconds / chirps, 20.0f / chirps);
  }
  WriteLoop(out, "Sound/Environment/Crickets1.wav", FoldedLoop(Reverberated(meadow, kWoods), kSeconds), 0.2f);
}

BAKE_RECIPE(GooseCall) {
  WriteSound(out, "Sound/Animals/GooseSquawk02-E.wav",
             Reverberated(Honk(0.22f, 410).Add(Honk(0.3f, 450), 0.33f), kOutdoors), 0.7f);
}

// The shooter's call for a clay: the lips pop, the vowel falls, and the tongue closes on it.
BAKE_RECIPE(PullCall) {
  constexpr float kSeconds = 0.45f;
  const Curve pitch = Contour({{0, 185}, {0.1f, 215}, {kSeconds, 140}}) * Wander(50, 0.985f, 1.015f);
  // The voice is held back until 0.04 seconds, to leave room for the pop of the lips that is added
  // below.
  const Sound throat = Saw(kSeconds, pitch) * Contour({{0.04f, 0}, {0.07f, 1}, {0.25f, 0.8f}, {kSeconds, 0}}) +
                       Noise(kSeconds) * Decay(0.25f, 0.01f);
  // The moving resonances shape the word: the second sinks from 1020 to 790 while the third rises,
  // as the vowel darkens into the closing consonant.
  const Sound word = Resonated(throat, {{Contour({{0, 420}, {0.1f, 520}, {0.35f, 400}}), 6},
                                        {Contour({{0.1f, 1020}, {0.3f, 790}}), 9, 0.7f},
                                        {Contour({{0.1f, 2350}, {0.3f, 2750}}), 14, 0.3f},
                                        {3400, 14, 0.15f}});
  // The word is normalized before the pop is added, so that their balance does not depend on the
  // filters.
  WriteSound(out, "Sound/Voice/Kvt1Pull.wav", Reverberated(Normalized(word) + Burst(350, 0.03f) * 0.6f, kOutdoors),
             0.8f);
}
