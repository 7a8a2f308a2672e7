// The textures of water planes, and the light that plays on what lies under them.

#include "engine/host/text.h"
#include "tools/bake/kit/paint.h"

using namespace bake;

namespace {

constexpr DdsOptions kData = {.bleed = false};

// Waves that tile, and come back to where they were when `phase` has run from 0 to 1.
class Waves {
 public:
  // Each wave fits into the texture between `fewest` and `most` times.
  Waves(int count, float fewest, float most, uint32_t seed) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
      const float crests = dice.Between(fewest, most);
      const Point across = Polar(kTurn * (i + dice.Unit()) / count, crests);
      waves.push_back({{std::round(across.x), std::round(across.y)}, dice.Unit()});
    }
  }

  // Each part mostly within -1 to 1.
  Point Slope(Point uv, float phase = 0) const {
    Point slope;
    for (const Wave& wave : waves)
      slope =
          slope + wave.crests * (std::cos(kTurn * (Dot(uv, wave.crests) + wave.start + phase)) / Length(wave.crests));
    return slope / std::sqrt(static_cast<float>(waves.size()));
  }

 private:
  struct Wave {
    Point crests;
    float start = 0;
  };
  std::vector<Wave> waves;
};

// Bends an even fall of light through the waves, and gives how much lands on each pixel: 1 on average.
Canvas GatheredLight(const Waves& waves, float phase, int size) {
  constexpr int kRaysAcrossPixel = 3;
  constexpr float kBend = 0.07f;
  const int rays = size * kRaysAcrossPixel;
  Canvas light(size, size, kBlack, Edges::kTile);
  for (int y = 0; y < rays; ++y) {
    for (int x = 0; x < rays; ++x) {
      const Point uv = Point{x + 0.5f, y + 0.5f} / rays;
      const Point lands = (uv + waves.Slope(uv, phase) * kBend) * size;
      light.At(std::floor(lands.x), std::floor(lands.y)).r += 1.0f / (kRaysAcrossPixel * kRaysAcrossPixel);
    }
  }
  return Blurred(light, 0.8f);
}

}  // namespace

// A step of red or green moves the reflection by 1/127 of the screen, so only a few are used.
BAKE_RECIPE(WaterBump) {
  const Waves waves(40, 4, 24, 5);
  const Canvas bumps = TilingPicture(256, 256, [&](Point uv) {
    const Point slope = waves.Slope(uv);
    return Color{(128 + slope.x) / 255, (128 + slope.y * 2.6f) / 255, 1};
  });
  out.Write("waterbump.dds", Dds(bumps));
}

BAKE_RECIPE(WaterAlpha) {
  const auto veil = [](float least, float most) {
    return TilingPicture(64, 64, [=](Point uv) { return Grey(1, Mix(least, most, FractalNoise(uv, 4, 3, 9))); });
  };
  out.Write("WaterAlpha.dds", Dds(veil(0.76f, 0.92f), kData));
  out.Write("Pld1WaterFader.dds", Dds(veil(0, 0.3f), kData));  // added to the alpha of the water's colour
}

// A fair sky over a wooded shore, for worlds whose environment brings no cube of its own.
BAKE_RECIPE(WaterCube) {
  const Ramp sky({{0, Rgb(0xC9D8DE)}, {0.25f, Rgb(0x8FB4D6)}, {1, Rgb(0x4A7CBA)}});
  const auto view = [&](float x, float y, float z) {
    const float clouds = SmoothStep(0.52f, 0.72f, SolidNoise(2 * x, 6 * y, 2 * z, 4, 3));
    const float treetops = 0.16f * SolidNoise(5 * x, 0, 5 * z, 4, 8);
    const Color above = Mix(sky(Saturate(y)), Rgb(0xF4F2EA), 0.8f * clouds);
    return Mix(Rgb(0x2C4430), above, SmoothStep(-0.02f, 0.02f, y - treetops));
  };
  out.Write("watercube.dds", CubeDds(64, view));
}

// Laid over the ground by their alpha.
BAKE_RECIPE(Caustics) {
  constexpr int kFrames = 32;
  const Waves waves(12, 2, 5.5f, 11);
  for (int frame = 0; frame < kFrames; ++frame) {
    Canvas light = GatheredLight(waves, static_cast<float>(frame) / kFrames, 128);
    light.Shade([](Point, Color gathered) { return Rgb(0xDDF5DC, 0.55f * LinearStep(0.8f, 3.2f, gathered.r)); });
    out.Write(Format("Textures/Water/Caustics%03i.dds", frame), Dds(light, kData));
  }
}

// Light, as two layers of it are multiplied together.
BAKE_RECIPE(WaterFrames) {
  constexpr int kFrames = 16;
  const Waves waves(20, 2, 9, 23);
  const Ramp shades({{0, Rgb(0x6E9CA8)}, {0.55f, Rgb(0x9CC4CE)}, {0.85f, Rgb(0xC8E2E8)}, {1, kWhite}});
  for (int frame = 0; frame < kFrames; ++frame) {
    const Canvas water = TilingPicture(128, 128, [&](Point uv) {
      return shades(LinearStep(-1.3f, 1.3f, Dot(waves.Slope(uv, static_cast<float>(frame) / kFrames), {0.6f, 0.8f})));
    });
    out.Write(Format("Textures/Water/Wavelets%03i.dds", frame), Dds(water));
  }
}

// A still pond for the plainer water plane, in as many frames as a sequence holds, so that none is looked for past the
// last.
BAKE_RECIPE(PondFrames) {
  constexpr int kFrames = 32;
  const Waves waves(16, 2, 7, 29);
  const Ramp shades({{0, Rgb(0x2E5560)}, {0.5f, Rgb(0x4F7E88)}, {0.85f, Rgb(0x86B1B8)}, {1, Rgb(0xD6ECEE)}});
  for (int frame = 0; frame < kFrames; ++frame) {
    const Canvas water = TilingPicture(128, 128, [&](Point uv) {
      return shades(LinearStep(-1.4f, 1.4f, Dot(waves.Slope(uv, static_cast<float>(frame) / kFrames), {0.8f, 0.6f})));
    });
    out.Write(Format("Textures/Water/Pond%03i.dds", frame), Dds(water));
  }
}
