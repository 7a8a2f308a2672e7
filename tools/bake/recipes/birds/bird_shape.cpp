/*
 * Turns the measures of a bird into the meshes of its parts. Most are lofted through a few
 * cross-sections, while the wing is a curved sheet cut at the wrist into two panels that share one
 * profile. Parts are mapped to their own patches of the plumage texture and, apart from body and
 * folded wing, built around their joint, so callers turn them first and then move them into place.
 * The number of sides sets how fine they are.
 */
#include "tools/bake/recipes/birds/bird_shape.h"

#include "tools/bake/recipes/birds/plumage.h"

namespace bake {
namespace {

Mesh Part(const BirdShape& bird, Patch patch, const std::vector<LoftSection>& sections) {
  const LoftStyle style = {.steps = bird.sides > 6 ? 2 : 1, .outline = RoundOutline(bird.sides)};
  return Loft(sections, style).Smoothed().UvIn(UvOf(patch));
}

// The part of the wing between two distances from the shoulder, cambered, with both its sides.
Mesh WingPanel(const BirdShape& bird, float from, float to, int columns) {
  // Texture coordinates run over the whole wing, so that feathers continue across the wrist. With
  // an arm of 1 and a hand of 1.3, the arm takes 0 to 0.43.
  const float span = bird.armLength + bird.handLength;
  const Mesh top = Sheet(columns, 2, [&](float u, float v) {
                     const float x = Mix(from, to, u), outer = Saturate((x - bird.armLength) / bird.handLength);
                     // `outer` is 0 along the arm and rises to 1 at the tip. The leading edge
                     // moves forward from 0.33 to 0.37 at the wrist, then curves back to -0.13.
                     // Both panels get the same values at the wrist and so meet there.
                     const float leading = 0.33f + 0.04f * Saturate(x / bird.armLength) - 0.5f * outer * outer;
                     // Odd columns of the hand are shortened, which makes a ragged trailing edge.
                     // The arm has `outer` 0 and stays whole.
                     const float notch =
                         outer > 0 && std::lround(u * columns) % 2 ? 0.86f : 1;  // between the primaries
                     // The power keeps the wing broad until near its end: halfway along the hand,
                     // a tip share of 0.12 still leaves 0.81 of the chord.
                     const float chord = bird.chord * Mix(1, bird.wingTip, std::pow(outer, 2.2f)) * notch;
                     // Subtracting `from` puts the panel's own joint at x = 0. The camber is
                     // highest, 0.06 of the chord, in the middle.
                     return VECTOR3{x - from, 0.24f * chord * v * (1 - v), leading * bird.chord - v * chord};
                   }).UvIn({from / span, 0, to / span, 1});
  // Lit partly from the side, the underside stays readable against the sky.
  const Mesh underside = top.InsideOut().WithNormals([](VECTOR3) { return Vec3Normalize({0.6f, -0.2f, 0.6f}); });
  return top.UvIn(UvOf(Patch::kWingTop)) + underside.UvIn(UvOf(Patch::kWingUnderside));
}

}  // namespace

Mesh BirdShape::Body() const {
  const auto cut = [&](float z, float y, float share) {
    return LoftSection{{0, y, z}, girth * share, girth * share * 0.92f};
  };
  return Part(*this, Patch::kBody,
              {cut(1, 0.02f, 0.15f), cut(0.86f, 0, 0.6f), cut(0.45f, -0.01f, 0.94f), cut(-0.05f, 0, 1),
               cut(-0.55f, 0.04f, 0.76f), cut(-1.05f, 0.15f, 0.26f)});
}

Mesh BirdShape::Neck() const {
  const VECTOR3 top = HeadOnNeck();
  // The first section lies below and behind the joint, within the body, and is sized by the body's
  // girth, so no seam shows when the neck turns.
  return Part(*this, Patch::kNeck,
              {{{0, -0.1f, 0}, girth * 0.62f},
               {{0, 0.16f + top.y * 0.12f, 0.1f}, neckRadius * 1.35f},
               {{0, top.y * 0.68f, 0.13f}, neckRadius},
               {top, neckRadius * 0.95f}});
}

Mesh BirdShape::Head() const {
  const float r = headRadius;
  const Mesh skull = Part(*this, Patch::kHead,
                          {{{0, 0.2f * r, -1.05f * r}, 0.25f * r},
                           {{0, 0.25f * r, -0.7f * r}, 0.72f * r, 0.8f * r},
                           {{0, 0.3f * r, 0.1f * r}, 0.88f * r, r},
                           {{0, 0.2f * r, 0.85f * r}, 0.66f * r, 0.74f * r},
                           {{0, 0.02f * r, 1.4f * r}, 0.36f * r, 0.4f * r}});
  // The bill starts at 1.2 r, inside the skull, which ends at 1.4 r. Its width and length are in
  // body units and do not grow with the head.
  const Mesh bill = Part(*this, Patch::kBill,
                         {{{0, 0.05f * r, 1.2f * r}, billWidth, 0.44f * r},
                          {{0, -0.16f * r, 1.3f * r + billLength / 2}, billWidth * Mix(1, billTaper, 0.4f), 0.22f * r},
                          {{0, -0.32f * r, 1.3f * r + billLength}, billWidth * billTaper, 0.06f * r}});
  const Mesh eye = Sphere(0.14f * r, 5).Moved({0.7f * r, 0.55f * r, 0.45f * r}).UvIn(UvOf(Patch::kEye));
  return sides > 6 ? skull + bill + eye.Symmetric() : skull + bill;
}

Mesh BirdShape::Tail() const {
  return Part(*this, Patch::kTail,
              {{{0, 0, 0.05f}, girth * 0.45f, girth * 0.3f},
               {{0, 0, -0.2f - tailLength * 0.25f}, tailWidth, 0.07f},
               {{0, 0, -0.2f - tailLength}, tailWidth * tailTaper, 0.012f}})
      .TurnedX(tailLift);
}

Mesh BirdShape::Leg() const {
  // Measured from the hip so that the foot ends 0.02 above the ground once the body is raised by
  // its stature. With the default measures this is 0.02 - 0.782 + 0.288 = -0.474.
  const VECTOR3 ankle = {0, 0.02f - Stature() - Hip().y, 0};
  const float heel = webbed ? 0.26f : 0.1f;  // how far the web reaches between the toes
  const Outline toes = {{0, -0.04f}, {0.15f, 0.26f}, {0.04f, heel}, {0, 0.32f}, {-0.04f, heel}, {-0.15f, 0.26f}};
  const Mesh foot = Plate(toes).TurnedX(kHalfPi).WithBack().Moved(ankle);
  // The leg has half the sides of the round parts, so the sides must stay at six or more to give a
  // tube of at least three.
  return (Tube({{}, {0, ankle.y / 2, -0.06f}, ankle}, 0.06f, 0.028f, sides / 2) + foot).UvIn(UvOf(Patch::kLeg));
}

Mesh BirdShape::Arm() const { return WingPanel(*this, 0, armLength, 2); }

Mesh BirdShape::Hand() const { return WingPanel(*this, armLength, armLength + handLength, sides); }

Mesh BirdShape::FoldedWing() const {
  const Mesh wing = Part(*this, Patch::kFoldedWing,
                         {{{girth * 0.62f, 0, 0.62f}, 0.02f, 0.05f},
                          {{girth * 0.82f, 0, 0.25f}, 0.12f, girth * 0.52f},
                          {{girth * 0.74f, 0, -0.35f}, 0.12f, girth * 0.52f},
                          {{girth * 0.5f, 0.1f, -1.15f}, 0.015f, 0.03f}});
  return wing.TurnedZ(0.6f).Moved({0, 0.02f, 0});
}

WingPose WingBeat(float phase, float reach) {
  // The lift swings by `reach` either side of 0.12, and the bend follows later at 0.6 of that.
  // Cutting the sweep off at 0 means that the hand folds back for part of the beat and is never
  // pushed forward.
  return {0.12f + reach * Swing(phase), reach * 0.6f * Swing(phase, 0.22f) - 0.1f,
          0.3f * std::max(Swing(phase, -0.25f), 0.0f)};
}

}  // namespace bake
