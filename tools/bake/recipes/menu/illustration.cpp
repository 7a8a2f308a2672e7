/*
 * Paints the scenery, lettering and emblems of the menu art and puts them together into cards,
 * panels and banners. A landscape is built from back to front: the sky covers the canvas, then
 * four ridges are laid over it, each lower, darker and less misty than the one behind. Cards and
 * banners start from such a landscape, add an emblem, and are framed last, so that the rim lies
 * over everything. The hour picks the colours and the seed fixes the sun, the clouds, the hills
 * and the trees.
 */
#include "tools/bake/recipes/menu/illustration.h"

#include <array>

namespace bake::menu {
namespace {

constexpr int kRidges = 4;

// Hour is the index into the table of these, and the lookup is unchecked, so a new hour needs its
// entry at the same place.
struct Light {
  Color zenith, horizon, sun, farHills, nearHills;
  float sunHeight = 0;  // from the top, as a share of the picture
};

// In the order of Hour.
constexpr std::array<Light, 5> kLights = {{
    {Rgb(0x3F6C8A), Rgb(0xF6CE8E), Rgb(0xFFEBB8), Rgb(0x7F949A), Rgb(0x152C22), 0.40f},
    {Rgb(0x3B7DB8), Rgb(0xD4E6E4), Rgb(0xFFFBE6), Rgb(0x7CA3B0), Rgb(0x1E4026), 0.14f},
    {Rgb(0x4E4468), Rgb(0xF8A25A), Rgb(0xFFD890), Rgb(0x94706E), Rgb(0x1E2018), 0.43f},
    {Rgb(0x14243E), Rgb(0x6E94A0), Rgb(0xDDE8EE), Rgb(0x44626E), Rgb(0x0C1C1A), 0.22f},
    {Rgb(0x2E3A6A), Rgb(0xF0B09A), Rgb(0xFFE4B4), Rgb(0xD2C6DC), Rgb(0x25303C), 0.46f},
}};

void DrawSky(Canvas& canvas, const Light& light, uint32_t seed) {
  const Area all = canvas.Bounds();
  // The sun stands right of the middle, between 0.62 and 0.88 of the width. On a card that keeps
  // it clear of the emblem at the left.
  const Point sun = {all.right * Mix(0.62f, 0.88f, UnitOf(Hash(seed))), all.bottom * light.sunHeight};
  canvas.Shade([&](Point uv) {
    const Point at = {uv.x * all.right, uv.y * all.bottom};
    // Measured in picture heights on both axes, so the sun stays round at any width. Its disc is
    // full out to 0.06 and gone at 0.075, about 12 and 15 pixels on a card 201 high.
    const float distance = Length(at - sun) / all.bottom;
    const float cloud = SmoothStep(0.5f, 0.75f, FractalNoise(at / (4 * all.bottom), {6, 30}, 5, seed));
    Color sky = Mix(light.zenith, light.horizon, SmoothStep(-0.1f, 0.6f, uv.y));
    sky = Mix(sky, Mix(light.horizon, light.sun, 0.5f), 0.55f * cloud);
    return Mix(sky, light.sun, Saturate(0.8f * std::exp(-4 * distance) + SmoothStep(0.075f, 0.06f, distance)));
  });
}

// Seven overlapping triangles from the top down. The lowest stands on the foot with a half width
// of 0.2 of the height. The highest has its base at 0.73 and its tip 0.28 above that, so the tree
// comes out about as tall as asked.
void DrawFir(Canvas& canvas, Point foot, float height, Color color) {
  constexpr int kTiers = 7;
  for (int tier = 0; tier < kTiers; ++tier) {
    const float drop = (tier + 1.0f) / kTiers, reach = height * (0.03f + 0.17f * drop);
    const Point base = foot - Point{0, 0.85f * height * (1 - drop)};
    canvas.Fill(Polygon({base - Point{0, 0.28f * height}, base + Point{reach, 0}, base - Point{reach, 0}}), color);
  }
}

// Hills that pale into the mist at their feet; the nearer ones are wooded.
void DrawRidge(Canvas& canvas, const Light& light, int nearness, uint32_t seed) {
  const float unit = canvas.Bounds().bottom, width = canvas.Bounds().right;
  const Color color = Mix(light.farHills, light.nearHills, std::pow(nearness / (kRidges - 1.0f), 0.8f));
  std::vector<float> crests(canvas.Width());
  for (size_t x = 0; x < crests.size(); ++x) {
    // Multiplying by kRidges gives each pair of seed and ridge its own number: seed 5 uses 20 to
    // 23, seed 6 uses 24 to 27. Adding alone would make neighbouring seeds share hills.
    const float swell = FractalNoise({x / (8 * unit), 0.3f}, 8, 6, seed * kRidges + nearness) - 0.5f;
    crests[x] = unit * (0.48f + 0.135f * nearness - (0.5f - 0.11f * nearness) * swell);
  }
  // The clamp is needed because a tree may stand at x equal to the width, one past the last
  // column.
  const auto crest = [&](float x) { return crests[std::clamp(static_cast<int>(x), 0, canvas.Width() - 1)]; };

  Dice dice(seed * kRidges + nearness);
  // The count follows the picture's proportions and falls with the square of the nearness, as the
  // trees grow. A card of 431 by 201 gets 150, 37 and 16 trees on its three nearer ridges.
  const int trees = nearness == 0 ? 0 : static_cast<int>(70 * width / unit) / (nearness * nearness);
  for (int tree = 0; tree < trees; ++tree) {
    const float x = dice.Between(0, width), height = dice.Between(0.03f, 0.065f) * nearness * (1 + 0.15f * nearness);
    // The foot is sunk a little below the crest, and the land is filled afterwards, so the ground
    // hides the flat base of the tree.
    DrawFir(canvas, {x, crest(x) + 0.015f * unit}, height * unit, color);
  }
  const Shape land = {[&](Point at) { return crest(at.x) - at.y; }, canvas.Bounds()};
  canvas.Fill(land, [&](Point at) {
    return Mix(color, light.horizon, (0.4f - 0.1f * nearness) * LinearStep(0.03f, 0.3f, (at.y - crest(at.x)) / unit));
  });
}

// The start of the text that fits the width, up to a blank or a line end.
std::string_view FirstLine(const Typeface& face, std::string_view text, float width) {
  // Words are dropped from the end until the line fits. A single word wider than the width stays
  // whole and overhangs, which also ends the loop.
  std::string_view line = text.substr(0, text.find('\n'));
  while (TextWidth(face, line) > width && line.find(' ') != line.npos) line = line.substr(0, line.rfind(' '));
  return line;
}

}  // namespace

Canvas Landscape(int width, int height, Hour hour, uint32_t seed) {
  const Light& light = kLights[static_cast<int>(hour)];
  Canvas picture(width, height);
  DrawSky(picture, light, seed);
  for (int nearness = 0; nearness < kRidges; ++nearness) DrawRidge(picture, light, nearness, seed);
  return picture;
}

void DrawGiltText(Output& out, Canvas& canvas, std::string_view text, Point anchor, float size, Align align) {
  // The letters get a layer of their own, so that the bevel, edge and shadow follow them and not
  // the picture behind. They are centred at y = size in it, and drawing it at anchor.y - size
  // brings that line back to the anchor.
  Canvas band(canvas.Width(), static_cast<int>(2 * size));
  const Paint gilt = LinearGradient({0, 0.7f * size}, {0, 1.35f * size}, {Rgb(0xFFFBEA), Rgb(0xF0C878)});
  DrawText(band, Typeface(out, kSerifBoldFace, size), text, {anchor.x, size},
           {.paint = gilt, .align = align, .tracking = size / 40});
  const Canvas edged = Outlined(Bevelled(band, size / 50), 1.5f, Rgb(0x1A2A1E));
  canvas.Draw(Shadowed(edged, Point{1, 2} * (size / 40), size / 14, Grey(0, 0.8f)), 0,
              static_cast<int>(anchor.y - size));
}

float DrawParagraph(Output& out, Canvas& canvas, std::string_view text, Point corner, float width, float size,
                    Color color) {
  const Typeface face(out, kNarrowFace, size);
  while (!text.empty()) {
    const std::string_view line = FirstLine(face, text, width);
    DrawText(canvas, face, line, corner, {.paint = color, .align = Align::kLeft});
    corner.y += std::round(size * (line.empty() ? 0.6f : 1.25f));
    // The extra one takes away the blank or line end that closed the line, so even an empty line
    // moves the text on. The last line has none, hence the minimum. At size 20, "A\n\nB" puts B 25
    // + 12 = 37 below A.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
  }
  return corner.y;
}

void DrawEmblem(Output& out, Canvas& canvas, Emblem emblem, Point centre, int size) {
  // Room for the shadow to fall past the emblem's own edge. At 124 the margin is 15, while the
  // shadow shifts by less than 4.
  const int margin = size / 8;
  Canvas roomy(size + 2 * margin, size + 2 * margin);
  roomy.Draw(EmblemPicture(out, emblem, size), margin, margin);
  canvas.Draw(Shadowed(roomy, Point{1, 2} * (size / 70.0f), size / 36.0f, Grey(0, 0.7f)),
              static_cast<int>(centre.x) - roomy.Width() / 2, static_cast<int>(centre.y) - roomy.Height() / 2);
}

Canvas IllustratedCard(Output& out, std::string_view title, Emblem emblem, Hour hour, uint32_t seed) {
  Canvas card = Landscape(kCardWidth, kCardHeight, hour, seed);
  card.Fill(RoundedBox(card.Bounds()),
            LinearGradient({0, 110}, {0, 175}, {kForest.WithAlpha(0), (kForest * 0.6f).WithAlpha(0.85f)}));
  DrawEmblem(out, card, emblem, {88, 80}, 124);
  // The foot of a card is what shows while it lies behind the one before it.
  DrawGiltText(out, card, title, {kCardWidth - 24, 168}, 36, Align::kRight);
  return Framed(card);
}

Canvas TitledPanel(Output& out, std::string_view title, int width, int height) {
  Canvas panel = Panel(width, height, kHeaderHeight);
  DrawText(panel, Typeface(out, kSerifBoldFace, 24), title, {width / 2.0f, 30}, {.paint = kAmber, .tracking = 1});
  return panel;
}

// The picture begins 16 below the 56 of the header. On a panel 640 wide it is 584 wide, and at the
// default height its emblem is 123.
void DrawBanner(Output& out, Canvas& panel, Emblem emblem, Hour hour, uint32_t seed, int height) {
  constexpr int kMargin = 28;
  constexpr int kTop = 72;
  Canvas banner = Landscape(panel.Width() - 2 * kMargin, height, hour, seed);
  DrawEmblem(out, banner, emblem, banner.Bounds().Centre(), height * 3 / 4);
  panel.Draw(Framed(banner), kMargin, kTop);
}

// The name may hold a folder: "Round/PanelBalances" becomes "Menu/Round/PanelBalances.dds".
void WriteMenuArt(Output& out, const std::string& name, const Canvas& picture) {
  out.Write("Menu/" + name + ".dds", Dds(picture, kScreenArt));
}

}  // namespace bake::menu
