#pragma once

#include "tools/bake/kit/paint/point.h"

// Noise over texture coordinates. All of it repeats from 0 to 1 in both directions, so textures made of it tile.

namespace bake {

// How many cells fit across and down: 8, or {32, 2} for upright streaks.
struct Grain {
  constexpr Grain(int both) : across(both), down(both) {}
  constexpr Grain(int across, int down) : across(across), down(down) {}

  int across = 1;
  int down = 1;
};

// From 0 to 1, around 0.5.
float ValueNoise(Point uv, Grain grain, uint32_t seed = 0);
float GradientNoise(Point uv, Grain grain, uint32_t seed = 0);
// Octaves of gradient noise, each twice as fine as the last and `roughness` times as strong.
float FractalNoise(Point uv, Grain grain, int octaves, uint32_t seed = 0, float roughness = 0.5f);
// Sharp crests at 1: veins, ridges, caustics.
float RidgedNoise(Point uv, Grain grain, int octaves, uint32_t seed = 0);
// The place pushed about by noise, by up to `reach`; makes any pattern look grown.
Point Warped(Point uv, Grain grain, float reach, uint32_t seed = 0);

// One scattered seed point to each cell: pebbles, scales, cracks. Distances are in cells.
struct Cell {
  float distance = 0;  // to the nearest seed point
  float edge = 0;      // 0 on the border between two cells
  float id = 0;        // from 0 to 1, the same all over a cell
};
Cell CellNoise(Point uv, Grain grain, uint32_t seed = 0);

// Fractal noise that fills space and does not repeat, for skies and other cube maps. From 0 to 1.
float SolidNoise(float x, float y, float z, int octaves, uint32_t seed = 0);

}  // namespace bake
