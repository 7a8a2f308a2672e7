#include "tools/bake/recipes/worlds/valley.h"

using namespace bake;

BAKE_RECIPE(ValleyTerrain) {
  const HeightField ground = valley::Ground();
  WriteTerrain(out, valley::kMap, ground, [&](Point place) { return valley::CoverAt(ground, place); });
}

BAKE_RECIPE(ValleyShadow) {
  out.Write(std::string().append(valley::kMap).append("Shadow.dds"), StaticShadowDds(valley::Ground(), valley::kSun));
}
