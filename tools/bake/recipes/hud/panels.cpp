/*
 * Bakes the fading strips behind HUD text and the icons of four kinds of round. A round is
 * described by half profiles: Lathed mirrors each into a silhouette, and Turned shades it around
 * the same axis. WriteRound then rims the picture and writes it twice, in colour and in faint
 * grey.
 */
#include <string>

#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/menu/look.h"

using namespace bake;

// Each picture is exactly as large as the region that the game draws of it, which puts a texel on each pixel.

namespace {

constexpr Color kBrass = Rgb(0xC9A04A);
constexpr Color kCopper = Rgb(0xB5683A);

// A dark band between two amber hairlines, which thins out to the right.
Canvas Strip(int width, int height) {
  Canvas strip =
      Picture(width, height, [](Point uv) { return Mix(menu::kPanelGreen, menu::kForest, uv.y).WithAlpha(0.88f); });
  const Area all = strip.Bounds();
  strip.Fill(RoundedBox({0, 0, all.right, 1}) | RoundedBox({0, all.bottom - 1, all.right, all.bottom}),
             menu::kAmber.WithAlpha(0.55f));
  strip.Fill(RoundedBox({0, 0, 3, all.bottom}), menu::kAmber);
  // Fading last takes the hairlines along. The ground keeps its strength up to 72% of the width,
  // 185 of 257 pixels, so the amber bar at the left is untouched.
  return strip.Shade([](Point uv, Color color) { return color.WithAlpha(color.a * SmoothStep(1, 0.72f, uv.x)); });
}

// The light on an upright cylinder.
Paint Turned(Color color, float axis, float radius) {
  // The highlight sits at 30% of the width, which makes the light seem to come from the left: for
  // axis 12 and radius 5 that is x = 10.
  return LinearGradient({axis - radius, 0}, {axis + radius, 0},
                        {{0, color * 0.55f}, {0.3f, Mix(color, kWhite, 0.55f)}, {0.55f, color}, {1, color * 0.35f}});
}

// A body of revolution, from its radii (x) at its heights (y).
Shape Lathed(float axis, const Points& profile) {
  Points corners;
  for (const Point& at : profile) corners.push_back({axis + at.x, at.y});
  // Walks back up the other side, so the corners form one loop that does not cross itself. The
  // test comes before the decrement, so the unsigned index stops after 0 and an empty profile adds
  // nothing.
  for (size_t i = profile.size(); i-- > 0;) corners.push_back({axis - profile[i].x, profile[i].y});
  return Polygon(corners);
}

Canvas RifleRound() {
  constexpr float kAxis = 12;
  Canvas round(65, 129);
  round.Fill(Lathed(kAxis, {{0.5f, 12}, {2.5f, 18}, {4, 27}, {4, 38}}), Turned(kCopper, kAxis, 4));
  // The case starts at 36, above the bullet's end at 38, and is filled later, so no gap shows
  // between them.
  const Points casing = {{4.5f, 36}, {4.5f, 43}, {6.5f, 49}, {7, 82}, {5, 83}, {5, 85}, {7, 86}, {7, 88}};
  return round.Fill(Lathed(kAxis, casing), Turned(kBrass, kAxis, 7));
}

Canvas PistolRound() {
  constexpr float kAxis = 12;
  Canvas round(33, 65);
  round.Fill(Lathed(kAxis, {{2, 28}, {4.5f, 31}, {6, 38}, {6, 42}}), Turned(kCopper, kAxis, 6));
  const Points casing = {{6.5f, 40}, {6.5f, 56}, {5, 57}, {5, 58}, {6.5f, 59}, {6.5f, 61}};
  return round.Fill(Lathed(kAxis, casing), Turned(kBrass, kAxis, 6.5f));
}

Canvas ShotgunShell() {
  constexpr float kAxis = 14;
  Canvas shell(65, 65);
  shell.Fill(Lathed(kAxis, {{6, 8}, {8, 11}, {8, 48}}), Turned(Rgb(0xB0301F), kAxis, 8));
  return shell.Fill(Lathed(kAxis, {{8.3f, 46}, {8.3f, 58}, {9.5f, 59}, {9.5f, 61}}), Turned(kBrass, kAxis, 9));
}

Canvas Arrow() {
  constexpr float kAxis = 12;
  Canvas arrow(65, 129);
  arrow.Fill(Lathed(kAxis, {{1, 64}, {6, 76}, {7, 88}, {1, 85}}), Turned(menu::kAmber, kAxis, 8));
  // Layers run from back to front: the shaft covers the middle of the vanes, and the head covers
  // the shaft's tip.
  arrow.Fill(Lathed(kAxis, {{1.5f, 18}, {1.5f, 92}}), Turned(Rgb(0xB08A58), kAxis, 2));
  return arrow.Fill(Lathed(kAxis, {{0.2f, 4}, {5, 22}, {1.5f, 20}}), Turned(Rgb(0xB8C0C4), kAxis, 5));
}

void WriteRound(Output& out, const std::string& name, const Canvas& round) {
  Canvas icon = Outlined(round, 1.2f, menu::kForest);
  out.Write("Hud/Kvt1HudAmmo" + name + ".dds", Dds(icon, kScreenArt));
  // Shade changes the icon in place, so the coloured file has to be written first. An opaque texel
  // of brightness 0.5 becomes grey 0.4 with an alpha of 0.7.
  icon.Shade([](Point, Color color) { return Grey(color.Brightness() * 0.8f, color.a * 0.7f); });
  out.Write("Hud/Kvt1HudAmmo" + name + "Grey.dds", Dds(icon, kScreenArt));
}

}  // namespace

// The strip of an objective, and below it the short frame.
BAKE_RECIPE(HudStrips) {
  Canvas frames(257, 129);
  // The strip fills rows 0 to 21 and the frame rows 48 to 128, which ends exactly at the bottom of
  // the sheet.
  frames.Draw(Strip(257, 22)).Draw(Strip(97, 81), 0, 48);
  out.Write("Hud/Kvt1HudGradientStrip.dds", Dds(frames, kScreenArt));
  out.Write("Hud/Kvt1HudBkgGradient.dds", Dds(Strip(255, 65), kScreenArt));
}

BAKE_RECIPE(HudRounds) {
  WriteRound(out, "Rifle", RifleRound());
  WriteRound(out, "Pistol", PistolRound());
  WriteRound(out, "Shotgun", ShotgunShell());
  WriteRound(out, "Arrow", Arrow());
}
