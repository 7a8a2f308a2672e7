#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "tools/bake/kit/terrain.h"

// The files that put plants into a world. Places are in metres, with the world's z in a Point's y.

namespace bake {

// From 0 to 1: how likely something is to grow at a place.
using Fertility = std::function<float(Point place)>;

struct Plant {
  int type = 0;  // of the foliage entity, or the kind of grass
  Point place;
  float yaw = 0;
  float size = 1;
};
using Plants = std::vector<Plant>;

struct Sowing {
  int type = 0;
  Area area;
  float spacing = 1;  // between neighbours where the fertility is 1
  float smallest = 1;
  float largest = 1;
  uint32_t seed = 0;
};

// Adds at most one plant to each square of the spacing, so that they neither line up nor crowd.
void Sow(Plants& plants, const Sowing& sowing, const Fertility& fertility);

// A foliage entity's "dataFile", and a grass patch's "posFile".
Bytes PlantFile(std::span<const Plant> plants, const HeightField& ground);
Bytes GrassFile(std::span<const Plant> plants);
// An 8-bit TGA of a pixel to the metre that marks the plants of one type: a "grassMapFile" or a "tgaFile".
Bytes DensityMap(std::span<const Plant> plants, int type, int side);

// One ball of a tree's crown, for the static shadow; height and radius at size 1.
struct CrownBall {
  int type = 0;  // of the tree
  float height = 0;
  float radius = 0;
  float darkness = 0.55f;
};

// Each tree's shadow: the gloom at its foot, then the balls of its type, all grown with its size.
std::vector<ShadowCaster> TreeShadows(std::span<const Plant> trees, std::span<const CrownBall> crowns,
                                      float footDarkness);

// The trees within `nearer` metres of where the player stands, and the rest, each ordered from the nearest: what is
// drawn first hides the rest cheaply.
struct NearAndFar {
  Plants near;
  Plants far;
};
NearAndFar SplitByDistance(std::span<const Plant> trees, const std::function<float(Point place)>& distance,
                           float nearer);

// Gives each tree of type `from` one of the types, so that a hillside of one tree does not look stamped.
void VaryType(Plants& trees, int from, std::span<const int> types, uint32_t seed);

// An entity file of trees under the parent. The type chooses among the models, each given as the path that its three
// levels of detail add 0, 1 and 2 to.
std::string TreeEntities(std::span<const Plant> trees, std::span<const std::string> models, const std::string& parent);

}  // namespace bake
