// The small pictures of the sky: the sun, what it does to the lens, stars and rain.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// The shader gets the distance from the middle, which is 1 at the edges, and the angle. The rim is always clear.
Bytes RoundSprite(int size, const std::function<Color(float radius, float angle)>& shader) {
  return Dds(Picture(size, size, [&](Point uv) {
    const Point at = uv * 2 - Point{1, 1};
    const Color color = shader(Length(at), AngleOf(at));
    return color.WithAlpha(Saturate(color.a) * SmoothStep(0.98f, 0.85f, Length(at)));
  }));
}

float Falloff(float radius, float power) { return std::pow(Saturate(1 - radius), power); }

// Uneven rays, from 0 to 1.
float Rays(float angle, int count, uint32_t seed) {
  return SmoothStep(0.35f, 0.8f, FractalNoise({Fraction(angle / kTurn), 0.3f}, count, 3, seed));
}

}  // namespace

BAKE_RECIPE(SunSprites) {
  const Ramp heat({{0.2f, Rgb(0xFFFFFA)}, {0.34f, Rgb(0xFFF6D8)}, {1, Rgb(0xFFE2A8)}});
  out.Write("SunDisc.dds", RoundSprite(256, [&](float radius, float angle) {
              const float corona = Falloff(radius, 2.2f) * (1.15f + 0.12f * Rays(angle, 14, 1));
              return heat(radius).WithAlpha(SmoothStep(0.24f, 0.19f, radius) + corona);
            }));
  out.Write("Glare.dds", RoundSprite(128, [&](float radius, float angle) {
              return heat(radius).WithAlpha(Falloff(radius, 2) * (1 + 0.8f * Rays(angle, 12, 2)));
            }));
  out.Write("SunGlare.dds", RoundSprite(256, [&](float radius, float angle) {
              return heat(radius * 0.7f).WithAlpha(Falloff(radius, 3) * (0.85f + 0.2f * Rays(angle, 18, 3)));
            }));
}

BAKE_RECIPE(LensFlares) {
  // The image of a six-bladed aperture, and a soft ring.
  out.Write("Lens Flare 1.dds", RoundSprite(128, [](float radius, float angle) {
              constexpr float kBlade = kTurn / 6;
              const float reach = radius * std::cos((Fraction(angle / kBlade + 0.2f) - 0.5f) * kBlade) / 0.76f;
              return Grey(1, SmoothStep(1, 0.88f, reach) * Mix(0.45f, 0.8f, reach * reach));
            }));
  out.Write("Lens Flare 2.dds", RoundSprite(128, [](float radius, float) {
              return Grey(1, 0.25f + 0.6f * SmoothStep(0.22f, 0, std::abs(radius - 0.74f)));
            }));
}

BAKE_RECIPE(Star) {
  out.Write("Wnr1SkyStar.dds", RoundSprite(32, [](float radius, float angle) {
              const float spikes = std::pow(std::abs(std::cos(2 * angle)), 8.0f);
              return Grey(1, Falloff(radius, 3) * 2.2f + Falloff(radius, 1.5f) * spikes * 0.4f);
            }));
}

BAKE_RECIPE(RainStreak) {
  out.Write("Sky/RainStreak.dds", Dds(Picture(16, 64, [](Point uv) {
              const float across = SmoothStep(0.5f, 0.1f, std::abs(uv.x - 0.5f));
              return Rgb(0xE4EEF8, across * SmoothStep(0, 0.8f, uv.y) * SmoothStep(1, 0.88f, uv.y));
            })));
}
