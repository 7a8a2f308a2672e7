// The garden of data/Maps/Showcase/TileGarden.ini: 256 m square around a low mound, for the terrain that is textured in
// tiles. Three of its four tiles of 128 m have pictures of their own; the fourth is left to the base texture.

#include <cmath>

#include "engine/host/text.h"
#include "tools/bake/kit/paint.h"
#include "tools/bake/kit/terrain.h"

using namespace bake;

namespace {

constexpr int kCells = 256;
constexpr char kMap[] = "Maps/Showcase/TileGarden";
constexpr int kTileTexels = 256;

HeightField Ground() {
  return HeightField(kCells, [](Point place) {
    const float mound = 14 * SmoothStep(100, 15, Length(place - Point{128, 128}));
    return mound + 2 * LandNoise(place, 60, 3, 71);
  });
}

void WriteTile(Output& out, int col, int row, const std::function<Color(Point uv)>& shader) {
  out.Write(Format("%sTex%02ix%02i.dds", kMap, col, row), Dds(Picture(kTileTexels, kTileTexels, shader)));
}

}  // namespace

BAKE_RECIPE(TileGardenTerrain) {
  out.Write(Format("%s Elevation.elv", kMap), ElevationFile(Ground()));

  // A lawn mown in stripes.
  WriteTile(out, 0, 0, [](Point uv) {
    const float stripe = std::sin(uv.x * 12 * kTurn) > 0 ? 1.0f : 0.82f;
    return Mix(Rgb(0x456F2C), Rgb(0x6C9A44), FractalNoise(uv, 16, 4, 72)) * stripe;
  });
  // Beds of flowers between strips of soil.
  WriteTile(out, 1, 0, [](Point uv) {
    const int bed = static_cast<int>(uv.y * 8);
    const float between = SmoothStep(0.6f, 0.75f, std::abs(std::fmod(uv.y * 8, 1.0f) - 0.5f) * 2);
    const Color soil = Mix(Rgb(0x4E3A26), Rgb(0x6B5236), FractalNoise(uv, 24, 3, 73));
    const Color blooms[] = {Rgb(0xC8344A), Rgb(0xE8C23A), Rgb(0x8A5CC8), Rgb(0xF0F0E8)};
    const float dots = SmoothStep(0.4f, 0.55f, FractalNoise(uv, 48, 2, 74 + bed));
    return Mix(Mix(soil, blooms[bed % 4], dots), soil, between);
  });
  // Gravel.
  WriteTile(out, 0, 1, [](Point uv) {
    return Mix(Rgb(0x8C867A), Rgb(0xC4BDAE), SmoothStep(0.35f, 0.65f, FractalNoise(uv, 40, 3, 75)));
  });
}
