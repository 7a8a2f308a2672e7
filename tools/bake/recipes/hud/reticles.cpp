// The marks over the aim point of a gun that is not zoomed.

#include "tools/bake/kit/paint.h"
#include "tools/bake/recipes/menu/look.h"

using namespace bake;

namespace {

constexpr int kRingSize = 128;
constexpr float kRingRadius = 40;

// A dark rim shows it against the sky.
void WriteReticle(Output& out, std::string_view name, int size, const Shape& aroundOrigin, Color color) {
  const Shape figure = aroundOrigin.Moved({size / 2.0f, size / 2.0f});
  Canvas picture(size, size);
  picture.Fill(figure.Grown(1.2f), menu::kForest.WithAlpha(0.6f * color.a), Blend::kOver, 1.6f).Fill(figure, color);
  out.Write("Menu/" + std::string(name) + ".dds", Dds(picture, kScreenArt));
}

// Four arcs, with gaps of that angle above, below and to the sides.
Shape BrokenRing(float gap) {
  const auto arc = [&](int i) {
    return Stroke(ArcPath({}, kRingRadius, i * kTurn / 4 + gap / 2, (i + 1) * kTurn / 4 - gap / 2), 2.2f);
  };
  return arc(0) | arc(1) | arc(2) | arc(3);
}

}  // namespace

BAKE_RECIPE(Reticles) {
  Shape loaded = BrokenRing(0.4f) | Circle({}, 2);
  for (int i = 0; i < 4; ++i)
    loaded = loaded | Stroke({Polar(i * kTurn / 4, kRingRadius - 7), Polar(i * kTurn / 4, kRingRadius + 7)}, 2);

  WriteReticle(out, "Kvt1ShotgunReticle", kRingSize, loaded, menu::kParchment);
  WriteReticle(out, "Kvt1ShotgunReticleEmpty", kRingSize, BrokenRing(0.9f), Rgb(0xD8604A, 0.8f));
  WriteReticle(out, "Kvt1ShotgunReticleDot", 32, Circle({}, 2.2f) | Circle({}, 9).Outline(1.2f), menu::kAmber);
}
