/*
 * Bakes the pictures that lie over a running game: bands, weapon and round icons, notices, key
 * help and eyepieces. The recipes at the end compose canvases with the helpers above them and pass
 * each to Write, which settles the folder, extension and format. Both guns start from GunBody, and
 * every weapon and round finishes in Icon. Text helpers take the output because a Typeface is made
 * from it.
 */
#include <span>

#include "tools/bake/recipes/menu/look.h"

using namespace bake;
using namespace bake::menu;

// The pictures of Menu\Kvt1MenuGameRunning.ini.

namespace {

constexpr Color kAlarm = Rgb(0xE8603C);
constexpr Color kWalnut = Rgb(0xB9824C);
constexpr Color kSteel = Rgb(0xC4CCCB);
constexpr Color kBrass = Rgb(0xD4AB52);

// The name comes without folder or extension: "HudRank" would become Hud/HudRank.dds.
void Write(Output& out, const std::string& name, const Canvas& picture) {
  out.Write("Hud/" + name + ".dds", Dds(picture, kScreenArt));
}

enum class Side { kLeft, kRight };

// A dark band that starts at one side of the screen and thins out towards the middle.
Canvas Band(int width, int height, Side side) {
  Canvas band = Picture(width, height, [](Point uv) { return Mix(kPanelGreen, kForest, uv.y).WithAlpha(0.82f); });
  const Area all = band.Bounds();
  band.Fill(RoundedBox({0, 0, all.right, 1}) | RoundedBox({0, all.bottom - 2, all.right, all.bottom}),
            kAmber.WithAlpha(0.6f));
  // The fade comes last so that the amber lines thin out with the ground. On a left band 300 wide,
  // 1 - uv.x drops to 0.3 at x = 210, where the fade begins, and reaches 0 at the right edge.
  return band.Shade([=](Point uv, Color color) {
    return color.WithAlpha(color.a * SmoothStep(0, 0.3f, side == Side::kLeft ? 1 - uv.x : uv.x));
  });
}

void Label(Output& out, Canvas& canvas, std::string_view text, Point at) {
  DrawText(canvas, Typeface(out, kNarrowBoldFace, 17), text, at, {kAmber, Align::kLeft, 1.2f});
}

// Opaque as far as the weapon's developer readout reaches.
Canvas Nameplate(Output& out) {
  Canvas plate(232, 38);
  // The corners at -4 lie off the canvas, so the outline shows only along the bottom and the
  // slanted right end.
  const Shape body = Polygon({{-4, -4}, {232, -4}, {208, 37}, {-4, 37}});
  plate.Fill(body, LinearGradient({0, 0}, {0, 38}, {kPanelGreen * 1.1f, kForest}));
  plate.Fill(body.Outline(2), kAmber * 0.8f);
  DrawText(plate, Typeface(out, kSerifBoldFace, 20), "FERNHOLLOW", {16, 18}, {kParchment, Align::kLeft, 2});
  return plate;
}

// The rows are canvas coordinates, not shares of the part, so a caller passes the rows that its
// part covers.
Paint Shaded(Color color, float top, float bottom) {
  return LinearGradient({0, top}, {0, bottom}, {color * 1.1f, color * 0.65f});
}

// Call it once the whole figure is drawn: the rim then follows the joint silhouette, not each
// part.
Canvas Icon(const Canvas& figure) { return Outlined(figure, 1.2f, kForest * 0.6f); }

// The stock, the action and the trigger that both guns have. They point to the right.
Canvas GunBody() {
  Canvas gun(170, 56);
  gun.Fill(Stroke(ArcPath({63, 32}, 6, 0, 3.1f), 1.5f), kSteel * 0.8f);
  gun.Fill(Polygon({{5, 29}, {36, 27}, {42, 29}, {52, 24}, {60, 24}, {60, 32}, {52, 33}, {46, 40}, {38, 37}, {6, 46}})
               .Grown(1),
           Shaded(kWalnut, 24, 46));
  // Drawn after the stock, whose front end it covers between x = 54 and 60.
  return gun.Fill(RoundedBox({54, 22, 82, 32}, 2), Shaded(kSteel, 22, 34));
}

Canvas Rifle() {
  Canvas gun = GunBody();
  gun.Fill(Stroke({{80, 24}, {165, 24}}, 4, 2.5f), Shaded(kSteel, 22, 27));
  gun.Fill(Polygon({{58, 27}, {124, 26}, {122, 31}, {58, 33}}), Shaded(kWalnut, 26, 34));
  // Tube, bell, eyepiece and mounts are joined before the fill, so one gradient runs through them
  // all. The mounts end at 23, just inside the receiver's top at 22.
  const Shape scope = Stroke({{54, 15}, {90, 15}}, 4) | RoundedBox({49, 12, 60, 18}, 1) |
                      Polygon({{82, 13}, {90, 10.5f}, {98, 10.5f}, {98, 19.5f}, {90, 19.5f}, {82, 17}}) |
                      RoundedBox({63, 15, 66, 23}) | RoundedBox({76, 15, 79, 23});
  return Icon(gun.Fill(scope, Shaded(kSteel, 10, 24)));
}

Canvas Shotgun() {
  Canvas gun = GunBody();
  gun.Fill(RoundedBox({80, 21, 166, 24.5f}), Shaded(kSteel, 21, 25));
  // The lower barrel starts half a pixel below the upper one, which keeps the two apart.
  gun.Fill(RoundedBox({80, 25, 166, 28.5f}), Shaded(kSteel, 25, 29));
  return Icon(gun.Fill(RoundedBox({82, 25, 122, 33}, 3), Shaded(kWalnut, 25, 34)));
}

Canvas Bow() {
  Canvas bow(170, 56);
  bow.Fill(Stroke({{14, 42}, {156, 42}}, 1.2f), kParchment);
  for (const float side : {-1.0f, 1.0f}) {
    // Mirrors a limb about x = 85, the middle of the canvas: 22 along gives 63 for side -1 and 107
    // for side 1.
    const auto at = [side](float along, float y) { return Point{85 + side * along, y}; };
    bow.Fill(Stroke(SmoothPath({at(0, 18), at(22, 15), at(48, 27), at(66, 40), at(78, 37)}), 7, 2.5f),
             Shaded(kWalnut, 12, 48));
  }
  // The grip goes on last because it hides the joint where both limbs start.
  return Icon(bow.Fill(RoundedBox({76, 13, 94, 23}, 3), Shaded(kSteel, 13, 26)));
}

// The axis is fixed at x = 14, the middle of a 28 pixel canvas, so it suits only figures centred
// there. The light peaks left of the axis: with a radius of 10 it lies at 4 + 0.3 * 20 = 10.
Paint Rounded(Color color, float radius) {
  return LinearGradient({14 - radius, 0}, {14 + radius, 0},
                        {{0, color * 0.7f}, {0.3f, color * 1.15f}, {1, color * 0.5f}});
}

Canvas Cartridge() {
  Canvas round(28, 56);
  round.Fill(Oval({14, 19}, {3.5f, 14}), Rounded(Rgb(0xC9764A), 4));
  // The bullet's oval reaches down to 33; the casing is filled over it from 18, so only the nose
  // stays visible.
  const Shape casing = Polygon({{10, 18}, {18, 18}, {18, 23}, {20, 27}, {20, 52}, {8, 52}, {8, 27}, {10, 23}});
  return Icon(round.Fill(casing, Rounded(kBrass, 6)));
}

Canvas Shell() {
  Canvas shell(28, 56);
  shell.Fill(RoundedBox({7, 10, 21, 44}, 2), Rounded(Rgb(0xC23B28), 7));
  return Icon(shell.Fill(RoundedBox({6.5f, 40, 21.5f, 50}) | RoundedBox({5, 49, 23, 52}), Rounded(kBrass, 9)));
}

Canvas Arrow() {
  Canvas arrow(28, 56);
  arrow.Fill(Polygon({{14, 35}, {20, 43}, {20, 53}, {14, 49}, {8, 53}, {8, 43}}), Rounded(kAmber, 7));
  arrow.Fill(Stroke({{14, 12}, {14, 51}}, 2.2f), kParchment);
  // The head covers the upper end of the shaft, which starts at 12, above the notch at 13.
  return Icon(arrow.Fill(Polygon({{14, 2}, {19, 16}, {14, 13}, {9, 16}}), Rounded(kSteel, 5)));
}

// The lettering grows with the height, 22 at 40 and 30.8 at 56, but the width stays 260, so a
// longer text has to be checked against it.
Canvas Notice(Output& out, std::string_view text, Color color, int height = 40) {
  Canvas notice(260, height);
  const Shape body = RoundedBox(notice.Bounds().Grown(-2), 6);
  notice.Fill(body, kForest.WithAlpha(0.88f)).Fill(body.Outline(2), color);
  DrawText(notice, Typeface(out, kNarrowBoldFace, height * 0.55f), text, notice.Bounds().Centre(),
           {.paint = Mix(color, kParchment, 0.25f), .tracking = 1.5f});
  return notice;
}

// Both views point at string literals, which outlive the constant tables below.
struct KeyHelp {
  std::string_view key;
  std::string_view action;
};
constexpr KeyHelp kBowKeys[] = {
    {"Right mouse", "Hold to draw"}, {"Left mouse", "Release the arrow"}, {"1 - 7, arrows", "Move a sight pin"}};
constexpr KeyHelp kRifleKeys[] = {{"Right mouse", "Hold for the scope"}, {"Left mouse", "Fire"}, {"R", "Reload"}};
constexpr KeyHelp kShotgunKeys[] = {{"Right mouse", "Hold to aim"}, {"Left mouse", "Fire"}, {"R", "Reload"}};
constexpr KeyHelp kCommonKeys[] = {{"Space", "Steady your aim"},
                                   {"Q, E, Tab", "Lean and duck"},
                                   {"B", "Binoculars"},
                                   {"Esc", "Pause"},
                                   {"F1", "Hide or show this"}};

Canvas HelpPanel(Output& out, std::string_view title, std::span<const KeyHelp> weaponKeys) {
  constexpr float kRowHeight = 34;
  Canvas panel = Panel(320, 350, 48);
  DrawText(panel, Typeface(out, kSerifBoldFace, 22), title, {160, 26}, {.paint = kAmber});
  const Typeface bold(out, kNarrowBoldFace, 18);
  const Typeface plain(out, kNarrowFace, 19);
  float y = 78;
  // The weapon's keys come first, then the common ones. The second list is wrapped in a span
  // because both entries of the braces need the same type. Three and five rows put the last one at
  // 78 + 7 * 34 = 316, inside the panel's 350; a ninth would be centred on its bottom edge.
  for (const auto keys : {weaponKeys, std::span<const KeyHelp>(kCommonKeys)})
    for (const auto& [key, action] : keys) {
      // The well spans 20 to 138, so its middle is 79, where the key's name is centred. Taking off
      // 15, half its height, centres it on the row.
      panel.Draw(Well(118, 30), 20, static_cast<int>(y) - 15);
      DrawText(panel, bold, key, {79, y}, {.paint = kAmber});
      DrawText(panel, plain, action, {150, y}, {kParchment, Align::kLeft});
      y += kRowHeight;
    }
  return panel;
}

}  // namespace

// Labels are drawn after Band has faded its ground, so they keep their full strength. On the
// clock's band the ground is solid from x = 90, and its labels start at 96.
BAKE_RECIPE(HudBands) {
  Write(out, "HudNameplate", Nameplate(out));
  Canvas score = Band(300, 72, Side::kLeft);
  Label(out, score, "SCORE", {16, 37});
  Write(out, "HudStripScore", score);
  Canvas clock = Band(300, 100, Side::kRight);
  Label(out, clock, "TIME", {96, 34});
  Label(out, clock, "STATION", {96, 77});
  Write(out, "HudStripClock", clock);
  Write(out, "HudStripRank", Band(300, 44, Side::kLeft));
  Write(out, "HudStripWeapon", Band(460, 100, Side::kRight));
}

// Weapons are 170 by 56 and rounds 28 by 56, so the two kinds share one height.
BAKE_RECIPE(HudWeaponIcons) {
  Write(out, "HudWeaponRifle", Rifle());
  Write(out, "HudWeaponShotgun", Shotgun());
  Write(out, "HudWeaponBow", Bow());
  Write(out, "HudRoundRifle", Cartridge());
  Write(out, "HudRoundShotgun", Shell());
  Write(out, "HudRoundBow", Arrow());
}

BAKE_RECIPE(HudNotices) {
  Write(out, "HudLowAmmo", Notice(out, "LOW ON AMMO", kAmber));
  Write(out, "HudNoAmmo", Notice(out, "OUT OF AMMO", kAlarm));
  Write(out, "HudLowArrow", Notice(out, "LOW ON ARROWS", kAmber));
  Write(out, "HudNoArrow", Notice(out, "OUT OF ARROWS", kAlarm));
  Write(out, "HudLostArrow", Notice(out, "ARROW LOST", kAlarm));
  Write(out, "HudBrokeArrow", Notice(out, "ARROW BROKEN", kAlarm));
  Write(out, "HudShoot", Notice(out, "SHOOT!", kAmber, 56));
}

BAKE_RECIPE(HudHelp) {
  Write(out, "Kvt1HudBowHelp", HelpPanel(out, "The Bow", kBowKeys));
  Write(out, "Kvt1HudRifleHelp", HelpPanel(out, "The Rifle", kRifleKeys));
  Write(out, "Kvt1HudShotgunHelp", HelpPanel(out, "The Shotgun", kShotgunKeys));
}

// Both are close to the eye, and so out of focus.
BAKE_RECIPE(HudEyepieces) {
  Canvas binoculars(640, 360, kBlack);
  // The circles are 190 apart with a radius of 165, so they overlap. They are joined first and
  // erased in one go, which leaves no seam between them.
  binoculars.Fill(Circle({225, 180}, 165) | Circle({415, 180}, 165), kWhite, Blend::kErase, 16);
  Write(out, "HudBinoculars", binoculars);

  const Shape ring = Circle({256, 256}, 196).Outline(48);
  Canvas peep(512, 512);
  Write(out, "HudPeepSight", peep.Fill(ring, Rgb(0x0A0C0A, 0.85f), Blend::kOver, 36));
}
