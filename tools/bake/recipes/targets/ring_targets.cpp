// Targets with rings. The origin of each is the centre of its face.

#include "tools/bake/recipes/targets/target_kit.h"

using namespace bake;
using namespace bake::targets;

namespace {

constexpr Color kPaper = Rgb(0xF1EDE0);
constexpr Color kInk = Rgb(0x1E1E20);
constexpr float kPopUpHeight = 1;  // from the hinge on the ground to the centre

Canvas Pine() {
  const Ramp tints(Rgb(0x5E4226), Rgb(0xC49E68));
  return Picture(128, 256, [&](Point uv) { return tints(FractalNoise(Warped(uv, 3, 0.01f), {24, 2}, 3, 4, 0.65f)); });
}

Canvas BareSteel() {
  return Picture(128, 256, [](Point uv) {
    const Color steel = Mix(Rgb(0x34383C), Rgb(0x62686C), FractalNoise(uv, {6, 12}, 4));
    return Mix(steel, Rgb(0x74442A), SmoothStep(0.52f, 0.7f, FractalNoise(uv, {4, 8}, 4, 3)));
  });
}

// Stalks that run the way that `heading` gives for each place.
Canvas Straw(int width, int stalks, const std::function<float(Point)>& heading) {
  const Ramp tints(Rgb(0x9A7A36), Rgb(0xEED890));
  Canvas straw(width, kFaceSize, Rgb(0x84682C));
  Dice dice(7);
  for (int stalk = 0; stalk < stalks; ++stalk) {
    const Point middle{dice.Between(0, width), dice.Between(0, kFaceSize)};
    // A stalk reaches 11 pixels to either side of its middle and strays up to 0.25 radians from
    // the heading.
    const Point half = Polar(heading(middle) + dice.Between(-0.25f, 0.25f), 11);
    straw.Fill(Stroke({middle - half, middle + half}, 1.4f), tints(dice.Unit()));
  }
  return straw;
}

// Stains and creases.
void Weather(Canvas& face) {
  // This multiplies what is already painted, so it belongs after the rings, digits and hits if
  // they are to age with the face.
  face.Shade([](Point uv, Color color) {
    return color * Mix(0.86f, 1.08f, FractalNoise(uv, 4, 5, 2, 0.6f)) * Mix(1, 0.95f, RidgedNoise(uv, 3, 2, 5));
  });
}

// `lineOf` gives the colour of the line around the ring of so many points.
void RuleRings(Canvas& face, float radius, const std::function<Color(int points)>& lineOf) {
  // The line of a ring is its outer edge: 1 point lies at the full radius, 4 at 0.7 and 10 at 0.1
  // of it.
  for (int points = 1; points <= 10; ++points)
    face.Fill(Circle(kFaceCentre, radius * (11 - points) / 10).Outline(1.5f), lineOf(points));
  // Half the radius of the ten, which is the limit of 0.05 where RingScore starts to give 11.
  face.Fill(Circle(kFaceCentre, radius / 20).Outline(1.2f), lineOf(10));
}

// Old hits, thickest about the centre.
void Pepper(Canvas& face, int count, float spread, float size, Color color) {
  Dice dice(11);
  for (int hit = 0; hit < count; ++hit) {
    const float angle = dice.Between(0, kTurn);
    // The distance is drawn evenly, not by area, and this crowds the hits towards the centre.
    const Point place = kFaceCentre + Polar(angle, dice.Between(0.1f, 1) * spread);
    face.Fill(Circle(place, size * dice.Between(0.6f, 1)), color, Blend::kOver, size);
  }
}

// A board with the face on its front, which lies at z = 0. It must be as wide as it is high.
Mesh FacedBoard(const Outline& outline, float thickness) {
  // The front is a plate of its own, so that it can take the face region while the rest takes the
  // strip for the sides.
  const Mesh front = Plate(outline).UvProjected(kAxisX, kAxisY).UvIn(kFaceRegion);
  const Mesh body = Extrude(outline, thickness).UvIn(kSideRegion).Moved({0, 0, thickness / 2});
  Mesh rest = body;
  // The extruded body has a front too, in the same plane as the plate, and the two would flicker.
  // Its triangles face -Z and go; the rim, near 0, and the back, at 1, stay. Normals are read from
  // the untouched body while the other list is being shuffled.
  std::erase_if(rest.triangles,
                [&](const Triangle& triangle) { return Vec3Normalize(body.AreaNormal(triangle)).z < -0.9f; });
  return front + rest;
}

Outline ScaledOutline(Outline outline, float scale) {
  for (Point& point : outline) point = point * scale;
  return outline;
}

// The axle that a pop-up target turns on.
Mesh Hinge(float halfWidth) {
  return Rod({-halfWidth, -kPopUpHeight, 0.04f}, {halfWidth, -kPopUpHeight, 0.04f}, 0.04f);
}

}  // namespace

// A boss of coiled straw with a face of 122 cm, on an easel. The centre stands 1.3 m above the ground.
BAKE_RECIPE(TargetButt) {
  // The ground is at -1.3, so the feet of the easel sink 0.2 m into it.
  constexpr float kBoss = 0.7f, kDepth = 0.28f, kFoot = -1.5f;
  // The face region spans the whole boss, so 0.61 of 0.7 m becomes 0.61 / 0.7 * 256, about 223
  // pixels. Painting and scoring must both use this radius.
  constexpr float kRings = 0.61f / kBoss * kFaceSize / 2;
  constexpr Color kZones[] = {kPaper, kInk, Rgb(0x2E9AD0), Rgb(0xDC3028), Rgb(0xFAD428)};

  // A quarter turn from the direction to the centre lays the stalks along circles, as coils.
  Canvas face = Straw(kFaceSize, 9000, [](Point place) { return AngleOf(place - kFaceCentre) + kTurn / 4; });
  face.Fill(Circle(kFaceCentre + Point{1, 3}, kRings + 5), kBlack.WithAlpha(0.45f), Blend::kOver, 6);
  face.Fill(Circle(kFaceCentre, kRings + 4), kPaper);
  // From the outside in, as each disc covers the middle of the one before. A colour is two rings
  // wide.
  for (int zone = 0; zone < 5; ++zone) face.Fill(Circle(kFaceCentre, kRings * (5 - zone) / 5), kZones[zone]);
  // The line of the 4 runs at 0.7 of the radius, in the middle of the black zone from 0.6 to 0.8,
  // where ink would not show.
  RuleRings(face, kRings, [](int points) { return points == 4 ? kPaper : kInk.WithAlpha(0.75f); });
  Pepper(face, 40, kRings * 0.7f, 1.3f, kInk.WithAlpha(0.6f));
  for (int pin = 0; pin < 4; ++pin)
    face.Fill(Circle(kFaceCentre + Polar((pin + 0.5f) * kTurn / 4, kRings - 8), 5), Rgb(0x2F5A3C));
  Weather(face);

  // Twine binds the coils across the rim.
  Canvas rim = Straw(kFaceSize / 2, 5000, [](Point) { return kTurn / 4; });
  for (float y = 32; y < kFaceSize; y += 64) rim.Fill(Stroke({{0, y}, {kFaceSize / 2.0f, y}}, 3), Rgb(0x54401E));

  // The profile ends at the point where that of the back begins, so the two halves meet without a
  // gap. They are separate because the front is projected flat onto the face.
  const Mesh front = Lathe({{0, 0}, {kBoss - 0.05f, 0}, {kBoss - 0.015f, 0.02f}, {kBoss, 0.06f}}, 32).TurnedX(kHalfPi);
  const Mesh back = Lathe({{kBoss, 0.06f}, {kBoss, kDepth - 0.05f}, {kBoss - 0.05f, kDepth}, {0, kDepth}}, 32)
                        .WithUvs([](const Vertex& vertex) {
                          // The way around is folded, so that it runs 1, 0, 1 and the straw meets
                          // itself at the seam: 0.25 and 0.75 both give 0.5. Swapping the axes
                          // lays the depth of the boss across the strip.
                          return Uv{vertex.uv.v, 2 * std::abs(vertex.uv.u - 0.5f)};
                        })
                        .TurnedX(kHalfPi);
  const VECTOR3 apex = {0, 0.8f, kDepth + 0.04f};
  const Mesh easel = Beam({0.72f, kFoot, apex.z}, apex + VECTOR3{0.06f, 0.12f, 0}, 0.09f, 0.06f).Symmetric() +
                     Beam({0, kFoot, 1.5f}, apex, 0.07f, 0.06f) +
                     Beam({-0.66f, -0.72f, apex.z - 0.06f}, {0.66f, -0.72f, apex.z - 0.06f}, 0.06f, 0.09f) +
                     Beam({0.36f, -0.63f, -0.07f}, {0.36f, -0.65f, apex.z}, 0.06f, 0.06f).Symmetric();

  const Mesh butt =
      front.UvProjected(kAxisX, kAxisY).UvIn(kFaceRegion) + back.UvIn(kSideRegion) + easel.UvIn(kStandRegion);
  WriteTarget(out, "TargetButt", butt, RingSheet(face, rim, Pine()), RingScores(kRings));
}

// A paper bull's-eye of 72 cm, stapled to cardboard between two laths.
BAKE_RECIPE(TargetPaper) {
  constexpr float kHalf = 0.42f;
  constexpr float kRings = 0.36f / kHalf * kFaceSize / 2;
  constexpr int kFirstBlackRing = 6;
  // The line of the 6 is the edge of the black disc, at half the radius, and stays ink. From the 7
  // on the lines lie on black and turn to paper.
  const auto contrast = [](int points) { return points > kFirstBlackRing ? kPaper : kInk; };

  const Canvas cardboard = Picture(kFaceSize, kFaceSize, [](Point uv) {
    return Mix(Rgb(0x96744A), Rgb(0xB8966A), Mix(GradientNoise(uv, {96, 2}), FractalNoise(uv, 4, 3), 0.6f));
  });
  Canvas face = cardboard;
  const Area sheet = face.Bounds().Grown(-18);
  face.Fill(RoundedBox(sheet).Moved({1, 3}), kBlack.WithAlpha(0.35f), Blend::kOver, 5).Fill(RoundedBox(sheet), kPaper);
  face.Fill(Circle(kFaceCentre, kRings / 2), kInk).Fill(Circle(kFaceCentre, kRings / 10), Rgb(0xE8542A));
  RuleRings(face, kRings, contrast);
  const Typeface digits(out, kSansBoldFace, 17);
  // A digit stands midway between its own line and the next, so it takes the contrast of the next
  // ring. The 6 is at 0.45 of the radius, on black, and contrast(7) gives paper. The ten gets no
  // digit.
  for (int points = 1; points <= 9; ++points)
    for (int side = 0; side < 4; ++side)
      DrawText(face, digits, std::to_string(points),
               kFaceCentre + Polar(side * kTurn / 4, kRings * (10.5f - points) / 10), {.paint = contrast(points + 1)});
  for (const float x : {sheet.left + 16, sheet.right - 16})
    for (const float y : {sheet.top + 14, sheet.bottom - 14})
      face.Fill(Stroke({{x - 7, y + 2}, {x + 7, y - 2}}, 2), Grey(0.4f));
  Weather(face);

  const Mesh frame = Beam({kHalf, -kPopUpHeight, 0.02f}, {kHalf, kHalf + 0.05f, 0.02f}, 0.05f, 0.05f).Symmetric();
  const Mesh target =
      FacedBoard(ScaledOutline(SquareOutline(), kHalf), 0.01f) + (frame + Hinge(kHalf + 0.1f)).UvIn(kStandRegion);
  WriteTarget(out, "TargetPaper", target, RingSheet(face, cardboard, Pine()), RingScores(kRings));
}

// A painted steel plate of 60 cm on a post.
BAKE_RECIPE(TargetSteel) {
  constexpr float kPlate = 0.3f;
  // The outermost ring is the edge of the plate itself, so no part of the face scores 0.
  constexpr float kRings = kFaceSize / 2.0f;
  constexpr Color kOrange = Rgb(0xF0601C);

  Canvas face(kFaceSize, kFaceSize, kOrange);
  // The bands end at 0.8, 0.5, 0.3 and 0.1 of the radius, where the score steps up to 3, 6, 8 and
  // 10. Changing them parts the paint from the score.
  face.Fill(Circle(kFaceCentre, kRings * 0.8f), kPaper).Fill(Circle(kFaceCentre, kRings * 0.5f), kOrange);
  face.Fill(Circle(kFaceCentre, kRings * 0.3f), kPaper).Fill(Circle(kFaceCentre, kRings * 0.1f), kInk);
  Pepper(face, 10, kRings * 0.85f, 9, Grey(0.45f, 0.25f));
  const Canvas steel = BareSteel();
  face.Shade([&](Point uv, Color paint) {  // chipped, most at the edge
    // Towards the rim up to 0.22 is added, so noise of 0.6 starts a chip there that takes 0.82 in
    // the middle.
    const float wear =
        FractalNoise(uv, 14, 4, 9, 0.65f) + 0.22f * SmoothStep(0.44f, 0.5f, Length(uv - Point{0.5f, 0.5f}));
    return Mix(paint, steel.Sample(uv), SmoothStep(0.82f, 0.85f, wear));
  });
  // Two bolt heads over the post, drawn after the chipping so that they stay whole. A star of
  // three points with equal radii is a hexagon.
  for (const float y : {kFaceSize - 76.0f, kFaceSize - 34.0f})
    face.Fill(Star({kFaceCentre.x, y}, 3, 12, 12),
              RadialGradient({kFaceCentre.x - 4, y - 4}, 16, Ramp(Grey(0.7f), kInk)));
  Weather(face);

  const Mesh post = Beam({0, -kPopUpHeight, 0.04f}, {0, -0.1f, 0.04f}, 0.08f, 0.04f);
  const Mesh target =
      FacedBoard(ScaledOutline(RoundOutline(32), kPlate), 0.02f) + (post + Hinge(0.22f)).UvIn(kStandRegion);
  WriteTarget(out, "TargetSteel", target, RingSheet(face, steel, steel), RingScores(kRings));
}
