/*
 * Bakes the shared buttons, arrows, check boxes, radio buttons and panels into Menu/Controls/.
 * Controls with states are built by drawing one cell per State and letting Strip join them;
 * CheckStrip does so twice, without and with the mark, and stacks the results.
 */
#include <numbers>

#include "tools/bake/recipes/menu/look.h"

using namespace bake;
using namespace bake::menu;

// The art that any screen may use. docs/menus.md lists the sizes.

namespace {

constexpr int kButtonWidth = 192;
constexpr int kButtonHeight = 48;
constexpr int kBoxSize = 32;

void Write(Output& out, const std::string& name, const Canvas& picture) {
  out.Write("Menu/Controls/" + name + ".dds", Dds(picture, kScreenArt));
}

// Four states without the mark, then four with it.
Canvas CheckStrip(const Shape& box, const Shape& mark) {
  const auto states = [&](bool checked) {
    return Strip([&](State state) {
      // The resting box has a quiet moss rim; other states take the colour that Ink gives them.
      const Color rim = state == State::kNormal ? kMoss * 1.3f : Ink(state);
      Canvas cell(kBoxSize, kBoxSize);
      cell.Fill(box, LinearGradient({0, 0}, {0, kBoxSize}, {kForest * 0.5f, kPanelGreen}));
      if (state == State::kPressed) cell.Fill(box, kAmber.WithAlpha(0.25f));
      cell.Fill(box.Outline(2), rim);
      // A disabled mark takes the rim's colour, so it does not stand out in amber.
      if (checked) cell.Fill(mark, state == State::kDisabled ? rim : kAmber);
      return cell;
    });
  };
  const Canvas unchecked = states(false);
  // The height comes from the finished half, so the checked cells start right below the unchecked
  // ones.
  Canvas strip(kBoxSize, 2 * unchecked.Height());
  strip.Draw(unchecked).Draw(states(true), 0, unchecked.Height());
  return strip;
}

}  // namespace

BAKE_RECIPE(MenuButtons) {
  const auto labelled = [&](std::string_view label, Emphasis emphasis) {
    return LabelledButton(out, label, kButtonWidth, kButtonHeight, emphasis);
  };
  Write(out, "UiButton", labelled("", Emphasis::kPlain));
  Write(out, "UiButtonPrimary", labelled("", Emphasis::kPrimary));
  Write(out, "UiButtonBack", labelled("BACK", Emphasis::kPlain));
  Write(out, "UiButtonSelect", labelled("SELECT", Emphasis::kPrimary));

  float angle = 0;
  // The order of the names has to match the angle, which grows by a quarter turn each time: Right
  // is 0, Down a quarter, Left a half and Up three quarters.
  for (const std::string direction : {"Right", "Down", "Left", "Up"}) {
    Write(out, "UiArrow" + direction, ArrowButton(kButtonHeight, kButtonHeight, angle));
    angle += std::numbers::pi_v<float> / 2;
  }
}

BAKE_RECIPE(MenuCheckBoxes) {
  // Box and mark are given in the coordinates of a 32 pixel cell, so both must stay within 0 to
  // 32.
  Write(out, "UiCheckBox", CheckStrip(RoundedBox({4, 4, 28, 28}, 4), Stroke({{10, 16}, {14.5f, 21}, {23, 10}}, 3.5f)));
  Write(out, "UiRadio", CheckStrip(Circle({16, 16}, 12), Circle({16, 16}, 6.5f)));
}

BAKE_RECIPE(MenuPanels) {
  constexpr float kHeader = 56;
  Write(out, "UiPanelDialog", Panel(560, 360, kHeader));
  Write(out, "UiPanelTall", Panel(600, 560, kHeader));
  Write(out, "UiWell", Well(320, 44));
  // The opaque ground goes down first, so wherever the panel is clear the card shows forest green.
  Write(out, "UiCard", Framed(Canvas(431, 201, kForest).Draw(Panel(431, 201))));
}
