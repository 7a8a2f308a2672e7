#include "tools/bake/recipes/birds/plumage.h"

#include <array>

namespace bake {
namespace {

// In eighths of the texture, in the order of Patch.
constexpr std::array<UvRect, 10> kPatches = {{{0, 0, 4, 4},
                                              {4, 0, 6, 2},
                                              {6, 0, 8, 2},
                                              {4, 2, 8, 4},
                                              {0, 4, 5, 6},
                                              {0, 6, 5, 8},
                                              {5, 4, 7, 8},
                                              {7, 4, 8, 6},
                                              {7, 6, 8, 7},
                                              {7, 7, 8, 8}}};
constexpr float kMargin = 0.06f;

// Of a lofted part: 0 underneath, 1 on top.
float Height(Point uv) { return 1 - std::abs(2 * uv.x - 1); }
float Within(float x, float centre, float reach) { return SmoothStep(reach, reach * 0.75f, std::abs(x - centre)); }

// Rows of overlapping feathers: 0 at the root of each, 1 at its tip.
float Scales(Point uv, int across, int down) {
  const float row = std::floor(uv.y * down), side = 2 * Fraction(uv.x * across + row / 2) - 1;
  return Saturate(Fraction(uv.y * down) * 0.8f + side * side * 0.45f);
}

// Long feathers side by side, each with a shaded edge.
float Quills(float across, int count) { return 0.72f + 0.38f * SmoothStep(0, 0.6f, Fraction(across * count)); }

Color Feathered(Color color, Point uv, int across, int down, float spots) {
  const float tip = Scales(Warped(uv, 8, 0.012f), across, down);
  return color * ((0.92f + 0.18f * tip) * (1 - spots * SmoothStep(0.68f, 0.9f, tip)));
}

Color Body(const Plumage& bird, Point uv) {
  const float height = 1 - Height(uv);  // lofted backwards, it is upside down
  const float along = uv.y + 0.06f * (FractalNoise(uv, {16, 4}, 2) - 0.5f);
  const Color side = Mix(bird.belly(along), bird.flank(along), SmoothStep(0.15f, 0.38f, height));
  return Feathered(Mix(side, bird.back(along), SmoothStep(0.6f, 0.75f, height)), uv, 22, 16, bird.spots);
}

Color Head(const Plumage& bird, Point uv) {
  const float sheen = 0.85f + 0.4f * Within(Height(uv), 0.6f, 0.3f) * SmoothStep(1, 0.2f, uv.y);
  const float cheek =
      SmoothStep(bird.cheekReach, bird.cheekReach - 0.06f, Height(uv)) * Within(uv.y, bird.cheekAt, 0.17f);
  return Mix(bird.head * sheen, bird.cheek, cheek);
}

Color FoldedWing(const Plumage& bird, Point uv) {
  const Color quills = bird.flightFeathers * Quills(uv.x, 14);
  const Color color = Mix(Feathered(bird.coverts, uv, 14, 9, bird.spots), quills, SmoothStep(0.55f, 0.7f, uv.y));
  return Mix(color, bird.speculum.WithAlpha(1),
             bird.speculum.a * Within(uv.y, 0.62f, 0.08f) * Within(Height(uv), 0.45f, 0.2f));
}

// u runs from the shoulder to the tip, and v from the leading edge back.
Color Wing(const Plumage& bird, Point uv, Color coverts, Color quills) {
  const float quillsFrom = Mix(0.52f, 0.05f, SmoothStep(0.45f, 0.85f, uv.x));
  return Mix(Feathered(coverts, uv, 20, 7, bird.spots / 2), quills * Quills(uv.x - 0.25f * uv.x * uv.y, 18),
             SmoothStep(quillsFrom, quillsFrom + 0.06f, uv.y));
}

Color WingTop(const Plumage& bird, Point uv) {
  const Color bar = Mix(kWhite, bird.speculum, Within(uv.y, 0.74f, 0.17f)).WithAlpha(1);
  return Mix(Wing(bird, uv, bird.coverts, bird.flightFeathers), bar,
             bird.speculum.a * Within(uv.x, 0.27f, 0.2f) * SmoothStep(0.48f, 0.52f, uv.y));
}

Color Tail(const Plumage& bird, Point uv) {
  const float bar = SmoothStep(0.55f, 0.75f, Fraction(uv.y * 14 + Height(uv)));
  return bird.tail(uv.y) * (Quills(uv.x, 12) * (1 - bird.tailBars * bar));
}

Color PatchColor(const Plumage& bird, Patch patch, Point uv) {
  switch (patch) {
    case Patch::kBody:
      return Body(bird, uv);
    case Patch::kNeck:
      return bird.neck(uv.y);
    case Patch::kHead:
      return Head(bird, uv);
    case Patch::kFoldedWing:
      return FoldedWing(bird, uv);
    case Patch::kWingTop:
      return WingTop(bird, uv);
    case Patch::kWingUnderside:
      return Wing(bird, uv, bird.wingLining, Mix(bird.wingLining, bird.flightFeathers, 0.55f));
    case Patch::kTail:
      return Tail(bird, uv);
    case Patch::kBill:
      return bird.bill * (1 - 0.5f * SmoothStep(0.85f, 0.95f, uv.y));
    case Patch::kLeg:
      return bird.legs;
    case Patch::kEye:
      break;
  }
  return Rgb(0x0C0A08);
}

}  // namespace

UvRect UvOf(Patch patch) {
  const UvRect cell = kPatches[static_cast<size_t>(patch)];
  return {(cell.left + kMargin) / 8, (cell.top + kMargin) / 8, (cell.right - kMargin) / 8, (cell.bottom - kMargin) / 8};
}

Canvas PaintPlumage(const Plumage& plumage, int size) {
  return Picture(size, size, [&](Point uv) {
    const Point at = uv * 8;
    const auto cell = std::find_if(kPatches.begin(), kPatches.end(), [&](UvRect r) {
      return at.x >= r.left && at.x < r.right && at.y >= r.top && at.y < r.bottom;
    });
    const Point local = {LinearStep(cell->left + kMargin, cell->right - kMargin, at.x),
                         LinearStep(cell->top + kMargin, cell->bottom - kMargin, at.y)};
    const float grain = 0.85f + 0.3f * FractalNoise(uv, {64, 24}, 2);
    return PatchColor(plumage, static_cast<Patch>(cell - kPatches.begin()), local) * grain;
  });
}

}  // namespace bake
