#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr Point kMiddle = {0.5f, 0.5f};

// Each gives a sprite's opacity around the origin, and is clear from a distance of 1.

float Glow(Point p) { return std::exp(-4 * Dot(p, p)) * SmoothStep(1, 0.5f, Length(p)); }

float Sparkle(Point p) {
  const float rays = std::exp(-60 * std::abs(p.x * p.y)) * LinearStep(1, 0, Length(p));
  return Saturate(rays + Glow(p * 1.8f));
}

float Puff(Point p) {
  const float billows = FractalNoise(p / 2, 4, 4, 7);
  return SmoothStep(0.95f, 0.1f, Length(p) + 0.5f * billows * Length(p)) * Mix(0.5f, 1, billows);
}

float Halo(Point p) { return SmoothStep(0.3f, 0, std::abs(Length(p) - 0.62f)); }

float Speck(Point p) { return SmoothStep(0.9f, 0.4f, Length(p)); }

Canvas Sprite(int size, float (*opacity)(Point)) {
  return Picture(size, size, [&](Point uv) { return Grey(1, opacity((uv - kMiddle) * 2)); });
}

}  // namespace

// Stands in for any missing texture, masks included, so it is opaque.
BAKE_RECIPE(DefaultTexture) {
  const Canvas checks = TilingPicture(64, 64, [](Point uv) {
    const bool light = (Fraction(uv.x * 2) < 0.5f) == (Fraction(uv.y * 2) < 0.5f);
    return Grey(light ? 0.72f : 0.56f);
  });
  out.Write("DefaultTexture.dds", Dds(checks));
}

// The five frames of a particle group. Models' glows use the first.
BAKE_RECIPE(Particles) {
  constexpr int kCell = 64;
  Canvas sheet(4 * kCell, 4 * kCell);
  int column = 0;
  for (const auto opacity : {Glow, Sparkle, Puff, Halo}) sheet.Draw(Sprite(kCell, opacity), kCell * column++, 0);
  sheet.Draw(Sprite(kCell / 2, Speck), 0, kCell);
  out.Write("Particles.dds", Dds(sheet));
}
