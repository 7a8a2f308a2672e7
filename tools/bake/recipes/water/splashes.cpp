// The rings and the spray of whatever strikes the water.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr Color kFoam = Rgb(0xEAF4F6);
constexpr Color kTrough = Rgb(0x14282C);

// Crests with a dark trough inside each, fainter towards the middle.
Color Rings(Point uv, uint32_t seed) {
  // Seeds 0 to 3 give spacings of 0.17, 0.195, 0.22 and 0.245. RippleSheet passes the cell number,
  // so each column of its sheet has one spacing.
  const float spacing = 0.17f + 0.025f * (seed % 4);
  const float radius = 2 * Length(Warped(uv, 4, 0.015f, seed) - Point{0.5f, 0.5f});
  const float wave = std::cos(kTurn * (radius - 0.82f) / spacing);
  // The middle factor falls to nothing at 0.82 + spacing / 2, at most 0.9425, so no ring reaches
  // the cell's edge at radius 1 and runs into the neighbouring cell.
  const float strength = SmoothStep(0.1f, 0.8f, radius) * SmoothStep(0.82f + spacing / 2, 0.84f, radius) *
                         Mix(0.5f, 1.2f, FractalNoise(uv, 5, 2, seed + 40));
  // The wave is negative in a trough, hence the minus sign that makes its alpha positive.
  return wave > 0 ? kFoam.WithAlpha(Saturate(0.75f * strength * wave * wave))
                  : kTrough.WithAlpha(-0.35f * strength * wave);
}

// Drops that fan out from the top of the picture.
void Scatter(Canvas& picture, int count, float largest, uint32_t seed) {
  Dice dice(seed);
  for (int i = 0; i < count; ++i) {
    // The root makes drops more frequent in step with the fan's width, so they lie evenly over its
    // area instead of crowding at the narrow top.
    const float rise = std::sqrt(dice.Unit());
    const Point centre = {picture.Width() * (0.5f + 0.4f * rise * dice.Between(-1, 1)),
                          picture.Height() * Mix(0.05f, 0.93f, rise)};
    const float radius = dice.Between(0.8f, largest);
    picture.Fill(Oval(centre, {radius, radius * 1.2f}), kFoam.WithAlpha(dice.Between(0.5f, 1)));
  }
}

}  // namespace

BAKE_RECIPE(RippleSheet) {
  constexpr int kCellsAcross = 4;
  constexpr int kCellSize = 128;
  Canvas sheet(kCellsAcross * kCellSize, kCellsAcross * kCellSize);
  for (int cell = 0; cell < kCellsAcross * kCellsAcross; ++cell) {
    const Canvas rings = Picture(kCellSize, kCellSize, [cell](Point uv) { return Rings(uv, cell); });
    // Cell 6 is column 2 of row 1 and lands at 256, 128.
    sheet.Draw(rings, cell % kCellsAcross * kCellSize, cell / kCellsAcross * kCellSize);
  }
  out.Write("Textures/Water/Ripples.dds", Dds(sheet));
}

// A sprite's foot is the top of its picture.
BAKE_RECIPE(SplashSprites) {
  Canvas jet = Picture(64, 128, [](Point uv) {
    // The half width shrinks from 0.45 at the foot, where uv.y is 0, to 0.12 at the far end.
    const float halfWidth = Mix(0.12f, 0.45f, (1 - uv.y) * (1 - uv.y));
    const float body = SmoothStep(halfWidth, 0, std::abs(uv.x - 0.5f)) * SmoothStep(0.95f, 0.6f, uv.y);
    const float streaks = SmoothStep(0.25f, 0.7f, FractalNoise(uv, {10, 3}, 3, 2));
    return kFoam.WithAlpha(0.8f * body * Mix(0.3f, 1, streaks) * SmoothStep(0, 0.1f, uv.y));
  });
  Scatter(jet, 14, 2.5f, 1);
  out.Write("SplashEffectSingle.dds", Dds(jet));

  Canvas drops(64, 128);
  Scatter(drops, 46, 3.2f, 2);
  out.Write("SplashEffectDrops.dds", Dds(drops));
}
