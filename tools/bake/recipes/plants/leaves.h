#pragma once

#include "tools/bake/kit/paint/canvas.h"
#include "tools/bake/recipes/plants/season.h"

// The pictures on the cards that plants are made of. Whatever has a stem grows from the middle of the lower edge.

namespace bake::plants {

inline constexpr int kCardPixels = 256;

Canvas SpruceBough(const Season& season);
// A round mass of twigs and leaves of that length in pixels, lighter towards its top.
Canvas LeafCluster(const Ramp& colors, float leafLength, float leafiness, uint32_t seed);
Canvas FernFrond(const Ramp& colors);
Canvas Reeds(const Ramp& colors);
// These two tile.
Canvas FurrowedBark();
Canvas BirchBark();

// Twice as wide as high, and solid enough for the strict alpha test of grass. Flowers of no colour are left out.
Canvas GrassTuft(const Ramp& colors, Color flowers, uint32_t seed);

}  // namespace bake::plants
