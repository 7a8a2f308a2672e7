// Rocks and dead wood.

#include "tools/bake/kit/paint/noise.h"
#include "tools/bake/recipes/props/carpentry.h"

using namespace bake;
using namespace bake::props;

namespace {

// A ball with flats knocked off it.
Mesh Boulder(VECTOR3 radii, uint32_t seed) {
  Dice dice(seed);
  Mesh rock = Sphere(1, 18);
  for (int cut = 0; cut < 16; ++cut) {
    const VECTOR3 normal = Vec3Normalize({dice.Between(-1, 1), dice.Between(-0.3f, 1), dice.Between(-1, 1)});
    const float depth = dice.Between(0.62f, 0.85f);
    rock = rock.Warped([&](VECTOR3 p) { return p - normal * std::max(Vec3Dot(p, normal) - depth, 0.0f); });
  }
  const auto roughened = [&](VECTOR3 p) {
    return p * Mix(0.88f, 1.12f, SolidNoise(2 * p.x, 2 * p.y, 2 * p.z, 2, seed));
  };
  return rock.Warped(roughened).Stretched(radii).Smoothed(0.5f).UvTiled(2, 1).Moved({0, 0.3f * radii.y, 0});
}

}  // namespace

// About 2.5 m across, with two smaller ones at its foot.
BAKE_RECIPE(Rock) {
  StaticModel rock;
  rock.Add(Boulder({1.5f, 1.2f, 1.2f}, 1) + Boulder({0.6f, 0.45f, 0.7f}, 2).Moved({1.3f, 0, -0.6f}) +
               Boulder({0.35f, 0.25f, 0.3f}, 3).Moved({-0.7f, 0, -1.2f}),
           {"PropGranite"});
  rock.Write(out, "Models/Props/Rock");
}

BAKE_RECIPE(Stump) {
  constexpr float kHeight = 0.6f, kRadius = 0.34f;
  // Five roots swell out of the foot, and the cut is not quite level.
  const auto grown = [](VECTOR3 p) {
    const float root = 0.5f + 0.5f * std::sin(5 * std::atan2(p.x, p.z));
    const float swell = 1 + 0.7f * root * FltSquare(LinearStep(0.45f, -0.1f, p.y));
    return VECTOR3{p.x * swell, p.y * (1 + 0.2f * p.x), p.z * swell};
  };
  const Mesh trunk = Lathe({{0.52f, -0.25f}, {0.45f, 0}, {0.38f, 0.15f}, {0.35f, 0.35f}, {kRadius, kHeight}}, 20);
  const Mesh cut = Lathe({{kRadius, kHeight}, {0, kHeight + 0.01f}}, 20).UvProjected(kAxisX, kAxisZ);

  StaticModel stump;
  stump.Add(trunk.UvTiled(2, 0.8f).Warped(grown), {"PropBark"});
  stump.Add(cut.Warped(grown), kEndGrain);
  stump.Write(out, "Models/Props/Stump");
}
