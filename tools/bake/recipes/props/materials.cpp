// The textures that the props share. Wood has its grain running down the picture.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// The bare name is also what a model gives as its material, as the rock does with PropGranite.
// DXT1 holds no smooth alpha, so the pictures must be opaque.
void WriteTexture(Output& out, std::string_view name, const Canvas& picture) {
  out.Write("Models/Props/" + std::string(name) + ".dds", Dds(picture, {.texels = Texels::kDxt1}));
}

// Fibres with a few dark cracks, from 0 to 1.
float WoodGrain(Point uv, uint32_t seed) {
  const Point grown = Warped(uv, {4, 3}, 0.012f, seed);
  // The edges run from high to low: noise of 0.2 or less is a full crack, 0.25 half of one, 0.3 or
  // more none.
  const float cracks = SmoothStep(0.3f, 0.2f, GradientNoise(grown, {40, 3}, seed + 1));
  // Spreads the contrast about the middle: a mix of 0.5 stays 0.5, while values under about 0.22
  // or over 0.78 are clamped. A full crack keeps 30 percent of the result.
  return Saturate(Mix(FractalNoise(grown, {32, 2}, 3, seed, 0.65f), FractalNoise(uv, 3, 3, seed + 2), 0.35f) * 1.8f -
                  0.4f) *
         (1 - 0.7f * cracks);
}

Canvas Wood(const Ramp& tints, uint32_t seed) {
  return TilingPicture(256, 256, [&](Point uv) { return tints(WoodGrain(uv, seed)); });
}

// Upright boards, each of a shade of its own.
Canvas Boards(const Ramp& tints, int count) {
  return TilingPicture(256, 256, [&](Point uv) {
    const auto board = static_cast<uint32_t>(uv.x * count);
    // Distance to the nearer joint in board widths. With 8 boards, a uv.x of 0.3 gives 2.4, so
    // board 2 and a distance of 0.4.
    const float fromGap = 0.5f - std::abs(Fraction(uv.x * count) - 0.5f);
    // WoodGrain uses its seed and the two after it, so seeds three apart keep the boards from
    // sharing noise.
    return tints(WoodGrain(uv, 3 * board)) * Mix(0.85f, 1.1f, UnitOf(Hash(board + 5))) *
           Mix(0.3f, 1, SmoothStep(0.01f, 0.07f, fromGap));
  });
}

const Ramp& WarmWood() {
  static const Ramp tints{{0, Rgb(0x35241A)}, {0.45f, Rgb(0x7A5636)}, {1, Rgb(0xAE8656)}};
  return tints;
}

const Ramp& WeatheredWood() {
  static const Ramp tints{{0, Rgb(0x3A3128)}, {0.45f, Rgb(0x86765E)}, {1, Rgb(0xB8A98C)}};
  return tints;
}

// Four panes behind a cross of bars.
Canvas Window(const Paint& glass, const Canvas& frame) {
  // The panes are placed in pixels of a 64 by 64 picture. They cover 6 to 30 and 34 to 58, leaving
  // a border of 6 and bars of 4.
  Canvas window = Resized(frame, 64, 64);
  for (const float left : {6.0f, 34.0f})
    for (const float top : {6.0f, 34.0f}) window.Fill(RoundedBox({left, top, left + 24, top + 24}), glass);
  return window;
}

}  // namespace

BAKE_RECIPE(PropWood) {
  WriteTexture(out, "PropLog", Wood(WarmWood(), 1));
  WriteTexture(out, "PropTimber", Wood(WeatheredWood(), 9));
  WriteTexture(out, "PropBoards", Boards(WeatheredWood(), 8));
}

BAKE_RECIPE(PropEndGrain) {
  const Canvas cut = Picture(128, 128, [](Point uv) {
    const Point out = Warped(uv, 4, 0.015f) - Point{0.5f, 0.5f};
    // A ring takes 1/22 of the picture's width, nearly 6 texels, so about ten fit inside the bark.
    const float rings = 0.5f + 0.5f * std::sin(kTurn * 22 * Length(out));
    // Angle and distance stand in for x and y, so cells that are narrow around and long outward
    // make splits that run from the heart.
    const float splits = SmoothStep(0.2f, 0.1f, GradientNoise({AngleOf(out) / kTurn + 0.5f, Length(out)}, {24, 2}, 3));
    const Color wood = Mix(Rgb(0x96744A), Rgb(0xCDB083), Mix(rings, FractalNoise(uv, 6, 3), 0.55f));
    return Mix(wood * (1 - 0.6f * splits), Rgb(0x4A3624), SmoothStep(0.43f, 0.48f, Length(out)));
  });
  WriteTexture(out, "PropEndGrain", cut);
}

BAKE_RECIPE(PropBark) {
  // Shared by the tints and the relief, so that the dark lines lie in the hollows.
  const auto furrows = [](Point uv) { return SmoothStep(0, 0.5f, CellNoise(Warped(uv, 6, 0.02f), {18, 3}).edge); };
  const Ramp tints(Rgb(0x2E241B), Rgb(0x7C6A52));
  const Canvas colors = TilingPicture(256, 256, [&](Point uv) {
    const Color bark = tints(Mix(furrows(uv), FractalNoise(uv, {32, 8}, 3), 0.5f));
    return Mix(bark, Rgb(0x55662E), 0.7f * SmoothStep(0.52f, 0.7f, FractalNoise(uv, 3, 4, 8)));
  });
  WriteTexture(out, "PropBark", Embossed(colors, TilingPicture(256, 256, [&](Point uv) { return Grey(furrows(uv)); })));
}

BAKE_RECIPE(PropShingles) {
  constexpr int kRows = 8, kColumns = 10;
  const Ramp tints{{0, Rgb(0x2F2A24)}, {0.5f, Rgb(0x675A48)}, {1, Rgb(0x94866C)}};
  const Canvas roof = TilingPicture(256, 256, [&](Point uv) {
    const auto row = static_cast<uint32_t>(uv.y * kRows);
    const float across = uv.x * kColumns + UnitOf(Hash(row + 1));
    // The shift of the row can carry across past 10, and the remainder brings it back to the first
    // shingle. In row 2, 10.4 at the right edge and 0.4 at the left both give shingle 20, so the
    // picture still tiles.
    const uint32_t shingle = row * kColumns + static_cast<uint32_t>(across) % kColumns;
    const float underRowAbove = Mix(0.35f, 1, SmoothStep(0, 0.3f, Fraction(uv.y * kRows)));
    const float gap = Mix(0.4f, 1, SmoothStep(0, 0.08f, Fraction(across)));
    const Color wood = tints(Mix(WoodGrain(uv, shingle), UnitOf(Hash(shingle)), 0.45f));
    return Mix(wood, Rgb(0x5A6A34), 0.6f * SmoothStep(0.52f, 0.7f, FractalNoise(uv, 3, 4, 2))) * underRowAbove * gap;
  });
  WriteTexture(out, "PropShingles", roof);
}

BAKE_RECIPE(PropMasonry) {
  // Colors and heights must use the same warp, cells and seed, or the relief would not follow the
  // mortar.
  const auto stone = [](Point uv) { return CellNoise(Warped(uv, 5, 0.015f), {5, 8}, 2); };
  const Ramp tints(Rgb(0x625E56), Rgb(0xABA290));
  const Canvas colors = TilingPicture(256, 256, [&](Point uv) {
    const Color face = tints(Mix(stone(uv).id, FractalNoise(uv, 16, 4), 0.5f));
    return Mix(Rgb(0x46423A), face, SmoothStep(0.03f, 0.12f, stone(uv).edge));
  });
  const Canvas heights = TilingPicture(256, 256, [&](Point uv) { return Grey(SmoothStep(0, 0.3f, stone(uv).edge)); });
  WriteTexture(out, "PropMasonry", Embossed(colors, heights, {.depth = 3}));
}

BAKE_RECIPE(PropGranite) {
  const auto height = [](Point uv) {
    // The ridged noise is turned over, so its ridges become cracks, which the tints darken too.
    return Mix(FractalNoise(uv, 4, 6, 4, 0.6f), 1 - RidgedNoise(uv, 3, 4, 6), 0.35f);
  };
  const Ramp tints(Rgb(0x4E4B46), Rgb(0xB4AD9E));
  const Canvas colors = TilingPicture(256, 256, [&](Point uv) {
    const float lichen = SmoothStep(0.55f, 0.66f, FractalNoise(uv, 5, 5, 12, 0.65f));
    return Mix(tints(height(uv)), Rgb(0x727C48), 0.65f * lichen);
  });
  const Canvas heights = TilingPicture(256, 256, [&](Point uv) { return Grey(height(uv)); });
  WriteTexture(out, "PropGranite", Embossed(colors, heights, {.depth = 14}));
}

BAKE_RECIPE(PropHay) {
  const Ramp tints(Rgb(0x8A6E30), Rgb(0xE6CE82));
  // The tiling edges are for the straws, up to 34 texels long, that cross the border.
  Canvas hay(256, 256, Rgb(0x6A5424), Edges::kTile);
  Dice dice(3);
  for (int straw = 0; straw < 2600; ++straw) {
    // Braces fix the order of the draws, x before y. As plain function arguments they could come
    // in either order, and the hay would depend on the compiler.
    const Point from{dice.Between(0, 256), dice.Between(0, 256)};
    const Point to = from + Polar(kTurn / 4 + dice.Between(-0.35f, 0.35f), 34);
    hay.Fill(Stroke({from, to}, 1.5f), tints(dice.Unit()));
  }
  WriteTexture(out, "PropHay", hay);
}

BAKE_RECIPE(PropWindow) {
  const Paint byDay = LinearGradient({0, 0}, {40, 64}, Ramp(Rgb(0x6F8794), Rgb(0x1A242A)));
  const Paint byNight = RadialGradient({32, 40}, 44, Ramp(Rgb(0xFFD884), Rgb(0xC86A1C)));
  WriteTexture(out, "PropWindow", Window(byDay, Wood(Ramp(Rgb(0x9A9078), Rgb(0xDDD4BA)), 2)));
  // The frame is black so that only the panes glow, and they match those of the day picture
  // because Window places both.
  WriteTexture(out, "PropWindowEmit", Window(byNight, Canvas(64, 64, kBlack)));
}

BAKE_RECIPE(PropSignFace) {
  const Color parchment = Rgb(0xF1EAD6), amber = Rgb(0xE8B54A);
  // The boards are stood up at 256 by 512, the sign's size on its side. Swapping x and y below
  // then lays them flat without a change of scale.
  const Canvas grain = Resized(Boards(Ramp(Rgb(0x16241C), Rgb(0x3A5844)), 3), 256, 512);
  Canvas sign = Picture(512, 256, [&](Point uv) { return grain.Sample({uv.y, uv.x}); });
  sign.Fill(RoundedBox(sign.Bounds().Grown(-16), 14).Outline(5), amber);
  DrawText(sign, Typeface(out, kSerifBoldFace, 58), "FERNHOLLOW", {256, 96}, {.paint = parchment});
  sign.Fill(Stroke({{120, 144}, {392, 144}}, 3), amber);
  DrawText(sign, Typeface(out, kSerifBoldFace, 34), "SPORTING GROUNDS", {256, 184}, {.paint = amber, .tracking = 2});
  WriteTexture(out, "PropSignFace", sign);
}
