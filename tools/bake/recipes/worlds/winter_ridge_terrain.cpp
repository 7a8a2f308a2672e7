/*
 * Bakes the ridge's terrain files and its static shadow, both from the same ground function, so
 * that the shadows of land and trees fit the ground they fall on.
 */
#include "tools/bake/recipes/worlds/winter_ridge.h"
#include "tools/bake/recipes/worlds/winter_ridge_plants.h"

using namespace bake;

BAKE_RECIPE(WinterRidgeTerrain) {
  const HeightField ground = winter_ridge::Ground();
  WriteTerrain(out, winter_ridge::kMap, ground, [&](Point place) { return winter_ridge::CoverAt(ground, place); });
}

BAKE_RECIPE(WinterRidgeShadow) {
  const HeightField ground = winter_ridge::Ground();
  out.Write(std::string().append(winter_ridge::kMap).append("Shadow.dds"),
            StaticShadowDds(ground, winter_ridge::kSun, winter_ridge::TreeShadows(ground)));
}
