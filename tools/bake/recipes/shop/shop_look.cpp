#include "tools/bake/recipes/shop/shop_look.h"

namespace bake::shop {

using namespace menu;

Size SizeOf(const Area& area) {
  return {static_cast<int>(area.right - area.left), static_cast<int>(area.bottom - area.top)};
}

void WriteArt(Output& out, std::string_view path, const Canvas& picture) { out.Write(path, Dds(picture, kScreenArt)); }

void Letter(Output& out, Canvas& canvas, std::string_view text, Point anchor, float size, Color color, Align align) {
  DrawText(canvas, Typeface(out, kNarrowBoldFace, size), text, anchor,
           {.paint = color, .align = align, .tracking = 0.5f});
}

Canvas Backdrop(Size size) {
  const Ramp light{{0, Rgb(0x9DAE88)}, {0.45f, Rgb(0x62805E)}, {1, Rgb(0x1F3326)}};
  return Picture(size.width, size.height, [&](Point uv) {
    const Point pixel{uv.x * size.width, uv.y * size.height};
    const float weave = Mix(ValueNoise(pixel / 512, {256, 64}), ValueNoise(pixel / 512, {64, 256}, 1), 0.5f);
    return light(Saturate(1.35f * Length(uv - Point{0.5f, 0.55f}))) * Mix(0.95f, 1.05f, weave);
  });
}

void Inlay(Canvas& panel, const Area& area, const Canvas& picture) {
  const Shape window = RoundedBox(area, 5);
  panel.Fill(window, [&](Point at) {
    return picture.At(static_cast<int>(at.x - area.left), static_cast<int>(at.y - area.top));
  });
  panel.Fill(window.Outline(1.5f), kMoss);
}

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
  DrawParagraph(out, panel, text, {kPanelMargin, 336}, kInfoWidth - 2 * kPanelMargin, 22);
  panel.Fill(RoundedBox({kPanelPicture.left, kRule, kPanelPicture.right, kRule + 1}), kMoss);
  return panel;
}

}  // namespace bake::shop
