// The sprites of particle sprays. Most are pale, as the spray tints them.

#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

// 0 in the middle of the picture and 1 at the middle of its sides.
float FromCentre(Point uv) { return 2 * Length(uv - Point{0.5f, 0.5f}); }

// A bead of liquid, lit from the top left.
Canvas Drop(Color body, Color rim) {
  Canvas drop(32, 32);
  drop.Fill(Oval({16, 16}, {11, 13}), RadialGradient({14, 13}, 15, Ramp(body, rim)), Blend::kOver, 2);
  drop.Fill(Circle({12.5f, 11}, 2.5f), kWhite.WithAlpha(0.7f), Blend::kAtop, 2);
  return drop;
}

}  // namespace

BAKE_RECIPE(SmokePuff) {
  const Canvas puff = Picture(64, 64, [](Point uv) {
    const float billow = FractalNoise(uv, 4, 4, 11);
    const float body = SmoothStep(1, 0.1f, FromCentre(Warped(uv, 4, 0.06f, 5))) * SmoothStep(1, 0.8f, FromCentre(uv));
    return Grey(Mix(0.72f, 1, SmoothStep(0.3f, 0.7f, billow)),
                body * Mix(0.25f, 0.9f, SmoothStep(0.25f, 0.7f, billow)));
  });
  out.Write("Models/Effects/SmokeTrail2.dds", Dds(puff));
}

BAKE_RECIPE(Spark) {
  const Ramp heat{{0, kWhite}, {0.25f, Rgb(0xFFE9A0)}, {0.55f, Rgb(0xFF9A30, 0.55f)}, {1, Rgb(0xFF6A10, 0)}};
  Canvas spark = Picture(32, 32, [&](Point uv) { return heat(1.4f * FromCentre(uv)); });
  spark.Fill(Star({16, 16}, 4, 15, 2), RadialGradient({16, 16}, 22, heat));
  out.Write("Models/Effects/Spark1.dds", Dds(spark));
}

BAKE_RECIPE(StarSprite) {
  Canvas star(64, 64);
  star.Fill(Star({32, 33}, 5, 24, 10).Grown(1), RadialGradient({32, 33}, 26, Ramp(kWhite, Grey(0.85f))));
  out.Write("ParticleStar.dds", Dds(Shadowed(star, {}, 2.5f, kWhite.WithAlpha(0.8f))));
}

BAKE_RECIPE(GrassClipping) {
  Canvas blade(32, 32);
  blade.Fill(Stroke(BezierPath({{12, 29}, {11, 12}, {23, 3}}), 4.5f, 1),
             LinearGradient({12, 29}, {23, 3}, Ramp(Rgb(0x4A6228), Rgb(0x9AA850))));
  out.Write("Models/Effects/GrassBlade1.dds", Dds(blade));
}

BAKE_RECIPE(Droplets) {
  out.Write("Models/Effects/ParticleBloodDrop1.dds", Dds(Drop(Rgb(0xA81C18), Rgb(0x580A0A))));
  out.Write("Models/Effects/WaterDroplet.dds", Dds(Drop(Rgb(0xD8ECF4, 0.55f), Rgb(0xF0F8FF, 0.95f))));
}
