#include "tools/bake/recipes/worlds/autumn_lake.h"
#include "tools/bake/recipes/worlds/autumn_lake_plants.h"

using namespace bake;

BAKE_RECIPE(AutumnLakeTerrain) {
  const HeightField ground = autumn_lake::Ground();
  WriteTerrain(out, autumn_lake::kMap, ground, [&](Point place) { return autumn_lake::CoverAt(ground, place); });
}

BAKE_RECIPE(AutumnLakeShadow) {
  const HeightField ground = autumn_lake::Ground();
  out.Write(std::string().append(autumn_lake::kMap).append("Shadow.dds"),
            StaticShadowDds(ground, autumn_lake::kSun, autumn_lake::TreeShadows(ground)));
}

// Trees near the terrace are entities, which sway, show detail and stop shots. The rest are pictures in the foliage.
BAKE_RECIPE(AutumnLakeVegetation) {
  constexpr float kNearTerrace = 40;
  const std::string models[] = {"Models\\Plants\\SpruceAutumn", "Models\\Plants\\OakAutumn",
                                "Models\\Plants\\BirchAutumn"};
  const std::string map = autumn_lake::kMap;
  const HeightField ground = autumn_lake::Ground();

  auto [near, far] = SplitByDistance(autumn_lake::Trees(ground), autumn_lake::DistanceToTerrace, kNearTerrace);

  // Far spruces take one of three builds, so that a hillside of them does not look stamped.
  constexpr int kSpruceBuilds[] = {autumn_lake::kSpruce, autumn_lake::kSlimSpruce, autumn_lake::kBroadSpruce};
  VaryType(far, autumn_lake::kSpruce, kSpruceBuilds, 109);

  out.Write(map + "Trees.ini", TreeEntities(near, models, "Trees"));
  out.Write(map + "Forest.dat", PlantFile(far, ground));
  out.Write(map + "Undergrowth.dat", PlantFile(autumn_lake::Undergrowth(ground), ground));
  out.Write(map + "Grass.fol", GrassFile(autumn_lake::Grass(ground)));
}
