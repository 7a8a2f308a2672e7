/*
 * Draws ten cursor pictures and stacks them in one column of a sheet, picture i starting at row i
 * * 51. Image chooses by index: 0 and 2 are arrows, 1 is an aiming mark, and 3 to 9 show a wait's
 * ring filling up.
 */
#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/menu/look.h"

using namespace bake;

namespace {

constexpr int kWidth = 76;
constexpr int kHeight = 51;
// Ten pictures of 51 rows take 510 of the sheet's 512, so an eleventh would not fit.
constexpr int kImageCount = 10;
constexpr Point kAim = {24.5f, 24.5f};  // the hot spot of all but the two arrows

// A light figure with a dark rim and a shadow shows on any ground.
Canvas Rimmed(const Shape& figure, const Paint& paint) {
  Canvas image(kWidth, kHeight);
  image.Fill(figure.Grown(1.4f), menu::kForest).Fill(figure, paint);
  return Shadowed(image, {1, 2}, 1.2f, kBlack.WithAlpha(0.45f));
}

Canvas Arrow(Point tip, Color light, Color dark) {
  const Shape head = Polygon({{0, 0}, {0, 22}, {5.4f, 17}, {9.2f, 25.6f}, {12.8f, 24}, {9, 15.6f}, {16, 15.6f}});
  return Rimmed(head.Moved(tip), LinearGradient(tip + Point{2, 8}, tip + Point{11, 24}, Ramp(light, dark)));
}

Shape Ticks(float from, float to) {
  const auto tick = [&](int i) {
    return Stroke({kAim + Polar(i * kTurn / 4, from), kAim + Polar(i * kTurn / 4, to)}, 2);
  };
  return tick(0) | tick(1) | tick(2) | tick(3);
}

// The ring of a wait, filled this far round.
Canvas Waiting(float share) {
  // The arc starts a quarter turn before angle 0 and spans `share` of a turn: a share of 0.5 ends
  // at a quarter turn.
  const Points arc = ArcPath(kAim, 12, -kTurn / 4, kTurn * (share - 0.25f));
  return Rimmed(Circle(kAim, 12).Outline(5), menu::kPanelGreen).Fill(Stroke(arc, 4), menu::kAmber);
}

Canvas Image(int index) {
  constexpr int kFirstWait = 3;
  if (index == 0) return Arrow({3, 3.5f}, menu::kParchment, menu::kAmber);
  if (index == 1) return Rimmed(Circle(kAim, 12).Outline(2) | Ticks(7, 18) | Circle(kAim, 1.5f), menu::kParchment);
  if (index == 2) return Arrow({2.4f, 3}, menu::kAmber, menu::kAmber * 0.7f);
  // Index 3 gives 1/7 and index 9 gives 7/7, a closed ring.
  return Waiting((index - kFirstWait + 1.0f) / (kImageCount - kFirstWait));
}

}  // namespace

BAKE_RECIPE(Cursors) {
  Canvas sheet(128, 512);
  for (int i = 0; i < kImageCount; ++i) sheet.Draw(Image(i), 0, i * kHeight);
  out.Write("Menu/Kvt1Cursors.dds", Dds(sheet, kScreenArt));
}
