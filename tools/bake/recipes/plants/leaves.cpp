/*
 * Paints the pictures for foliage, grass and bark. Plants are built from strokes and small
 * polygons that PaintLeaf, PaintNeedles and PaintBlade add to a canvas, while the two barks are
 * computed point by point as tiling pictures. Each plant draws its variation from one Dice with a
 * given seed, so a bake can be repeated, but adding, dropping or moving a draw changes everything
 * painted after it. Shapes painted later cover earlier ones, and the loops rely on that for depth.
 */
#include "tools/bake/recipes/plants/leaves.h"

#include "tools/bake/kit/paint.h"

namespace bake::plants {
namespace {

constexpr float kSide = kCardPixels;
// Angles run clockwise because y points down, so a quarter turn back from the right is up.
constexpr float kUpwards = -kTurn / 4;
constexpr Point kFoot = {kSide / 2, kSide - 4};
constexpr Color kTwig = Rgb(0x3B2F22);
constexpr Color kSnow = Rgb(0xEDF2F8);

// A pointed leaf from its stalk on, with one half in shade.
void PaintLeaf(Canvas& card, Point stalk, float angle, float length, float width, Color color) {
  const Point along = Polar(angle, length);
  for (const float side : {-1.0f, 1.0f}) {
    // At right angles to the leaf, to one side of its midrib on each pass.
    const Point across = Polar(angle + kTurn / 4, side * width / 2);
    const Points half = {stalk, stalk + along * 0.25f + across, stalk + along * 0.6f + across * 0.9f, stalk + along};
    // Each half is grown by half a pixel so that the two overlap along the midrib and leave no
    // seam. One is 7% darker and the other 7% lighter.
    card.Fill(Polygon(half).Grown(0.5f), color * (1 + 0.07f * side));
  }
}

// A twig with needles on both sides. Young growth, at its end, is lighter.
void PaintNeedles(Canvas& card, Point from, float angle, float length, float light, const Season& season, Dice& dice) {
  card.Fill(Stroke({from, from + Polar(angle, length)}, 4, 2), season.needles(light * 0.5f));
  // Drawn once for the whole twig, so it is either snowed over or green, with no mix of needles.
  const bool snowy = dice.Chance(season.snow);
  for (float along = 0; along < length; along += 2.5f) {
    for (const float side : {-1.0f, 1.0f}) {
      const Point root = from + Polar(angle, along);
      const Point tip = root + Polar(angle + side * dice.Between(0.5f, 0.9f), 8.5f);
      const float tone = light + 0.3f * along / length + dice.Between(-0.15f, 0.15f);
      card.Fill(Stroke({root, tip}, 2.2f, 1.2f), snowy ? kSnow * Mix(0.8f, 1.0f, tone) : season.needles(tone));
    }
  }
}

// A blade that leans by so many pixels, and is dark at its root.
Point PaintBlade(Canvas& card, Point root, float height, float lean, float width, float tipWidth, Color color) {
  const Point tip = root + Point{lean, -height};
  // At 65% of the height the bend has taken up only 15% of the lean, so a blade rises nearly
  // straight and curves towards its tip.
  const Points path = BezierPath({root, root + Point{lean * 0.15f, -height * 0.65f}, tip});
  card.Fill(Stroke(path, width, tipWidth), LinearGradient(root, tip, Ramp(color * 0.72f, color * 1.1f)));
  return tip;
}

}  // namespace

Canvas SpruceBough(const Season& season) {
  Canvas card(kCardPixels, kCardPixels);
  Dice dice(1);
  constexpr int kPairs = 10;
  for (int pair = 0; pair < kPairs; ++pair) {
    const float out = static_cast<float>(pair) / kPairs;
    const Point root = kFoot + Point{0, -10 - 215 * out};
    for (const float side : {-1.0f, 1.0f}) {
      // The first term grows and the second shrinks with height, and the smaller one counts.
      // Before the dice, the lowest branches are 61 long, those at 0.3 are 132 and the topmost 26,
      // which gives the bough its outline.
      const float length = 135 * std::min(0.45f + 2 * out, 1.3f * (1.05f - out)) * dice.Between(0.7f, 1);
      const float angle = kUpwards + side * dice.Between(0.75f, 1);
      const float light = 0.1f + 0.55f * out;
      // Side twigs keep 22 from the root and 14 from the end, so the short branches near the top
      // get none.
      for (float along = 22; along < length - 14; along += 30)
        for (const float fork : {-0.65f, 0.65f})
          PaintNeedles(card, root + Polar(angle, along), angle + fork, 20, light + along / 500, season, dice);
      PaintNeedles(card, root, angle, length, light, season, dice);
    }
  }
  // The stem comes last, to hide where the branches join it.
  PaintNeedles(card, kFoot, kUpwards, 236, 0.3f, season, dice);
  return card;
}

Canvas LeafCluster(const Ramp& colors, float leafLength, float leafiness, uint32_t seed) {
  Canvas card(kCardPixels, kCardPixels);
  Dice dice(seed);
  constexpr Point kMiddle = {kSide / 2, kSide / 2};
  constexpr int kSprigs = 46;
  constexpr float kSprigRadius = 19;
  // Longer leaves mean fewer of them, so the cover stays about equal: a leafiness of 1 gives 16
  // leaves of length 20 to a sprig. The fraction is dropped, and the length must be above zero.
  const int leavesToSprig = static_cast<int>(leafiness * 330 / leafLength);
  // From the rim inwards, so that the sprigs in front are the lightest.
  for (int sprig = 0; sprig < kSprigs; ++sprig) {
    const float front = static_cast<float>(sprig) / kSprigs;
    // The root spreads the sprigs evenly over the disc instead of crowding the middle. The sprig's
    // radius and the leaf's length are taken off to keep the leaves on the card.
    const float reach = (kSide / 2 - kSprigRadius - leafLength) * std::sqrt(1 - front) * dice.Between(0.8f, 1.05f);
    // Steps of 2.4 are close to the golden angle, so successive sprigs do not line up in spokes.
    const Point centre = kMiddle + Polar(sprig * 2.4f, reach);
    const Point bend = Mix(kMiddle, centre, 0.5f) + Point{0, 18};
    // Goes beneath what is already painted, so a twig does not cross the leaves of earlier sprigs.
    card.Fill(Stroke(BezierPath({kMiddle + Point{0, 40}, bend, centre}), 3, 1.5f), kTwig, Blend::kUnder);
    const float light = 0.2f + 0.25f * front + 0.35f * (1 - centre.y / kSide) + dice.Between(-0.12f, 0.12f);
    for (int leaf = 0; leaf < leavesToSprig; ++leaf) {
      const float angle = dice.Between(0, kTurn);
      const Point offset = Polar(angle, kSprigRadius * std::sqrt(dice.Unit()));
      // A leaf above the sprig's centre has a negative y and so gets lighter, by up to 0.2, as if
      // lit from above.
      const Color color = colors(light - 0.2f * offset.y / kSprigRadius + dice.Between(-0.12f, 0.12f));
      PaintLeaf(card, centre + offset, angle + dice.Between(-1, 1), leafLength, leafLength * 0.55f, color);
    }
  }
  return card;
}

Canvas FernFrond(const Ramp& colors) {
  Canvas card(kCardPixels, kCardPixels);
  Dice dice(2);
  for (float out = 0.1f; out < 0.97f; out += 0.045f) {
    // Shaped as the spruce is: 83 at the lowest pair, about 124 a little above a quarter of the
    // way, and 12 at the top.
    const float length = 118 * std::min(0.5f + 2 * out, 1.4f * (1.03f - out));
    for (const float side : {-1.0f, 1.0f})
      PaintLeaf(card, kFoot + Point{0, -244 * out}, kUpwards + side * 1.25f, length, 9,
                colors(0.3f + 0.55f * out + dice.Between(-0.1f, 0.1f)));
  }
  // Painted over the leaves' stalks to cover where they meet.
  return card.Fill(Stroke({kFoot, kFoot + Point{0, -244}}, 6, 2), colors(0.35f));
}

Canvas Reeds(const Ramp& colors) {
  Canvas card(kCardPixels, kCardPixels);
  Dice dice(3);
  // Few heads, at uneven heights and leaning a little: a bed of them should not read as a row of dark dashes.
  constexpr int kBlades = 44, kEveryCattail = 14;
  for (int blade = 0; blade < kBlades; ++blade) {
    const Point root = kFoot + Point{dice.Between(-65, 65), 0};
    // True for blades 0, 14, 28 and 42, so there are four heads, and later blades can pass in
    // front of them.
    const bool cattail = blade % kEveryCattail == 0;
    const float height = cattail ? dice.Between(150, 225) : dice.Between(110, 240);
    // Plain blades lean outwards the further they stand from the middle, so the clump fans out,
    // while cattails stay nearly upright.
    const float lean = cattail ? dice.Between(-10, 10) : (root.x - kFoot.x) * 0.4f + dice.Between(-28, 28);
    const Point tip = PaintBlade(card, root, height, lean, 5, cattail ? 3 : 1, colors(dice.Between(0.25f, 1)));
    if (cattail) {
      // The spike starts 16 above the tip and the head ends at 17, so they overlap by a pixel.
      card.Fill(Stroke({tip + Point{0, -16}, tip + Point{0, -30}}, 1.5f), colors(0.4f));
      card.Fill(Stroke({tip, tip + Point{0, -17}}, 6), Mix(Rgb(0x4E3520), Rgb(0x7A5634), dice.Unit()));
    }
  }
  return card;
}

Canvas FurrowedBark() {
  const Ramp colors({{0, Rgb(0x2A2119)}, {0.55f, Rgb(0x584838)}, {1, Rgb(0x877762)}});
  return TilingPicture(kCardPixels, kCardPixels, [&](Point uv) {
    // The value is near zero at a cell's border and rises inwards, which leaves dark furrows
    // between the plates. With 18 cells across and 7 down the plates are tall, and the warp keeps
    // their edges from running straight.
    const float plates = SmoothStep(0, 0.45f, CellNoise(Warped(uv, 8, 0.02f), {18, 7}).edge);
    // The weights add up to 1, so the sum stays within the ramp if both parts do.
    return colors(0.45f * plates + 0.55f * FractalNoise(uv, {32, 12}, 3));
  });
}

Canvas BirchBark() {
  const Ramp colors(Rgb(0xA9A594), Rgb(0xE6E2D4));
  return TilingPicture(kCardPixels, kCardPixels, [&](Point uv) {
    // Few cells across and many down stretch the noise sideways into scars. Below 0.58 there is
    // none, so most of the pale bark can stay clear.
    const float scars = SmoothStep(0.58f, 0.66f, FractalNoise(uv, {3, 22}, 3, 5));
    return Mix(colors(FractalNoise(uv, {4, 40}, 3)), Rgb(0x2F2B27), scars);
  });
}

Canvas GrassTuft(const Ramp& colors, Color flowers, uint32_t seed) {
  constexpr float kHeight = kSide / 2;
  constexpr int kBlades = 85, kFlowers = 9, kPetals = 6;
  Canvas card(kCardPixels, kCardPixels / 2);
  Dice dice(seed);
  // A flower colour with no alpha means plain grass. With flowers the blades are at most 75 high,
  // so that heads from 62 to 112 mostly rise above them.
  const float tallest = flowers.a > 0 ? 75 : 120;
  for (int blade = 0; blade < kBlades; ++blade) {
    const float offset = dice.Between(-1, 1);
    // Lower towards the sides: a blade at either edge keeps 55% of its height, which rounds the
    // tuft.
    const float height = tallest * dice.Between(0.35f, 1) * (1 - 0.45f * offset * offset);
    const float lean = 14 * offset + dice.Between(-20, 20);
    const Color color = colors(0.45f * blade / kBlades + dice.Between(0.1f, 0.55f));
    PaintBlade(card, {kSide / 2 + 88 * offset, kHeight}, height, lean, 4.2f, 1.2f, color);
  }
  for (int flower = 0; flowers.a > 0 && flower < kFlowers; ++flower) {
    // Each flower gets its own ninth of the span from 45 to 215, about 19 pixels, and a random
    // place within it, so they neither bunch nor stand in a regular row.
    const Point root = {Mix(45, 215, (flower + dice.Unit()) / kFlowers), kHeight};
    const float height = dice.Between(62, 112);
    const Point head = PaintBlade(card, root, height, dice.Between(-14, 14), 3.5f, 3, colors(0.5f));
    for (int petal = 0; petal < kPetals; ++petal)
      card.Fill(Circle(head + Polar(petal * kTurn / kPetals, 3.6f), 2.4f), flowers * dice.Between(0.85f, 1));
    card.Fill(Circle(head, 2), Rgb(0xD9A520));
  }
  // Hardens the edges: an alpha of 0.2 or more becomes full and fainter ones are multiplied by
  // five, so thin tips do not fade away.
  return card.Shade([](Point, Color color) { return color.WithAlpha(Saturate(5 * color.a)); });
}

}  // namespace bake::plants
