// The layers that terrains are painted with. Each covers about four metres, and has no feature large enough to give its
// repeats away.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr int kSide = 512;

void WriteGround(Output& out, const std::string& name, const Canvas& picture) {
  out.Write("Textures/Ground/Ground" + name + ".dds", Dds(picture, {.texels = Texels::kDxt1}));
}

Point AnyPlace(Dice& dice) { return {dice.Between(0, kSide), dice.Between(0, kSide)}; }

// The ground colour beneath the other layers. Noise below 0.2 or above 0.8 takes an end colour of
// the ramp.
Canvas Mottled(const Ramp& tints, uint32_t seed) {
  return TilingPicture(kSide, kSide,
                       [&](Point uv) { return tints(SmoothStep(0.2f, 0.8f, FractalNoise(uv, 10, 6, seed, 0.8f))); });
}

// Blades in tufts. Those drawn later lie on top, so they are lighter.
Canvas Turf(const Ramp& soil, const Ramp& blades, uint32_t seed) {
  constexpr int kBlades = 42000;
  Canvas turf = Mottled(soil, seed);
  Dice dice(seed);
  for (int i = 0; i < kBlades; ++i) {
    const Point root = AnyPlace(dice);
    // Blades that root close together read nearly the same noise, and so share their lightness and
    // form a tuft. Turf uses the seed and the two after it, so the seeds of its callers should
    // stand at least three apart.
    const float tuft = FractalNoise(root / kSide, 12, 3, seed + 1, 0.7f);
    const float lean = kTurn * (2 * GradientNoise(root / kSide, 20, seed + 2) + dice.Between(-0.25f, 0.25f));
    const Point tip = root + Polar(lean, dice.Between(4, 12));
    // Order adds up to 0.35, chance up to 0.4, and the tuft shifts the sum either way. A blade
    // halfway through, with chance 0.5 and tuft 0.5, gets 0.175 + 0.2 + 0.108 = 0.483. The product
    // with i comes first, which keeps the division in floating point.
    const float tint = 0.35f * i / kBlades + 0.4f * dice.Unit() + 0.9f * (tuft - 0.38f);
    turf.Fill(Stroke({root, tip}, 1.7f, 0.5f), blades(tint));
  }
  return turf;
}

// Pebbles or leaves, each over its own shadow.
void Strew(Canvas& ground, int count, Point largest, const Ramp& tints, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    const Point centre = AnyPlace(dice);
    // The cube makes small pieces common and large ones rare: a draw of 0.5 gives 0.3 + 0.7 *
    // 0.125, about 0.39 of the largest.
    const float size = Mix(0.3f, 1.0f, std::pow(dice.Unit(), 3.0f));
    const Shape piece = Oval(centre, largest * size).Turned(dice.Between(0, kTurn), centre);
    const Color tint = tints(dice.Unit());
    // Not turned with the piece, so that the light comes from the upper left on each one, matching
    // the shadow that falls to the lower right.
    const Point lit = largest * (0.7f * size);
    ground.Fill(piece.Moved({0.8f, 1}), Grey(0, 0.35f), Blend::kOver, 2);
    ground.Fill(piece, LinearGradient(centre - lit, centre + lit, Ramp(tint * 1.15f, tint * 0.8f)));
  }
}

// A height map for Embossed, which reads its grey as relief.
Canvas Lumps(Grain grain, int octaves, uint32_t seed) {
  return TilingPicture(kSide, kSide, [&](Point uv) { return Grey(FractalNoise(uv, grain, octaves, seed, 0.6f)); });
}

}  // namespace

BAKE_RECIPE(GroundGrass) {
  const Ramp blades({{0, Rgb(0x415826)}, {0.5f, Rgb(0x658139)}, {0.85f, Rgb(0x869D4C)}, {1, Rgb(0xA6B064)}});
  WriteGround(out, "Grass", Turf(Ramp(Rgb(0x384420), Rgb(0x505633)), blades, 1));
}

BAKE_RECIPE(GroundDryGrass) {
  const Ramp blades({{0, Rgb(0x4F5628)}, {0.5f, Rgb(0x83833F)}, {0.85f, Rgb(0xA59C5A)}, {1, Rgb(0xC2B57C)}});
  WriteGround(out, "DryGrass", Turf(Ramp(Rgb(0x454223), Rgb(0x655838)), blades, 11));
}

// Tawny autumn turf, gone to straw at the tips.
BAKE_RECIPE(GroundAutumnGrass) {
  const Ramp blades({{0, Rgb(0x5C5A2A)}, {0.45f, Rgb(0x8A7A3A)}, {0.8f, Rgb(0xAE9048)}, {1, Rgb(0xC8AC6A)}});
  WriteGround(out, "AutumnGrass", Turf(Ramp(Rgb(0x524A2C), Rgb(0x6A5A38)), blades, 71));
}

BAKE_RECIPE(GroundDirt) {
  // The relief is made before the pebbles are strewn, because they bring their own light and
  // shadow.
  Canvas dirt = Embossed(Mottled(Ramp(Rgb(0x7A684D), Rgb(0x9C8A69)), 21), Lumps(24, 5, 22), {.depth = 2.5f});
  Strew(dirt, 1700, {4.5f, 3.2f}, Ramp(Rgb(0x6B6051), Rgb(0xA89D88)), 23);
  WriteGround(out, "Dirt", dirt);
}

BAKE_RECIPE(GroundRock) {
  // Relief and colour both ask this one function, so that the cracks painted dark lie on the edges
  // of the raised slabs. The first warp bends whole slabs, the second frays their edges.
  const auto slab = [](Point uv) { return CellNoise(Warped(Warped(uv, 5, 0.06f, 31), 24, 0.012f, 32), {7, 12}, 33); };
  const Canvas heights = TilingPicture(kSide, kSide, [&](Point uv) {
    const Cell cell = slab(uv);
    return Grey(0.15f * SmoothStep(0, 0.25f, cell.edge) + 0.85f * RidgedNoise(uv, {11, 16}, 5, 34));
  });
  Canvas rock = Mottled(Ramp(Rgb(0x868176), Rgb(0x9E988A)), 35);
  rock.Shade([&](Point uv, Color stone) {
    const Cell cell = slab(uv);
    const float lichen = 0.4f * SmoothStep(0.55f, 0.68f, FractalNoise(uv, 18, 5, 36, 0.7f));
    // The first step runs backwards, from 1 at the edge of a slab to 0 at 0.06 from it. The noise
    // then lets the crack show in some places and fade in others.
    const float crack = SmoothStep(0.06f, 0, cell.edge) * SmoothStep(0.35f, 0.6f, GradientNoise(uv, 7, 37));
    // Slabs differ by up to 4% in brightness, and a full crack takes off another 0.35.
    return Mix(stone, Rgb(0x687044), lichen) * (Mix(0.96f, 1.04f, cell.id) - 0.35f * crack);
  });
  WriteGround(out, "Rock", Embossed(rock, heights, {.depth = 7}));
}

BAKE_RECIPE(GroundSand) {
  // Fewer lumps across than down stretch them sideways into ripples.
  Canvas sand = Embossed(Mottled(Ramp(Rgb(0xAE9B74), Rgb(0xC9B88F)), 41), Lumps({10, 28}, 5, 42), {.depth = 1.5f});
  Strew(sand, 900, {2.4f, 1.8f}, Ramp(Rgb(0x8A7B62), Rgb(0xDDD2B8)), 43);
  WriteGround(out, "Sand", sand);
}

BAKE_RECIPE(GroundLeafLitter) {
  const Ramp leaves({{0, Rgb(0x45331F)}, {0.5f, Rgb(0x74502A)}, {0.85f, Rgb(0x996A2E)}, {1, Rgb(0xAD8E42)}});
  Canvas litter = Mottled(Ramp(Rgb(0x30261A), Rgb(0x4C3D28)), 51);
  // The leaves add up to about twice the area of the picture, so the soil shows just in gaps
  // between them.
  Strew(litter, 14000, {9, 5}, leaves, 52);
  WriteGround(out, "LeafLitter", litter);
}

BAKE_RECIPE(GroundSnow) {
  WriteGround(out, "Snow", Embossed(Mottled(Ramp(Rgb(0xD9E1EC), Rgb(0xEFF2F6)), 61), Lumps({7, 11}, 6, 62)));
}

// Thin, wind-packed snow with heather and dry grass coming through it in clumps.
BAKE_RECIPE(GroundSnowHeather) {
  constexpr int kStems = 9000;
  Canvas ground = Embossed(Mottled(Ramp(Rgb(0xC9D0DA), Rgb(0xE6EAF0)), 81), Lumps({9, 13}, 5, 82));
  const Ramp stems({{0, Rgb(0x3A2E2A)}, {0.4f, Rgb(0x5E4A3C)}, {0.75f, Rgb(0x8C7A58)}, {1, Rgb(0xB4A27A)}});
  Dice dice(83);
  for (int i = 0; i < kStems; ++i) {
    const Point root = AnyPlace(dice);
    // The count is of tries, not stems. Where the noise is below 0.42 nothing grows, at 0.52 half
    // the tries do, and above 0.62 each one does, which gives clumps with bare snow between.
    if (!dice.Chance(SmoothStep(0.42f, 0.62f, FractalNoise(root / kSide, 9, 3, 84, 0.7f)))) continue;
    // Within a tenth of a turn of the vertical, unlike the blades of Turf, which lean any way.
    const Point tip = root + Polar(kTurn * dice.Between(0.15f, 0.35f), dice.Between(3, 9));
    ground.Fill(Stroke({root, tip}, 1.6f, 0.5f), stems(dice.Unit()));
  }
  WriteGround(out, "SnowHeather", ground);
}

// Snow trodden to a pale crust of prints, with the odd stone showing.
BAKE_RECIPE(GroundTroddenSnow) {
  Canvas ground = Embossed(Mottled(Ramp(Rgb(0xC4CAD2), Rgb(0xE4E7EB)), 91), Lumps({20, 6}, 5, 92), {.depth = 3});
  Strew(ground, 60, {2.4f, 1.8f}, Ramp(Rgb(0x6E6860), Rgb(0x9A938A)), 93);
  WriteGround(out, "TroddenSnow", ground);
}
