/*
 * Draws the parts from which the shop's cards and panels are put together, working in pixels from
 * the top left. Backdrop and CourseMap make pictures from noise, Inlay sets a picture into a
 * panel, and Letter does the short texts. CardTexture and InfoPanel combine these into finished
 * canvases. Nothing is kept between calls, so equal arguments and seeds give the same land and
 * cloth.
 */
#include "tools/bake/recipes/shop/shop_look.h"

namespace bake::shop {

using namespace menu;

Size SizeOf(const Area& area) {
  // The casts drop any fraction. The panel picture, {24, 72, 616, 312}, gives 592 by 240.
  return {static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)};
}

void WriteArt(Output& out, std::string_view path, const Canvas& picture) { out.Write(path, Dds(picture, kScreenArt)); }

void Letter(Output& out, Canvas& canvas, std::string_view text, Point anchor, float size, Color color, Align align) {
  DrawText(canvas, Typeface(out, kNarrowBoldFace, size), text, anchor,
           {.paint = color, .align = align, .tracking = 0.5f});
}

namespace {
constexpr Color kTrail = Rgb(0xA8402C);
}  // namespace

Canvas CourseMap(Output& out, Size size, const Points& stations, uint32_t seed) {
  Canvas map = Picture(size.width, size.height, [=](Point uv) {
    // The unequal factors roughly cancel the shape of a 592 by 240 map, so hills do not come out
    // stretched.
    const float height = FractalNoise({uv.x * 0.8f, uv.y * 0.33f}, 4, 3, seed);
    const Color land = Mix(Rgb(0xB4BE8C), Rgb(0xE6D9B0), SmoothStep(0.42f, 0.58f, height));
    // A line falls where 30 times the height is halfway between whole numbers, so lines are 1/30
    // of the height range apart.
    const float contour = SmoothStep(0.14f, 0.02f, std::abs(Fraction(height * 30) - 0.5f));
    // Water is mixed in last and covers the contours below 0.39.
    const Color drawn = Mix(Mix(land, Rgb(0x8A6C42), 0.5f * contour), Rgb(0x86AEB4), SmoothStep(0.395f, 0.39f, height));
    return drawn * Mix(1.03f, 0.72f, SmoothStep(0.3f, 0.75f, Length(uv - Point{0.5f, 0.5f})));
  });
  const Points trail = SmoothPath(stations);
  map.Fill(Stroke(trail, 7), kParchment.WithAlpha(0.7f)).Fill(Stroke(trail, 3), kTrail);
  int number = 0;
  for (const Point station : stations) {
    map.Fill(Circle(station, 16), kForest).Fill(Circle(station, 15).Outline(2), kAmber);
    Letter(out, map, std::to_string(++number), station, 21, kParchment);
  }
  return map;
}

Canvas Backdrop(Size size) {
  const Ramp light{{0, Rgb(0x9DAE88)}, {0.45f, Rgb(0x62805E)}, {1, Rgb(0x1F3326)}};
  return Picture(size.width, size.height, [&](Point uv) {
    const Point pixel{uv.x * size.width, uv.y * size.height};
    // Dividing by a fixed 512 and not by the size keeps the threads at 2 by 8 pixels on any
    // backdrop.
    const float weave = Mix(ValueNoise(pixel / 512, {256, 64}), ValueNoise(pixel / 512, {64, 256}, 1), 0.5f);
    return light(Saturate(1.35f * Length(uv - Point{0.5f, 0.55f}))) * Mix(0.95f, 1.05f, weave);
  });
}

void Inlay(Canvas& panel, const Area& area, const Canvas& picture) {
  const Shape window = RoundedBox(area, 5);
  panel.Fill(window, [&](Point at) {
    // Pixels are copied one to one, so the picture should be as large as the area.
    return picture.At(static_cast<int>(at.x - area.left), static_cast<int>(at.y - area.top));
  });
  panel.Fill(window.Outline(1.5f), kMoss);
}

// The picture is taken by value because the band and name are painted onto it, and callers use one
// picture for several cards.
Canvas CardTexture(Output& out, Canvas picture, std::string_view name) {
  constexpr float kBand = 38;
  picture.Fill(RoundedBox({0, 0, picture.Bounds().right, kBand}), (kForest * 0.8f).WithAlpha(0.85f));
  Letter(out, picture, name, {16, 21}, 24, kParchment, Align::kLeft);
  return Canvas(kCardTexture.width, kCardTexture.height).Draw(Framed(picture));
}

Canvas InfoPanel(Output& out, std::string_view title, const Canvas& picture, std::string_view text) {
  constexpr float kRule = 420;
  Canvas panel = TitledPanel(out, title);
  Inlay(panel, kPanelPicture, picture);
  // The text has the space from 336 down to the rule at 420, so it must stay short.
  DrawParagraph(out, panel, text, {kPanelMargin, 336}, kInfoWidth - 2 * kPanelMargin, 22);
  panel.Fill(RoundedBox({kPanelPicture.left, kRule, kPanelPicture.right, kRule + 1}), kMoss);
  return panel;
}

}  // namespace bake::shop
