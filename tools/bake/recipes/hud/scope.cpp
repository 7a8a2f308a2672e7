#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/menu/look.h"

using namespace bake;

namespace {

constexpr Point kCentre = {340.5f, 342.5f};  // the middle of the texel that lies on the aim point
constexpr float kLensRadius = 318;
constexpr Color kSurround = Rgb(0x050806);
constexpr Color kInk = Rgb(0x0A0D0B);

// Clear glass that darkens towards the tube, the tube's lit inner edge, and the dark around it.
Color Lens(float radius) {
  const float r = kLensRadius;
  static const Ramp kOutwards = {{r * 0.55f, menu::kForest.WithAlpha(0)},
                                 {r * 0.8f, menu::kForest.WithAlpha(0.12f)},
                                 {r * 0.92f, menu::kForest.WithAlpha(0.36f)},
                                 {r - 8, kSurround.WithAlpha(0.72f)},
                                 {r, kSurround},
                                 {r + 3, kSurround},
                                 {r + 5, menu::kPanelGreen * 1.3f},
                                 {r + 9, menu::kForest * 0.8f},
                                 {r + 20, kSurround}};
  return kOutwards(radius);
}

// One arm of a duplex crosshair: a heavy post, a fine hair and its range dots.
Shape Arm(Point outwards) {
  constexpr float kPostFrom = 150;
  constexpr int kDots = 4;
  const auto along = [&](float distance) { return kCentre + outwards * distance; };
  Shape arm = Stroke({along(6), along(kPostFrom)}, 1.2f) | Stroke({along(kPostFrom - 10), along(kPostFrom)}, 1, 7) |
              Stroke({along(kPostFrom), along(kLensRadius - 2)}, 7);
  for (int dot = 1; dot <= kDots; ++dot) arm = arm | Circle(along(dot * 28.0f), 2.4f);
  return arm;
}

// The top left quarter; the game mirrors it. Texels past the centre are never seen, but wrap round to the outer edge.
Canvas ReticleQuarter() {
  constexpr int kSize = 512;
  Canvas quarter = Picture(kSize, kSize, [](Point uv) {
    const Point fromCentre = uv * kSize - kCentre;
    return fromCentre.x > 8 || fromCentre.y > 8 ? kSurround : Lens(Length(fromCentre));
  });
  const Shape crosshair = Arm({-1, 0}) | Arm({0, -1});
  quarter.Fill(crosshair.Grown(1), menu::kParchment.WithAlpha(0.14f), Blend::kUnder).Fill(crosshair, kInk);
  return quarter.Fill(Circle(kCentre, 2.6f), kInk.WithAlpha(0.7f)).Fill(Circle(kCentre, 1.6f), menu::kAmber);
}

}  // namespace

BAKE_RECIPE(ScopeReticle) { out.Write("Hud/Kvt1ScopeReticle1.dds", Dds(ReticleQuarter(), kScreenArt)); }

BAKE_RECIPE(ScopeView) {
  const Canvas view = Picture(256, 256, [](Point uv) { return Lens(Length(uv - Point{0.5f, 0.5f}) * 2 * kCentre.x); });
  out.Write("Hud/GxoHudScopeView.dds", Dds(view, {.texels = Texels::kDxt5, .mips = false}));
}
