/*
 * Makes new pictures from old ones: resized, blurred, outlined, lit or prepared for alpha testing.
 * Resizing and blurring share FilterAndTranspose, which averages along rows and swaps the axes, so
 * it has to run twice to leave a picture upright. Embossed, Bevelled and SlopeMap all take their
 * slopes from SlopeAt. The filters read from the untouched source or a separate canvas while
 * writing to a copy, so no pixel depends on a neighbour that has already changed.
 */
#include "tools/bake/kit/paint/filters.h"

namespace bake {
namespace {

// An average in which each colour counts by its alpha. Where all are clear, their colour survives all the same.
class Average {
 public:
  void Add(Color color, float weight) {
    // The tiny floor lets clear pixels decide the colour only when nothing else does. Opaque red
    // and clear white in equal parts give practically pure red at alpha 0.5.
    const float share = weight * std::max(color.a, 1e-6f);
    sum = {sum.r + color.r * share, sum.g + color.g * share, sum.b + color.b * share, sum.a + color.a * weight};
    shares += share;
    weights += weight;
  }
  // Dividing by the totals means that callers need not make their weights add up to 1. At least
  // one weight must have been added.
  Color Result() const { return (sum * (1 / shares)).WithAlpha(sum.a / weights); }

 private:
  Color sum = kClear;
  float shares = 0;
  float weights = 0;
};

// The pixels of a row that go into one new pixel.
struct Taps {
  // May be negative or run past the far edge.
  int first = 0;
  std::vector<float> weights;
};

// Filters the rows and turns them into columns, so that two calls filter both ways.
Canvas FilterAndTranspose(const Canvas& picture, int length, const std::function<Taps(int)>& tapsAt) {
  // Width and height change places here, and the edge mode goes along so that the second pass
  // treats its borders as the first did.
  Canvas result(picture.Height(), length, kClear, picture.EdgeMode());
  for (int x = 0; x < length; ++x) {
    const Taps taps = tapsAt(x);
    for (int y = 0; y < picture.Height(); ++y) {
      Average average;
      int source = taps.first;
      for (const float weight : taps.weights) average.Add(picture.At(source++, y), weight);
      result.At(y, x) = average.Result();
    }
  }
  return result;
}

// Each new pixel is the mean of the stretch that it covers, or of one pixel's width when enlarging.
Canvas ResizeAndTranspose(const Canvas& picture, int length) {
  // Both are in old pixels. From 5 pixels to 2, step is 2.5, and the first new pixel covers 0 to
  // 2.5 with weights 1, 1 and 0.5. From 2 to 4, it covers -0.25 to 0.75, with 0.25 from the pixel
  // before the edge.
  const float step = 1.0f * picture.Width() / length, reach = std::max(step, 1.0f) / 2;
  return FilterAndTranspose(picture, length, [&](int x) {
    const float from = (x + 0.5f) * step - reach, to = from + 2 * reach;
    Taps taps = {static_cast<int>(std::floor(from))};
    for (int i = taps.first; i < to; ++i) taps.weights.push_back(std::min(to, i + 1.0f) - std::max(from, 1.0f * i));
    return taps;
  });
}

Canvas FromEachPixel(const Canvas& picture, const std::function<Color(int x, int y)>& make) {
  // The copy supplies the size and the edge mode; its pixels are all overwritten.
  Canvas result = picture;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) result.At(x, y) = make(x, y);
  return result;
}

Point SlopeAt(const Canvas& heights, int x, int y, float depth) {
  const auto at = [&](int right, int down) { return heights.At(x + right, y + down).Brightness(); };
  // The two samples lie two pixels apart, hence the half. A slope is positive where the ground
  // rises to the right or downwards, which is ground that faces the top left.
  return Point{at(1, 0) - at(-1, 0), at(0, 1) - at(0, -1)} * (depth / 2);
}

// The cosine between a surface's normal and a unit vector that leans to the top left by that sine.
float Facing(Point slope, float lean) {
  return (Dot(slope, {0.6f, 0.8f}) * lean + std::sqrt(1 - lean * lean)) / std::sqrt(1 + Dot(slope, slope));
}

Color Lit(Color color, Point slope, float gloss) {
  // The viewer is straight above. The sun leans by 49 degrees, whose sine is 0.75, and halfway
  // between the two is 24 degrees, with a sine of 0.41.
  constexpr float kAmbient = 0.25f, kSunLean = 0.75f, kHalfwayLean = 0.41f, kShininess = 40;
  // Divided by what level ground receives, so that level ground gets exactly 1. Ground turned away
  // from the sun gets 0 and keeps the ambient quarter.
  const float diffuse = std::max(Facing(slope, kSunLean), 0.0f) / Facing({}, kSunLean);
  const float shine = gloss * std::pow(std::max(Facing(slope, kHalfwayLean), 0.0f), kShininess);
  return Mix(color * Mix(kAmbient, 1, diffuse), Grey(1, color.a), shine);
}

}  // namespace

Canvas Resized(const Canvas& picture, int width, int height) {
  return ResizeAndTranspose(ResizeAndTranspose(picture, width), height);
}

Canvas Cropped(const Canvas& picture, int left, int top, int width, int height) {
  return FromEachPixel(Canvas(width, height), [&](int x, int y) { return picture.At(left + x, top + y); });
}

Canvas Blurred(const Canvas& picture, float radius) {
  if (radius <= 0) return picture;
  // At three deviations the bell has fallen to about 0.01, so cutting it there does not show. A
  // radius of 1.5 reaches 5 pixels each way, 11 taps in all.
  const int reach = static_cast<int>(std::ceil(3 * radius));
  std::vector<float> bell;
  for (int i = -reach; i <= reach; ++i) bell.push_back(std::exp(-0.5f * i * i / (radius * radius)));
  const auto tapsAt = [&](int x) { return Taps{x - reach, bell}; };
  return FilterAndTranspose(FilterAndTranspose(picture, picture.Width(), tapsAt), picture.Height(), tapsAt);
}

Canvas Outlined(const Canvas& picture, float width, Color color) {
  // Far enough: one pixel further out, the distance is at least width + 1 and the weight below is
  // 0.
  const int reach = static_cast<int>(std::ceil(width));
  return FromEachPixel(picture, [&](int x, int y) {
    float alpha = 0;
    for (int down = -reach; down <= reach; ++down)
      for (int right = -reach; right <= reach; ++right) {
        // Full up to the width, then fading over one more pixel for a smooth rim. At width 2, the
        // offset (2, 1) is 2.24 away and counts 0.76.
        const float within = Saturate(width + 1 - Length({1.0f * right, 1.0f * down}));
        alpha = std::max(alpha, picture.At(x + right, y + down).a * within);
      }
    return Blended(color.WithAlpha(color.a * alpha), picture.At(x, y), Blend::kOver);
  });
}

Canvas Shadowed(const Canvas& picture, Point offset, float blur, Color color) {
  const Canvas soft = Blurred(picture, blur);
  const Point shift = {offset.x / picture.Width(), offset.y / picture.Height()};
  return Canvas(picture).Shade([&](Point uv, Color paint) {
    // Subtracting the shift looks back to where the shadow came from, so a positive offset moves
    // it right and down.
    return Blended(color.WithAlpha(color.a * soft.Sample(uv - shift).a), paint, Blend::kOver);
  });
}

Canvas Embossed(const Canvas& picture, const Canvas& heights, Relief relief) {
  return FromEachPixel(
      picture, [&](int x, int y) { return Lit(picture.At(x, y), SlopeAt(heights, x, y, relief.depth), relief.gloss); });
}

Canvas Bevelled(const Canvas& picture, float width, float gloss) {
  Canvas heights = Blurred(picture, width / 2);
  // Opaque grey turns the blurred alpha into the brightness that SlopeAt reads.
  heights.Shade([](Point, Color color) { return Grey(color.a); });
  return Embossed(picture, heights, {.depth = width, .gloss = gloss});
}

Canvas SlopeMap(const Canvas& heights, float depth) {
  return FromEachPixel(heights, [&](int x, int y) {
    const Point slope = SlopeAt(heights, x, y, depth);
    // Slopes from -1 to 1 fill the range from 0 to 1; steeper ones fall outside it.
    return Color{0.5f + slope.x / 2, 0.5f + slope.y / 2, 1};
  });
}

Canvas Bled(const Canvas& picture) {
  // Such an alpha is stored as byte 0.
  const auto isClear = [](Color color) { return color.a < 0.5f / 255; };
  const int width = picture.Width(), height = picture.Height();
  if (width * height == 1 || std::ranges::none_of(picture.Pixels(), isClear)) return picture;
  // Each round halves the picture, rounding up, until no pixel is clear or one is left: 5 by 3, 3
  // by 2, 2 by 1, 1 by 1. Clear pixels close to paint are thus filled from a fine level, distant
  // ones from a coarse one.
  const Canvas coarse = Bled(Resized(picture, (width + 1) / 2, (height + 1) / 2));
  return Canvas(picture).Shade(
      [&](Point uv, Color color) { return isClear(color) ? coarse.Sample(uv).WithAlpha(color.a) : color; });
}

Canvas WithCoverage(const Canvas& picture, float cutoff, float coverage) {
  std::vector<float> alphas;
  for (const Color& color : picture.Pixels()) alphas.push_back(color.a);
  const auto passing = std::lround(coverage * alphas.size());
  if (passing == 0) return picture;
  // Puts the faintest alpha that has to pass at index passing - 1, without sorting the rest.
  std::ranges::nth_element(alphas, alphas.begin() + passing - 1, std::greater());
  // One step of a byte above the cutoff, so that the faintest still passes once it is stored.
  const float gain = (cutoff + 1.0f / 255) / std::max(alphas[passing - 1], 0.05f);
  if (gain <= 1) return picture;
  return Canvas(picture).Shade([&](Point, Color color) { return color.WithAlpha(Saturate(color.a * gain)); });
}

float CoverageOf(const Canvas& picture, float cutoff) {
  const auto passing = std::ranges::count_if(picture.Pixels(), [&](Color color) { return color.a > cutoff; });
  return 1.0f * passing / picture.Pixels().size();
}

}  // namespace bake
