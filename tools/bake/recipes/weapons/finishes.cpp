// The surfaces of weapons and accessories. Grain runs down the picture, which is along a loft or a turned part.

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr int kSize = 256;

// Each call uses the seeds from `seed` to `seed + 2`, so the recipe's 1, 5 and 9 share no noise.
// `rings` is a whole number because the sine must end where it began for the picture to tile.
Canvas Wood(const Ramp& tones, int rings, uint32_t seed) {
  return TilingPicture(kSize, 2 * kSize, [&](Point uv) {
    const float sweep = uv.x * static_cast<float>(rings) + 7 * FractalNoise(uv, {3, 2}, 3, seed);
    const float figure = std::pow(0.5f + 0.5f * std::sin(kTurn * sweep), 0.6f);
    // Cells of about 3 by 43 pixels, which read as fine streaks along the grain.
    const float pores = FractalNoise(uv, {96, 12}, 2, seed + 1);
    // The weights add up to 1, so parts between 0 and 1 give a tone in that same range.
    return tones(0.32f * figure + 0.33f * pores + 0.35f * FractalNoise(uv, {5, 3}, 3, seed + 2));
  });
}

Canvas Camouflage() {
  return TilingPicture(kSize, 2 * kSize, [](Point uv) {
    const Point bent = Warped(uv, {6, 12}, 0.03f);
    const auto patch = [&](uint32_t seed, float level) {
      return SmoothStep(level, level + 0.02f, FractalNoise(bent, {5, 14}, 3, seed));
    };
    // Each patch is laid over the ones before it and has a higher level, so the darker colours
    // cover less.
    Color color = Mix(Rgb(0x8C8058), Rgb(0x596238), patch(1, 0.5f));
    color = Mix(color, Rgb(0x5A422A), patch(2, 0.55f));
    color = Mix(color, Rgb(0x2A2C20), patch(3, 0.6f));
    return color * Mix(0.88f, 1.1f, FractalNoise(uv, {64, 128}, 2));
  });
}

// Polished lengthwise.
Canvas Metal(Color dark, Color light) {
  return TilingPicture(kSize / 2, kSize / 2, [&](Point uv) {
    // With 48 cells across and 2 along, the first noise is drawn out into streaks; the coarser one
    // takes 45% of the blend.
    return Mix(dark, light, Mix(FractalNoise(uv, {48, 2}, 2), FractalNoise(uv, 4, 3, 1), 0.45f));
  });
}

Canvas Rubber() {
  return TilingPicture(64, 64, [](Point uv) { return Mix(Rgb(0x161617), Rgb(0x343436), FractalNoise(uv, 16, 2)); });
}

Canvas CarbonWeave() {
  return TilingPicture(64, kSize, [](Point uv) {
    // Whole numbers of turns both ways keep the weave tiling. The product runs from -1 to 1 and is
    // then brought to 0 to 1.
    const float weave = std::sin(kTurn * (4 * uv.x + 32 * uv.y)) * std::sin(kTurn * (4 * uv.x - 32 * uv.y));
    return Mix(Rgb(0x17181A), Rgb(0x45484E), 0.5f + 0.5f * weave);
  });
}

// The gloss is how much of the sky it mirrors.
void WriteFinish(Output& out, const std::string& path, const Canvas& picture, float gloss) {
  out.Write(path + ".dds", Dds(picture));
  // A gloss of 0 writes no Spec picture. Otherwise 4 by 4 pixels are enough, as the gloss is even.
  if (gloss > 0) out.Write(path + "Spec.dds", Dds(Canvas(4, 4, Grey(gloss))));
}

}  // namespace

BAKE_RECIPE(WeaponFinishes) {
  const std::string gun = "Models/Weapons/Gun";
  WriteFinish(out, gun + "Walnut", Wood({{0.2f, Rgb(0x2E170B)}, {0.5f, Rgb(0x6B3A1C)}, {0.8f, Rgb(0x9C6232)}}, 13, 1),
              0.04f);
  WriteFinish(out, gun + "Maple", Wood({{0.2f, Rgb(0x6E401C)}, {0.5f, Rgb(0xAE7638)}, {0.8f, Rgb(0xD4A260)}}, 11, 5),
              0.04f);
  WriteFinish(out, gun + "Laminate", Wood({{0.3f, Rgb(0x22282A)}, {0.5f, Rgb(0x4C5A50)}, {0.7f, Rgb(0x8C8670)}}, 19, 9),
              0.04f);
  WriteFinish(out, gun + "Camo", Camouflage(), 0);
  WriteFinish(out, gun + "Blued", Metal(Rgb(0x14171C), Rgb(0x3C424C)), 0.13f);
  WriteFinish(out, gun + "Silver", Metal(Rgb(0x686A6C), Rgb(0xB4B6B6)), 0.18f);
  WriteFinish(out, gun + "Rubber", Rubber(), 0);
  WriteFinish(out, "Models/Accessories/GearCarbon", CarbonWeave(), 0.07f);
  WriteFinish(out, "Models/Accessories/GearAlloy", Metal(Rgb(0x808284), Rgb(0xC4C6C8)), 0.08f);
}
