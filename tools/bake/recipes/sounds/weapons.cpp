/*
 * Synthesises the sounds of guns, bows and breathing from noise, clicks and thumps, and writes
 * them as WAV files. Small builders make one event each, and the recipes lay such events on a time
 * line with Add, whose numbers are the start in seconds and the strength. The number of a take
 * serves as a seed or shifts pitch and timing, so that the takes of one sound differ.
 */
#include "engine/host/text.h"
#include "tools/bake/recipes/sounds/foley.h"

using namespace bake;

namespace {

struct Gun {
  const char* name = "";
  float boom = 0;   // hertz
  float blast = 0;  // seconds
  float crack = 0;  // of a bullet faster than sound
};
constexpr std::array<Gun, 3> kGuns = {
    {{"Rifle", 75, 0.45f, 1.2f}, {"Shotgun", 55, 0.7f, 0.4f}, {"Rimfire", 150, 0.16f, 1.5f}}};

// The seed also sets the delay of the echo: 0.31 s for take 1 and 0.33 s for take 2.
Sound Shot(const Gun& gun, uint32_t seed) {
  const Sound blast = LowPass(Noise(gun.blast, seed), Glide(9000, 500, gun.blast / 3)) * Decay(gun.blast);
  // Normalising comes before the overdrive, so that each gun drives it equally hard and its crack
  // and boom change the mix rather than the distortion.
  const Sound report = Overdriven(
      Normalized(blast * 2 + Thump(gun.boom, gun.blast * 0.7f) + Burst(4000, 0.03f, seed, 0.5f) * gun.crack), 3.5f);
  // The roll is 2.5 s long for each gun. Its share grows with the blast: 0.7 * 0.45 = 0.315 for
  // the rifle, 0.112 for the rimfire.
  const Sound rolling =
      LowPass(PinkNoise(2.5f, seed), Glide(1400, 200, 2)) * Wander(9, 0.3f, 1, seed) * Decay(2.4f, 0.08f);
  return Reverberated(Echoed(report, 0.29f + 0.02f * seed, 0.14f, 2) + rolling * (0.7f * gun.blast), kOutdoors);
}

Sound Clack(float pitch) { return MetalClick(pitch) + WoodKnock(pitch / 5, 0.07f) * 0.6f; }

// A part that slides for so long and hits its stop.
Sound SlideHome(float seconds, float fromPitch, float toPitch) {
  const Sound slide = Swish(seconds, Glide(fromPitch, toPitch, seconds), 3, 3) * Wander(120, 0.1f, 0.45f);
  // The stop is hit before the slide has died away: at 0.136 s in a slide of 0.16 s.
  return Sound(slide).Add(Clack(0.7f * toPitch), 0.85f * seconds);
}

Sound Breath(float seconds, const Curve& lift, uint32_t seed) {
  const Sound air =
      Resonated(PinkNoise(seconds, seed), {{lift * 650, 3}, {lift * 1350, 4, 0.8f}, {lift * 2600, 4, 0.5f}});
  return air * Contour({{0, 0}, {0.3f * seconds, 1}, {seconds, 0}});
}

}  // namespace

BAKE_RECIPE(GunShots) {
  for (const Gun& gun : kGuns)
    for (const int take : {1, 2})
      WriteSound(out, Format("Sound/Weapons/%sShot%d.wav", gun.name, take), Shot(gun, take), 0.95f);
}

BAKE_RECIPE(GunActions) {
  WriteSound(out, "Sound/Weapons/GunDry1.wav", MetalClick(3200, 0.03f).Add(Clack(1900), 0.018f), 0.5f);

  // The first slide starts at 0.08 s and hits its stop at 0.216 s, before the second starts at
  // 0.36 s. A longer slide needs later starts after it.
  const Sound bolt = (Clack(2100) * 0.5f)
                         .Add(SlideHome(0.16f, 1800, 3000), 0.08f)
                         .Add(SlideHome(0.14f, 3000, 2200), 0.36f)
                         .Add(Clack(1300), 0.6f, 0.8f);
  WriteSound(out, "Sound/Weapons/RifleChamber.wav", bolt, 0.6f);
  WriteSound(out, "Sound/Weapons/ShotgunChamber.wav",
             SlideHome(0.13f, 900, 1700).Add(SlideHome(0.11f, 1500, 2300), 0.2f), 0.7f);

  const Sound magazine = (Clack(2600) * 0.5f)
                             .Add(Swish(0.2f, Glide(2400, 1400, 0.2f)), 0.06f, 0.25f)
                             .Add(SlideHome(0.2f, 1200, 1900), 0.7f)
                             .Add(bolt, 1.15f, 0.8f);
  WriteSound(out, "Sound/Weapons/RifleReload.wav", magazine, 0.6f);
  WriteSound(out, "Sound/Weapons/ShotgunReload.wav",
             SlideHome(0.16f, 800, 1400).Add(WoodKnock(420, 0.08f), 0.19f, 0.7f), 0.55f);
}

BAKE_RECIPE(ShellFalls) {
  for (const int take : {1, 2, 3}) {
    Sound fall;
    float at = 0, strength = 1;
    for (int bounce = 0; bounce < 5; ++bounce, strength *= 0.6f) {
      // Five bounces fit into the eight numbers between takes, so no two bounces hash the same
      // number: take 1 uses 8 to 12, take 2 uses 16 to 20.
      const float upper = UnitOf(Hash(8 * take + bounce));
      fall.Add(Struck({{1, 1 - upper, 0.16f}, {1.52f, 0.6f, 0.12f}, {2.47f, upper, 0.09f}}, 3300 + 370.0f * take) +
                   Burst(1200, 0.02f),
               at, strength);
      // Weaker bounces follow faster: in take 1 after 0.13 + 0.02 = 0.15 s, then after 0.13 * 0.6
      // + 0.02 = 0.098 s.
      at += (0.11f + 0.02f * take) * strength + 0.02f;
    }
    WriteSound(out, Format("Sound/Weapons/ShellFall%d.wav", take), fall, 0.3f);
  }
}

BAKE_RECIPE(BowSounds) {
  for (const int take : {1, 2}) {
    // The pluck is normalised alone, so that the thump and the knock keep their proportion to it
    // at either pitch.
    Sound release =
        Normalized(Pluck(0.4f, 88 + 9.0f * take, 0.6f, take)) + Thump(90, 0.14f) + WoodKnock(520, 0.05f) * 0.7f;
    release.Add(Swish(0.3f, Glide(3800, 1300, 0.3f), take) * Decay(0.6f), 0, 1.6f);
    WriteSound(out, Format("Sound/Weapons/BowShot%d.wav", take), Reverberated(release, kOutdoors), 0.8f);
  }
  const Sound creak =
      Resonated(Saw(0.8f, Glide(22, 60, 0.8f) * Wander(30, 0.7f, 1.3f)), {{620, 12}, {1150, 14}, {2300, 10}});
  const Sound draw = Normalized(creak * Swell(0.8f), 0.6f) + Swish(0.85f, Glide(1500, 3200, 0.8f)) * 0.5f;
  WriteSound(out, "Sound/Weapons/BowDraw.wav", Sound(draw).Add(WoodKnock(700, 0.04f), 0.76f, 0.4f), 0.35f);
  const Sound nock = (Swish(0.3f, Glide(1800, 3400, 0.3f)) * 0.4f)
                         .Add(WoodKnock(1300, 0.04f), 0.36f, 0.5f)
                         .Add(WoodKnock(1900, 0.03f), 0.55f);
  WriteSound(out, "Sound/Weapons/BowReload.wav", nock, 0.4f);
}

BAKE_RECIPE(Breathing) {
  WriteSound(out, "Sound/Weapons/BreatheIn.wav", Breath(0.9f, Glide(1.1f, 1.35f, 0.9f), 1), 0.2f);
  WriteSound(out, "Sound/Weapons/BreatheOut.wav", Breath(1.3f, Glide(1, 0.8f, 1.3f), 2), 0.22f);
}
