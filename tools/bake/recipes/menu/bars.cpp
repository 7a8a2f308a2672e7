/*
 * Draws the long bars at the top and bottom of the menu, a strip of three disciplines, the coin
 * and star icons, and the bars' buttons. Bar layers a shadow, a lacquered board and an amber rule;
 * emblems and buttons come from shared menu helpers. Everything leaves through WriteMenuArt under
 * Bars/.
 */
#include "tools/bake/recipes/menu/illustration.h"

using namespace bake;
using namespace bake::menu;

// The art of MenuBarTop.ini and MenuBarBottom.ini.

namespace {

constexpr int kBarWidth = 1281;

// A dark board from `top` to `bottom`, with an amber rule and its shadow along one edge.
Canvas Bar(int height, float top, float bottom, float ruleY) {
  Canvas bar(kBarWidth, height);
  // The board runs 20 pixels past both sides, so its ends fall outside the picture.
  const Shape board = RoundedBox({-20, top, kBarWidth + 20, bottom});
  bar.Fill(board, kBlack.WithAlpha(0.6f), Blend::kOver, 12);
  bar.Fill(board, [&](Point at) {
    // The lacquer is lightest at the rule and darkens away from it. In the top bar, row 89 gets a
    // mix of 0 and row 0 gets 89 / 100.
    const Color lacquer = Mix(kPanelGreen, kForest * 0.7f, std::abs(at.y - ruleY) / (bottom - top));
    // The noise varies far faster down than across, which draws it out into a lengthwise grain.
    return lacquer * Mix(0.88f, 1.12f, FractalNoise(at / 512, {4, 96}, 3));
  });
  const Ramp rule({{0, kAmber * 0.5f}, {0.5f, kAmber}, {1, kAmber * 0.5f}});
  bar.Fill(RoundedBox({-20, ruleY - 1, kBarWidth + 20, ruleY + 1}), LinearGradient({0, 0}, {kBarWidth, 0}, rule));
  return bar;
}

// Archery, rifle and shotgun, 64 pixels apart.
Canvas Disciplines(Output& out) {
  const std::pair<Emblem, std::string_view> disciplines[] = {
      {Emblem::kArchery, "ARCHERY"}, {Emblem::kRifle, "RIFLE"}, {Emblem::kTrap, "SHOTGUN"}};
  Canvas sheet(193, 88);
  const Typeface face(out, kNarrowBoldFace, 14);
  int left = 0;
  for (const auto& [emblem, label] : disciplines) {
    // A 58 pixel emblem leaves 3 on either side of its 64 pixel cell, and the label is centred at
    // 32.
    sheet.Draw(EmblemPicture(out, emblem, 58), left + 3, 5);
    DrawText(sheet, face, label, {left + 32.0f, 73}, {.paint = kParchment});
    left += 64;
  }
  return sheet;
}

}  // namespace

BAKE_RECIPE(MenuBars) {
  // The top board starts above its picture and ends 7 rows short of the bottom, which leaves room
  // for the shadow. The bottom board is the reverse: it starts at 4 and runs off below.
  WriteMenuArt(out, "Bars/BarTop", Bar(97, -10, 90, 89));
  WriteMenuArt(out, "Bars/BarBottom", Bar(73, 4, 83, 5));
  WriteMenuArt(out, "Bars/BarDisciplines", Disciplines(out));
  WriteMenuArt(out, "Bars/IconZelcoin", EmblemPicture(out, Emblem::kZelcoin, 33));
  WriteMenuArt(out, "Bars/IconGlintcoin", EmblemPicture(out, Emblem::kGlintcoin, 33));
  WriteMenuArt(out, "Bars/IconRankStar", EmblemPicture(out, Emblem::kStar, 97));
  WriteMenuArt(out, "Bars/ButtonGetZelcoins", LabelledButton(out, "GET ZELCOINS", 144, 32));
  WriteMenuArt(out, "Bars/ButtonConvert", LabelledButton(out, "CONVERT", 144, 32));
  WriteMenuArt(out, "Bars/ButtonHelp", LabelledButton(out, "HELP", 128, 48));
  WriteMenuArt(out, "Bars/ButtonPlay", LabelledButton(out, "PLAY", 192, 48, Emphasis::kPrimary));
  WriteMenuArt(out, "Bars/ButtonOk", LabelledButton(out, "OK", 192, 48, Emphasis::kPrimary));
}
