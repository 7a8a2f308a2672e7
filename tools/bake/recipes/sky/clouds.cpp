// Cloud layers, the shadows that they cast, and the sky that shiny things mirror.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// Heaps with frayed edges, gathered into banks. Around 0.5.
float Vapour(Point uv, int octaves) {
  // Mixing in a quarter of much broader noise gathers the heaps into banks and leaves gaps between
  // them.
  const float heaps = FractalNoise(Warped(uv, 12, 0.012f, 3), 7, octaves, 11, 0.55f);
  return Mix(heaps, GradientNoise(uv, 3, 5), 0.26f);
}

// Seven octaves draw the frayed outline and four the smooth body that takes the shading, so that
// fine noise does not speckle the light.
Color FairCloud(Point uv) {
  constexpr float kDewPoint = 0.525f;
  constexpr Point kTowardsLight = {0.008f, 0.005f};
  const float vapour = Vapour(uv, 7);
  const float body = Vapour(uv, 4);
  const float thickness = SmoothStep(kDewPoint + 0.01f, kDewPoint + 0.17f, Mix(body, vapour, 0.4f));
  // The body is sampled again a little towards the light: more vapour there than here means that
  // this point lies behind cloud, and it darkens.
  const float shade = Saturate(thickness * 0.75f + (Vapour(uv + kTowardsLight, 4) - body) * 5);
  // The noise runs 3 times across and 10 times down, which draws it out into streaks. They reach
  // an alpha of 0.22 at most.
  const float veil = 0.22f * SmoothStep(0.5f, 0.8f, FractalNoise(Warped(uv, 4, 0.05f, 8), {3, 10}, 5, 9, 0.6f));
  const float cover = SmoothStep(kDewPoint - 0.015f, kDewPoint + 0.075f, vapour);
  // Shade is multiplied by cover, so the veil keeps the light colour where there is no heap.
  return Mix(Rgb(0xFFFEFA), Rgb(0xAEBBCE), shade * cover).WithAlpha(Mix(veil, 0.98f, cover));
}

}  // namespace

BAKE_RECIPE(FairClouds) { out.Write("Sky/FairClouds.dds", Dds(TilingPicture(1024, 1024, FairCloud))); }

BAKE_RECIPE(StormClouds) {
  const Ramp murk({{0.3f, Rgb(0xA6ADB6)}, {0.5f, Rgb(0x69717D)}, {0.7f, Rgb(0x343A45)}});
  out.Write("Sky/StormClouds.dds", Dds(TilingPicture(512, 512, [&](Point uv) { return murk(Vapour(uv, 6)); })));
}

BAKE_RECIPE(CloudShadows) {
  out.Write("Sky/CloudShadows.dds", Dds(TilingPicture(128, 128, [](Point uv) {
              return Rgb(0x0C141C, 0.3f * SmoothStep(0.5f, 0.62f, FractalNoise(uv, 4, 3, 2)));
            })));
}

BAKE_RECIPE(DayCube) {
  const Ramp heights({{-1, Rgb(0x39452A)},
                      {-0.08f, Rgb(0x56683C)},
                      {0.04f, Rgb(0xC4D6E4)},
                      {0.5f, Rgb(0x6C9ADC)},
                      {1, Rgb(0x5486D4)}});
  out.Write("Sky/DayCube.dds", CubeDds(64, [&](float x, float y, float z) {
              // y is scaled by 6 against 2.5, which flattens the clouds. They fade out towards a
              // height of 0.05, so none lie over the land.
              const float cloud = SmoothStep(0.52f, 0.66f, SolidNoise(x * 2.5f, y * 6, z * 2.5f, 4));
              return Mix(heights(y), kWhite, cloud * SmoothStep(0.05f, 0.25f, y));
            }));
}
