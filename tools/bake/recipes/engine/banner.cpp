#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 200;

void DrawFir(Canvas& canvas, Point foot, float height, Color color) {
  constexpr int kTiers = 6;
  for (int tier = 0; tier < kTiers; ++tier) {
    const float drop = (tier + 1.0f) / kTiers, reach = height * (0.04f + 0.17f * drop);
    const Point base = foot - Point{0, 0.85f * height * (1 - drop)};
    canvas.Fill(Polygon({base - Point{0, 0.3f * height}, base + Point{reach, 0}, base - Point{reach, 0}}), color);
  }
}

// Hills that pale into the mist at their feet; the nearer ones are wooded.
void DrawRidge(Canvas& canvas, int nearness, Color color) {
  const auto crest = [&](float x) {
    return 95 + 29.0f * nearness - (70 - 16.0f * nearness) * (FractalNoise({x / kWidth, 0.3f}, 4, 5, nearness) - 0.5f);
  };
  Dice dice(nearness);
  for (int tree = 0; nearness > 0 && tree < 240 / (nearness * nearness); ++tree) {
    const float x = dice.Between(0, kWidth), height = dice.Between(6, 13) * nearness * (1 + 0.15f * nearness);
    DrawFir(canvas, {x, crest(x) + 3}, height, color);
  }
  const Shape land = {[&](Point p) { return crest(p.x) - p.y; }, canvas.Bounds()};
  canvas.Fill(land, [&](Point p) { return Mix(color, Rgb(0xE8CF9E), 0.35f * LinearStep(8, 70, p.y - crest(p.x))); });
}

void DrawFrond(Canvas& canvas, const Points& stem, float width, Color color) {
  canvas.Fill(Stroke(stem, 3, 0.5f), color);
  for (size_t i = 3; i < stem.size(); ++i) {
    const float heading = AngleOf(stem[i] - stem[i - 1]), length = width * (1.05f - 1.0f * i / stem.size());
    for (const float side : {-1.2f, 1.2f})
      canvas.Fill(Stroke(BezierPath({stem[i], stem[i] + Polar(heading + side, length / 2),
                                     stem[i] + Polar(heading + 0.8f * side, length)}),
                         2 + length / 7, 0.5f),
                  color);
  }
}

}  // namespace

// The picture at the top of the display dialog.
BAKE_RECIPE(ConfigBanner) {
  constexpr Point kSun = {650, 84};
  Canvas banner(kWidth, kHeight);
  banner.Fill(RoundedBox(banner.Bounds()),
              LinearGradient({0, 0}, {0, 120}, {{0, Rgb(0x3F6C8A)}, {0.6f, Rgb(0xB9B79C)}, {1, Rgb(0xF6CE8E)}}));
  banner.Fill(
      Circle(kSun, 240),
      RadialGradient(kSun, 240, {{0, Rgb(0xFFEBB8, 0.9f)}, {0.3f, Rgb(0xFFD890, 0.35f)}, {1, Rgb(0xFFD890, 0)}}));
  banner.Fill(Circle(kSun, 24), Rgb(0xFFF8E0), Blend::kOver, 4);
  int nearness = 0;
  for (const uint32_t color : {0x7F949A, 0x55776F, 0x2F5244, 0x152C22}) DrawRidge(banner, nearness++, Rgb(color));
  DrawFrond(banner, BezierPath({{20, 215}, {15, 130}, {50, 70}, {125, 62}}), 44, Rgb(0x0C1C14));
  DrawFrond(banner, BezierPath({{30, 220}, {60, 165}, {120, 145}, {180, 165}}), 32, Rgb(0x0C1C14));

  Canvas title(kWidth, kHeight);
  const Paint gilt = LinearGradient({0, 70}, {0, 120}, {Rgb(0xFFFBEA), Rgb(0xF0CE86)});
  DrawText(title, Typeface(out, kSerifBoldFace, 78), "Fernhollow", {380, 92}, {.paint = gilt, .tracking = 2});
  banner.Draw(Shadowed(Outlined(Bevelled(title, 1.5f), 1.5f, Rgb(0x1A2A1E)), {2, 4}, 5, Grey(0, 0.7f)));
  out.Write("ConfigBanner.bmp", Bmp(banner));
}
