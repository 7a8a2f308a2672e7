/*
 * Bakes the valley's terrain files and its static shadow; each recipe builds the height field for
 * itself, so neither needs the other to have run.
 */
#include "tools/bake/recipes/worlds/valley.h"
#include "tools/bake/recipes/worlds/valley_plants.h"

using namespace bake;

BAKE_RECIPE(ValleyTerrain) {
  const HeightField ground = valley::Ground();
  WriteTerrain(out, valley::kMap, ground, [&](Point place) { return valley::CoverAt(ground, place); });
}

BAKE_RECIPE(ValleyShadow) {
  const HeightField ground = valley::Ground();
  out.Write(std::string().append(valley::kMap).append("Shadow.dds"),
            StaticShadowDds(ground, valley::kSun, valley::TreeShadows(ground)));
}
