/*
 * Computes noise patterns by hashing the corners of a grid of cells. Lattice finds the cell around
 * a point and hashes its corners with wrapped indices, which makes the patterns tile. ValueNoise,
 * GradientNoise and CellNoise each use one lattice; FractalNoise and RidgedNoise add up octaves of
 * GradientNoise, and Warped shifts points by FractalNoise. SolidNoise stands apart and uses stb's
 * Perlin noise in space.
 */
#include "tools/bake/kit/paint/noise.h"

#include <stb_perlin.h>

#include <array>

namespace bake {
namespace {

// A place among the cells, with a repeating hash for each corner around it.
class Lattice {
 public:
  Lattice(Point uv, Grain grain, uint32_t seed) : grain(grain), salt(Hash(seed + 1)) {
    const Point place = {uv.x * grain.across, uv.y * grain.down};
    // Floor rather than a plain cast, so that within stays from 0 to 1 for negative coordinates
    // too.
    column = static_cast<int>(std::floor(place.x));
    row = static_cast<int>(std::floor(place.y));
    within = {place.x - column, place.y - row};
  }

  uint32_t HashAt(int right, int down) const {
    // With 8 cells across, the corner to the right of column 7 is column 0 again, so the edges
    // meet. The factor keeps row and column from giving equal sums, such as (1, 2) and (2, 1).
    return Hash(salt + Wrap(column + right, grain.across) + Wrap(row + down, grain.down) * 0x10001u);
  }
  Point From(int right, int down) const { return {within.x - right, within.y - down}; }

  template <class Corner>
  float Interpolate(Corner corner) const {
    // Level at both ends in slope and curvature, so no creases show where cells meet.
    const auto ease = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float across = ease(within.x);
    return Mix(Mix(corner(0, 0), corner(1, 0), across), Mix(corner(0, 1), corner(1, 1), across), ease(within.y));
  }

 private:
  Grain grain;
  uint32_t salt = 0;
  int column = 0;
  int row = 0;
  Point within;
};

// None lies along an axis, which would show the grid.
constexpr std::array<Point, 8> kSlopes = {{{0.924f, 0.383f},
                                           {0.383f, 0.924f},
                                           {-0.383f, 0.924f},
                                           {-0.924f, 0.383f},
                                           {-0.924f, -0.383f},
                                           {-0.383f, -0.924f},
                                           {0.383f, -0.924f},
                                           {0.924f, -0.383f}}};

// Each octave is shifted, so that their cell corners, where the noise is always 0.5, do not line up.
float Octave(Point uv, Grain grain, int octave, uint32_t seed) {
  const Point shift = Point{0.137f, 0.291f} * static_cast<float>(octave);
  // Doubling keeps the number of cells whole, so every octave still tiles: 8 across becomes 64 at
  // octave 3.
  return GradientNoise(uv + shift, {grain.across << octave, grain.down << octave}, Hash(seed) + octave);
}

}  // namespace

float ValueNoise(Point uv, Grain grain, uint32_t seed) {
  const Lattice lattice(uv, grain, seed);
  return lattice.Interpolate([&](int x, int y) { return UnitOf(lattice.HashAt(x, y)); });
}

float GradientNoise(Point uv, Grain grain, uint32_t seed) {
  const Lattice lattice(uv, grain, seed);
  const auto corner = [&](int x, int y) { return Dot(kSlopes[lattice.HashAt(x, y) % 8], lattice.From(x, y)); };
  // At the middle of a cell a corner gives at most 0.5 * 0.924 + 0.5 * 0.383 = 0.65, so the factor
  // 0.75 takes the noise there from about 0.01 to 0.99.
  return 0.5f + 0.75f * lattice.Interpolate(corner);
}

float FractalNoise(Point uv, Grain grain, int octaves, uint32_t seed, float roughness) {
  float sum = 0, power = 0, weight = 1;
  for (int octave = 0; octave < octaves; ++octave, weight *= roughness) {
    sum += weight * (Octave(uv, grain, octave, seed) - 0.5f);
    // Unrelated octaves add up by their squares. Four at half strength each give a root of 1.15,
    // where the plain weights would sum to 1.88. At least one octave is needed, or this stays 0.
    power += weight * weight;
  }
  // Dividing by the sum of the weights instead would lose contrast with every octave.
  return Saturate(0.5f + sum / std::sqrt(power));
}

float RidgedNoise(Point uv, Grain grain, int octaves, uint32_t seed) {
  float sum = 0, total = 0, weight = 1;
  for (int octave = 0; octave < octaves; ++octave, weight /= 2) {
    // Folds the noise at its middle value: 0.5 becomes the crest at 1, while 0.25 and 0.75 both
    // become 0.5, then 0.25 once squared.
    const float crest = 1 - std::abs(2 * Octave(uv, grain, octave, seed) - 1);
    sum += weight * crest * crest;
    total += weight;
  }
  return sum / total;
}

Point Warped(Point uv, Grain grain, float reach, uint32_t seed) {
  // Different seeds keep the two directions independent. Each push is within 0.5 either way, hence
  // the doubled reach below.
  const Point push = {FractalNoise(uv, grain, 3, seed + 101) - 0.5f, FractalNoise(uv, grain, 3, seed + 202) - 0.5f};
  return uv + push * (2 * reach);
}

Cell CellNoise(Point uv, Grain grain, uint32_t seed) {
  const Lattice lattice(uv, grain, seed);
  float nearest = 9, second = 9, id = 0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      const uint32_t hash = lattice.HashAt(x, y);
      const Point spot = {Mix(0.1f, 0.9f, UnitOf(hash)), Mix(0.1f, 0.9f, UnitOf(Hash(hash)))};
      const float distance = Length(lattice.From(x, y) - spot);
      // Must come before nearest changes, so that a beaten nearest becomes the second. Distances
      // 0.6, 0.4, 0.5 end with 0.4 and 0.5, an edge of 0.1.
      second = std::min(second, std::max(nearest, distance));
      if (distance >= nearest) continue;
      nearest = distance;
      // Comes from the hash of the cell that owns the point, so all places nearest to it agree.
      id = UnitOf(Hash(hash + 1));
    }
  }
  return {nearest, second - nearest, id};
}

float SolidNoise(float x, float y, float z, int octaves, uint32_t seed) {
  // Each seed samples another region of the same noise.
  const float shift = 200 * UnitOf(Hash(seed));
  return Saturate(0.5f + 0.55f * stb_perlin_fbm_noise3(x + shift, y, z - shift, 2, 0.5f, octaves));
}

}  // namespace bake
