#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/paint/canvas.h"

// The files of a four-layer terrain. Places are in metres, with the world's z in a Point's y.

namespace bake {

// The posts of a square terrain, a metre apart.
class HeightField {
 public:
  HeightField(int cells, const std::function<float(Point place)>& height);

  int Cells() const { return cells; }
  // Beyond the edge, these give more of the edge.
  float Post(int col, int row) const;
  float At(Point place) const;
  // Metres of rise to the metre: along each axis, and up the steepest way.
  Point Gradient(Point place) const;
  float Slope(Point place) const { return Length(Gradient(place)); }

 private:
  int cells = 0;
  std::vector<float> posts;
};

// Noise from 0 to 1 whose largest features are about `size` metres across.
float LandNoise(Point place, float size, int octaves, uint32_t seed);
// The same with sharp crests at 1.
float LandRidges(Point place, float size, int octaves, uint32_t seed);
// To the nearest point of a line through the points.
float DistanceToPath(Point place, const Points& path);

// How much of the second, third and fourth layer shows, from 0 to 1. Each covers those before it.
struct Cover {
  float second = 0;
  float third = 0;
  float fourth = 0;
};

// The posts, as the terrain reads them: the row at the largest z first.
Bytes ElevationFile(const HeightField& ground);

// Writes "<map> Elevation.elv" and the masks <map>Mask2.dds, Mask3, Mask4 and Mask234, for a map such as
// "Maps/SplashWorld/Valley".
void WriteTerrain(Output& out, const std::string& map, const HeightField& ground,
                  const std::function<Cover(Point place)>& cover);

// Where the sun stands, for baked shadows.
struct Sunlight {
  Point towards = {1, 0};  // a unit vector on the ground
  float rise = 1;          // metres up for each metre towards it
};

// A tree's crown or the like, as a ball above the ground.
struct ShadowCaster {
  Point place;
  float height = 0;  // of its centre
  float radius = 0;
  float darkness = 0.7f;
};

// The environment's static shadow texture: the shadows of hills and casters, and some gloom in hollows.
Bytes StaticShadowDds(const HeightField& ground, Sunlight sun, std::span<const ShadowCaster> casters = {});

}  // namespace bake
