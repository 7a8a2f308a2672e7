/*
 * Draws the boards, wells, frames and buttons that the menu art shares, as layers of fills over
 * one rounded outline. Body gives that outline and keeps the outer pixel clear, and the surfaces
 * and their rims are built on it. A button is a plate whose colours depend on its state and
 * emphasis, with a face drawn on top in the matching ink. Strip calls such a painter once for each
 * state and stacks the results.
 */
#include "tools/bake/recipes/menu/look.h"

namespace bake::menu {
namespace {

constexpr float kCornerRadius = 6;
// Has to equal the number of values in State, because Strip turns row numbers into states.
constexpr int kStates = 4;

// Rims pass an inset of about half their line width, so that a line centred on the edge still
// stays off the clear pixel.
Shape Body(const Canvas& canvas, float inset = 0) {
  return RoundedBox(canvas.Bounds().Grown(-1 - inset), kCornerRadius);
}

// From top to bottom, with a faint lengthwise grain.
Paint Lacquer(Color top, Color bottom, float height) {
  // The captures are copies because the paint outlives this call and its arguments.
  return [=](Point at) {
    constexpr float kGrainTile = 512;
    return Mix(top, bottom, at.y / height) * Mix(0.9f, 1.1f, FractalNoise(at / kGrainTile, {4, 96}, 3));
  };
}

void AddCorners(Canvas& canvas) {
  constexpr float kArm = 16;
  const Area area = canvas.Bounds().Grown(-7);
  for (const float x : {area.left, area.right})
    for (const float y : {area.top, area.bottom}) {
      // The exact comparison of floats holds because x and y are copied from these same edges. The
      // arms point inward from each corner. On a board 56 high the upright ones take 16 each of
      // the 42 between the corners, so they don't meet.
      const Point inward{x == area.left ? kArm : -kArm, y == area.top ? kArm : -kArm};
      canvas.Fill(Stroke({{x + inward.x, y}, {x, y}, {x, y + inward.y}}, 2), kAmber.WithAlpha(0.85f));
    }
}

// Disabled comes first and looks the same for both emphases. Focus brightens amber less, as it is
// bright already: 0.86 * 1.12 is about 0.96 of the full amber.
Color PlateColor(State state, Emphasis emphasis) {
  if (state == State::kDisabled) return Rgb(0x2C332E);
  const Color base = emphasis == Emphasis::kPrimary ? kAmber * 0.86f : Rgb(0x35523F);
  if (state == State::kFocused) return base * (emphasis == Emphasis::kPrimary ? 1.12f : 1.3f);
  return state == State::kPressed ? base * 0.8f : base;
}

// The middle of a button's face, which sinks when it is pressed.
Point FaceCentre(const Canvas& plate, State state) {
  return plate.Bounds().Centre() + Point{0, state == State::kPressed ? 1.0f : 0.0f};
}

}  // namespace

Canvas Panel(int width, int height, float headerHeight) {
  Canvas panel(width, height);
  const Area bounds = panel.Bounds();
  panel.Fill(Body(panel), Lacquer((kPanelGreen * 1.15f).WithAlpha(0.95f), kForest.WithAlpha(0.95f), bounds.bottom));
  if (headerHeight > 0) {
    // Cutting the band with the body lets it follow the rounded top corners instead of filling
    // them.
    panel.Fill(Body(panel) & RoundedBox({0, 0, bounds.right, headerHeight}), (kForest * 0.7f).WithAlpha(0.8f));
    const Ramp rule({{0, kAmber.WithAlpha(0.1f)}, {0.5f, kAmber}, {1, kAmber.WithAlpha(0.1f)}});
    panel.Fill(RoundedBox({2, headerHeight, bounds.right - 2, headerHeight + 2}),
               LinearGradient({0, 0}, {bounds.right, 0}, rule));
  }
  // Drawn after the header, so that the rim runs unbroken over the ends of the band and its rule.
  panel.Fill(Body(panel, 1).Outline(2), LinearGradient({0, 0}, {0, bounds.bottom}, {kMoss, kMoss * 0.6f}));
  AddCorners(panel);
  return panel;
}

Canvas Well(int width, int height) {
  Canvas well(width, height);
  const Point bottom{0, well.Bounds().bottom};
  // Darker at the top than at the bottom, the reverse of a raised plate under light from above,
  // which makes it look sunk.
  well.Fill(Body(well), LinearGradient({0, 0}, bottom, {kForest * 0.45f, kForest * 0.85f}));
  well.Fill(Body(well, 0.5f).Outline(1), LinearGradient({0, 0}, bottom, {kBlack, kMoss * 0.8f}));
  return well;
}

Canvas Framed(const Canvas& picture) {
  Canvas framed(picture.Width(), picture.Height());
  const Area bounds = framed.Bounds();
  framed.Fill(Body(framed), [&](Point at) { return picture.Sample({at.x / bounds.right, at.y / bounds.bottom}); });
  // Blend::kAtop colours only what the picture already covers, so the rounded corners and the
  // outer pixel stay clear. The amber rim comes later and is not darkened by this shade.
  framed.Fill(Body(framed).Outline(12), kBlack.WithAlpha(0.5f), Blend::kAtop, 12);
  framed.Fill(Body(framed, 1.5f).Outline(3), LinearGradient({0, 0}, {0, bounds.bottom}, {kAmber, kAmber * 0.55f}));
  return framed;
}

Canvas ButtonPlate(int width, int height, State state, Emphasis emphasis) {
  Canvas plate(width, height);
  const Color base = PlateColor(state, emphasis);
  const bool sunk = state == State::kPressed;
  const bool lit = sunk || state == State::kFocused;
  plate.Fill(Body(plate), kBlack.WithAlpha(0.7f));
  // The inset leaves a dark line of the layer below around the face. Pressing turns the shading
  // over, from 1.12 down to 0.7 into 0.75 up to 1.05, and takes away the gloss on the upper half.
  plate.Fill(Body(plate, 1),
             Lacquer(base * (sunk ? 0.75f : 1.12f), base * (sunk ? 1.05f : 0.7f), plate.Bounds().bottom));
  if (!sunk)
    plate.Fill(Body(plate, 3) & RoundedBox({0, 0, plate.Bounds().right, plate.Bounds().bottom / 2}),
               kWhite.WithAlpha(0.07f));
  // Amber trim would be lost against a primary button's amber face.
  const Color trim = emphasis == Emphasis::kPrimary ? kParchment : kAmber;
  plate.Fill(Body(plate, 1.5f).Outline(lit ? 2 : 1), lit ? trim : Mix(base, kParchment, 0.25f));
  return plate;
}

Color Ink(State state, Emphasis emphasis) {
  if (state == State::kDisabled) return Rgb(0x737A72);
  if (emphasis == Emphasis::kPrimary) return kForest;
  return state == State::kNormal ? kParchment : Mix(kAmber, kParchment, 0.3f);
}

Canvas Strip(const std::function<Canvas(State)>& picture) {
  // The normal picture sets the size of the strip, so the painter must return the same size for
  // every state. A button of 192 by 48 gives a strip of 192 by 192, with the pressed state at y
  // 96.
  const Canvas normal = picture(State::kNormal);
  Canvas strip(normal.Width(), kStates * normal.Height());
  strip.Draw(normal);
  for (int row = 1; row < kStates; ++row) strip.Draw(picture(static_cast<State>(row)), 0, row * normal.Height());
  return strip;
}

Canvas LabelledButton(Output& out, std::string_view label, int width, int height, Emphasis emphasis) {
  const Typeface face(out, kNarrowBoldFace, height * 0.5f);
  // Capturing by reference is fine here, because Strip has finished with the painter before it
  // returns.
  return Strip([&](State state) {
    Canvas plate = ButtonPlate(width, height, state, emphasis);
    DrawText(plate, face, label, FaceCentre(plate, state), {.paint = Ink(state, emphasis), .tracking = 0.8f});
    return plate;
  });
}

Canvas ArrowButton(int width, int height, float angle) {
  return Strip([=](State state) {
    Canvas plate = ButtonPlate(width, height, state);
    const Point centre = FaceCentre(plate, state);
    const float arm = std::min(width, height) * 0.2f;
    // With an angle of 0 the tip is on the right. Turning about the face's centre keeps the arrow
    // in the middle at any angle.
    const Points chevron = {centre + Point{-arm / 2, -arm}, centre + Point{arm / 2, 0}, centre + Point{-arm / 2, arm}};
    plate.Fill(Stroke(chevron, 4).Turned(angle, centre), Ink(state));
    return plate;
  });
}

}  // namespace bake::menu
