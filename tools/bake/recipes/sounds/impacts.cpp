/*
 * Mixes the sounds of arrows, splashes, clays and range targets from the foley noises and writes
 * them out. Quiver and Shards add what the foley lacks: the buzz of a stuck shaft and a shower of
 * fragments. Factors inside a mix set only its balance, since the peak handed to the writing call
 * sets the level of the file. Sounds that must repeat go through CrossFadeLoop and WriteLoop, the
 * rest through WriteSound.
 */
#include "engine/host/text.h"
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

// The shaft of an arrow that has stuck.
Sound Quiver(float seconds) {
  // The band around 420 picks out high overtones of a very low saw, which is heard as a rattle.
  // The level of 0.35 keeps it beneath the blow it is added to.
  return Normalized(BandPass(Saw(seconds, Glide(34, 42, seconds)), 420, 3) * Decay(seconds, 0.01f), 0.35f);
}

Sound Shards(int count, float seconds, uint32_t seed) {
  Sound shards;
  Dice dice(seed);
  for (int shard = 0; shard < count; ++shard) {
    // Squaring late puts about half of the shards into the first quarter of the time.
    const float late = dice.Unit(), pitch = dice.Between(1500, 4800);
    shards.Add(WoodKnock(pitch, 0.05f), late * late * seconds, dice.Between(0.1f, 0.45f) * (1.1f - late));
  }
  return shards;
}

}  // namespace

BAKE_RECIPE(ArrowHits) {
  // The hits share one room and one peak, so that no surface sounds louder than another.
  const auto write = [&](const char* name, const Sound& hit) {
    WriteSound(out, Format("Sound/Props/%s.wav", name), Reverberated(hit, kOutdoors), 0.8f);
  };
  write("ArrowHitsTarget01", Thump(120, 0.16f) + Burst(900, 0.1f, 1) + Burst(3000, 0.025f, 2) * 0.6f + Quiver(0.5f));
  // A short crack of splitting bark and a dull knock, rather than a ringing block.
  write("ArrowHitsTree01", WoodKnock(310, 0.08f) * 0.7f + Burst(850, 0.07f, 5, 0.8f) * 0.8f +
                               Burst(3200, 0.015f, 6, 0.6f) * 0.5f + Thump(140, 0.08f) * 0.5f + Quiver(0.8f));
  // The fragments start 0.07 seconds after the click. There is no Quiver here or in the terrain
  // hit, as opposed to target and tree.
  write("ArrowHitsRock01", (MetalClick(2700, 0.1f) + Burst(1500, 0.05f)).Add(Shards(6, 0.35f, 1), 0.07f));
  write("ArrowHitsTerrain01", Thump(85, 0.13f) + Burst(500, 0.14f, 3) * 0.8f + Scatter(0.3f, 2500, 900) * 0.3f);
  write("ImpactBow",
        Thump(95, 0.2f) * 0.6f + Burst(Glide(1400, 400, 0.06f), 0.13f, 4) + Burst(320, 0.1f, 8, 0.7f) * 0.7f);
}

BAKE_RECIPE(Splashes) {
  // Splash is normalized whatever its size, so the size shapes the sound and the last number its
  // loudness.
  WriteSound(out, "Sound/Props/ArrowHitsWater01.wav", Splash(0.3f, 1), 0.6f);
  WriteSound(out, "Sound/Weapons/ArrowSplash1.wav", Splash(0.2f, 2), 0.6f);
  WriteSound(out, "Sound/Animals/BirdSplash3.wav", Splash(0.7f, 3), 0.8f);
  WriteSound(out, "Sound/Animals/FishSplash1.wav", Splash(0.5f, 4), 0.6f);
  WriteSound(out, "Sound/Animals/FishSplash2.wav", Splash(1, 5), 0.8f);
}

BAKE_RECIPE(Clays) {
  WriteSound(out, "Sound/ClayPigeonBreakShatter01.wav",
             WoodKnock(1100, 0.07f) + Burst(3000, 0.09f) + Shards(22, 0.4f, 2), 0.8f);
  // Hiss and fine grains take the place of the shards, for a clay that goes up in dust.
  const Sound dust = Burst(Glide(2400, 900, 0.3f), 0.5f, 5, 0.6f) + Scatter(0.6f, 4500, 2500) * 0.5f;
  WriteSound(out, "Sound/ClayPigeonBreakPowder01.wav", WoodKnock(800, 0.06f) + Thump(130, 0.12f) * 0.6f + dust, 0.8f);

  // The overlap of 0.5 leaves a loop of one second, in which the 24 flutters fit a whole number of
  // times.
  const Sound whirr = BandPass(Noise(1.5f), 2100, 9) * Vibrato(24, 0.7f);
  WriteLoop(out, "Sound/Animals/BabyClay.wav", CrossFadeLoop(whirr, 0.5f), 0.4f);
  // The lighter click comes first, and the heavy stop follows 0.07 seconds later.
  const Sound arm = MetalClick(900, 0.1f).Add(Thump(80, 0.2f) + MetalClick(430, 0.35f), 0.07f);
  WriteSound(out, "Sound/Props/ClayLaunch.wav",
             Reverberated(arm + Swish(0.45f, Glide(2200, 700, 0.45f)) * 0.5f, kOutdoors), 0.8f);
}

BAKE_RECIPE(RangeTargets) {
  // Uneven ratios over 740 make it ring as a plate, and the lowest partial rings longest.
  const Sound plate =
      Struck({{1, 1, 1.1f}, {1.59f, 0.8f, 0.9f}, {2.14f, 0.6f, 0.7f}, {2.92f, 0.5f, 0.5f}, {4.2f, 0.4f, 0.3f}}, 740);
  WriteSound(out, "Sound/Props/TargetHitSteel.wav", Reverberated(plate + Burst(3000, 0.04f) * 3, kOutdoors), 0.8f);
  WriteSound(out, "Sound/Props/TargetHitWood.wav",
             WoodKnock(380, 0.08f) * 0.6f + Burst(1600, 0.04f, 3, 0.6f) + Scatter(0.2f, 3000, 900) * 0.5f, 0.8f);
  // The knock lands at 0.18 seconds, just before the swish ends at 0.22. Going up the swish rises,
  // going down it falls.
  WriteSound(out, "Sound/Props/TargetPopUp.wav",
             (Swish(0.22f, Glide(500, 1400, 0.2f)) * 0.5f).Add(WoodKnock(240) + MetalClick(1100) * 0.6f, 0.18f), 0.7f);
  WriteSound(out, "Sound/Props/TargetPopDown.wav",
             (Swish(0.22f, Glide(1200, 450, 0.2f)) * 0.4f).Add(WoodKnock(170) + Thump(70, 0.18f), 0.18f), 0.7f);
  // Two seconds remain after the overlap, and both the 48 of the saw and the 6 of the vibrato fit
  // them in whole cycles.
  const Sound rollers = Resonated(Saw(2.5f, 48) + Noise(2.5f) * 0.6f, {{190, 3}, {560, 5, 0.6f}, {1500, 6, 0.3f}});
  WriteLoop(out, "Sound/Props/TargetSlide.wav", CrossFadeLoop(rollers * Vibrato(6, 0.25f), 0.5f), 0.35f);
}
