// A life-size buck of painted foam, broadside on. The origin lies in its chest, behind the middle of the scoring rings
// and 0.85 m above the ground.

#include "tools/bake/recipes/targets/target_kit.h"

using namespace bake;
using namespace bake::targets;

namespace {

// The texture is a view from the side, of a square of this size. The head is to the left.
constexpr float kSpan = 2.1f;
// The square reaches from -0.95 to 1.15 m along the animal and from 1.15 down to -0.95 m, which
// leaves 0.1 m below the ground line.
constexpr Point kTopLeft = {-0.95f, 1.15f};
constexpr int kPixels = 512;
constexpr float kPixelsPerMetre = kPixels / kSpan;
constexpr float kGround = -0.85f;
constexpr float kHoofTop = kGround + 0.07f;
constexpr Uv kAntlerSpot = {0.9f, 0.08f};  // in the empty corner above the rump

// From metres along and up the animal.
Point PixelAt(Point side) { return Point{side.x - kTopLeft.x, kTopLeft.y - side.y} * kPixelsPerMetre; }
// Takes texture coordinates from 0 to 1, not the pixels that PixelAt returns, so the two are not
// direct inverses. Both turn the vertical axis over, since pictures count downwards.
Point SideAt(Point uv) { return {kTopLeft.x + uv.x * kSpan, kTopLeft.y - uv.y * kSpan}; }

Shape Patch(Point centre, Point radii) { return Oval(PixelAt(centre), radii * kPixelsPerMetre); }
// In pixels the centre is at about (461, 41), so a radius of 40 just stays inside the picture.
Shape AntlerCorner() { return Circle(Point{kAntlerSpot.u, kAntlerSpot.v} * kPixels, 40); }

// The shape is in pixels of the texture, ready both for painting and for measuring distances.
struct Zone {
  Shape shape;
  int points = 0;
};

// From the smallest.
std::vector<Zone> Vitals() {
  // Scores takes the first zone that holds a pixel, so a smaller zone must stand before the larger
  // one around it. Coat outlines the same shapes, which keeps the painted lines and the scoring
  // together.
  return {{Patch({0, 0}, {0.025f, 0.025f}), 11},
          {Patch({0, 0}, {0.07f, 0.07f}), 10},
          {Patch({0.04f, 0.01f}, {0.19f, 0.135f}), 8}};
}

// The shapes are modelled facing +Z.
Mesh Body() {
  const LoftStyle trunkStyle{.outline = RoundOutline(14, 2.2f)};
  const Mesh trunk = Loft({{{0, 0.08f, -0.84f}, 0.03f, 0.05f},
                           {{0, 0.07f, -0.76f}, 0.14f, 0.17f},
                           {{0, 0.07f, -0.56f}, 0.18f, 0.21f},
                           {{0, 0.03f, -0.28f}, 0.19f, 0.22f},
                           {{0, 0.02f, 0.02f}, 0.19f, 0.26f},
                           {{0, 0.04f, 0.22f}, 0.15f, 0.23f},
                           {{0, 0.04f, 0.35f}, 0.04f, 0.08f}},
                          trunkStyle);
  const Mesh neck = Loft({{{0, 0.04f, 0.14f}, 0.12f, 0.18f},
                          {{0, 0.23f, 0.33f}, 0.1f, 0.13f},
                          {{0, 0.42f, 0.44f}, 0.075f, 0.09f},
                          {{0, 0.6f, 0.5f}, 0.065f, 0.075f}});
  const Mesh head = Loft({{{0, 0.6f, 0.42f}, 0.03f},
                          {{0, 0.6f, 0.5f}, 0.078f, 0.085f},
                          {{0, 0.58f, 0.6f}, 0.062f, 0.072f},
                          {{0, 0.545f, 0.7f}, 0.038f, 0.044f},
                          {{0, 0.53f, 0.77f}, 0.026f, 0.028f}});
  // Both legs are modelled on the +X side and start inside the trunk, which hides their open
  // joint. They end at kGround, so moving that constant moves the feet as well.
  const Mesh foreleg = Loft({{{0.11f, 0.12f, 0.15f}, 0.04f, 0.08f},
                             {{0.125f, -0.12f, 0.14f}, 0.058f, 0.095f},
                             {{0.11f, -0.34f, 0.15f}, 0.036f, 0.046f},
                             {{0.1f, -0.5f, 0.16f}, 0.03f, 0.034f},
                             {{0.1f, -0.72f, 0.15f}, 0.022f, 0.024f},
                             {{0.1f, kGround, 0.17f}, 0.032f, 0.042f}});
  const Mesh hindLeg = Loft({{{0.1f, 0.2f, -0.62f}, 0.05f, 0.1f},
                             {{0.125f, -0.04f, -0.62f}, 0.078f, 0.165f},
                             {{0.12f, -0.26f, -0.66f}, 0.048f, 0.08f},
                             {{0.11f, -0.43f, -0.77f}, 0.03f, 0.042f},
                             {{0.11f, -0.7f, -0.75f}, 0.022f, 0.026f},
                             {{0.11f, kGround, -0.72f}, 0.032f, 0.042f}});
  // The ear is lifted by 0.07 of its 0.085 half-height first, so that the point planted in the
  // head lies just inside its lower end.
  const Mesh ear =
      Ellipsoid({0.016f, 0.085f, 0.04f}, 8).Moved({0, 0.07f, 0}).Planted({0.05f, 0.64f, 0.46f}, {0.6f, 0.7f, -0.6f});
  const Mesh tail = Ellipsoid({0.04f, 0.11f, 0.03f}, 8).TurnedX(0.45f).Moved({0, 0.07f, -0.87f});
  // The far legs are half a step ahead.
  const Mesh legs = foreleg + hindLeg;
  // The shift grows from nothing at the height of the origin to 0.14 m at the ground, so the feet
  // move while the tops stay joined to the trunk. Halfway down, at -0.425, it is 0.07 m.
  const Mesh farLegs =
      legs.Mirrored().Warped([](VECTOR3 p) { return p + kAxisZ * 0.14f * LinearStep(0, kGround, p.y); });
  return trunk + neck + head + legs + farLegs + ear.Symmetric() + tail;
}

// Kept apart from Body because its vertices all take one texture coordinate, not the side view.
Mesh Antlers() {
  const std::vector<VECTOR3> beam = {
      {0.035f, 0.66f, 0.52f}, {0.11f, 0.79f, 0.46f}, {0.2f, 0.88f, 0.54f}, {0.13f, 0.92f, 0.74f}};
  const Mesh tines = Merged(4, [&](int i) {
    // The four tines root at 0.2, 0.41, 0.62 and 0.83 of the beam. The first rises 0.09 m, the
    // others 0.175, 0.14 and 0.105 m.
    const VECTOR3 root = SplineAt(beam, 0.2f + 0.21f * i);
    return Tube({root, root + VECTOR3{-0.02f, i == 0 ? 0.09f : 0.21f - 0.035f * i, 0.025f * i - 0.02f}}, 0.012f, 0.004f,
                5);
  });
  return (Tube(Spline(beam), 0.019f, 0.006f, 6) + tines).Symmetric();
}

Canvas Coat() {
  const Ramp downwards{{0, Rgb(0x6A4628)}, {0.45f, Rgb(0xA87848)}, {1, Rgb(0xBC9460)}};
  Canvas coat = Picture(kPixels, kPixels, [&](Point uv) {
    const Point side = SideAt(uv);
    // The height where the coat is darkest: 0.3 m along the trunk, climbing to 0.8 m between 0.2
    // and 0.5 m ahead of the origin, so that neck and head are shaded from their own top.
    const float back = 0.3f + 0.5f * LinearStep(-0.2f, -0.5f, side.x);
    const Color hair = downwards((back - side.y) / 0.55f) * Mix(0.78f, 1.2f, FractalNoise(uv, {40, 96}, 3, 1, 0.7f));
    return side.y < kHoofTop ? Grey(0.12f) : hair;
  });

  constexpr Color kCream = Rgb(0xE8DEC8);
  coat.Fill(Patch({0.26f, -0.23f}, {0.26f, 0.08f}), kCream, Blend::kOver, 14);   // belly
  coat.Fill(Patch({0.9f, 0.02f}, {0.07f, 0.13f}), kCream, Blend::kOver, 8);      // under the tail
  coat.Fill(Patch({-0.55f, 0.45f}, {0.06f, 0.06f}), kCream, Blend::kOver, 8);    // throat
  coat.Fill(Patch({-0.73f, 0.53f}, {0.025f, 0.06f}), kCream, Blend::kOver, 4);   // muzzle
  coat.Fill(Patch({-0.585f, 0.61f}, {0.028f, 0.02f}), kCream, Blend::kOver, 3);  // around the eye
  // The dark eye must come after the cream patch: at 0.017 against 0.028 m it leaves a pale rim.
  coat.Fill(Patch({-0.585f, 0.61f}, {0.017f, 0.012f}) | Patch({-0.775f, 0.54f}, {0.028f, 0.03f}), Grey(0.05f));
  for (const Zone& zone : Vitals()) {
    // A pale copy, 1.2 pixels lower, lies under the dark line and sets it off from the hair.
    coat.Fill(zone.shape.Outline(1.6f).Moved({0, 1.2f}), kCream.WithAlpha(0.5f));
    coat.Fill(zone.shape.Outline(1.6f), Rgb(0x38220F));
  }
  // The antlers sample the middle of this disc. Its width keeps the hair around it out of a
  // filtered sample.
  return coat.Fill(AntlerCorner(), Rgb(0xD8C8A2));
}

// Hoofs and antlers count nothing.
Canvas Scores() {
  constexpr int kBodyPoints = 5;
  const std::vector<Zone> vitals = Vitals();
  const Shape antlers = AntlerCorner();
  return Picture(kPixels, kPixels, [&](Point uv) {
    for (const Zone& zone : vitals)
      if (zone.shape.distance(uv * kPixels) <= 0) return ScoreGrey(zone.points);
    // Empty parts of the picture count as body too, which does no harm as long as the mesh stays
    // within its painted outline.
    return ScoreGrey(SideAt(uv).y < kHoofTop || antlers.distance(uv * kPixels) <= 0 ? 0 : kBodyPoints);
  });
}

}  // namespace

BAKE_RECIPE(TargetDeer) {
  // The coordinates are read after the turn, when x runs along the animal and the head, modelled
  // at +Z, lies at -X. Depth is ignored, so both flanks show the same picture and score alike. A
  // point at x = -0.5 gets u = 0.45 / 2.1 = 0.214.
  const Mesh body = Body().TurnedY(-kHalfPi).WithUvs([](const Vertex& vertex) {
    const Point uv = PixelAt({vertex.position.x, vertex.position.y}) / kPixels;
    return Uv{uv.x, uv.y};
  });
  WriteTarget(out, "TargetDeer", body + Antlers().TurnedY(-kHalfPi).UvAt(kAntlerSpot), Coat(), Scores());
}
