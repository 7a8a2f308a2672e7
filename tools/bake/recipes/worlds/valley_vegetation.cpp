#include "tools/bake/recipes/worlds/valley.h"
#include "tools/bake/recipes/worlds/valley_plants.h"

using namespace bake;

// Trees near the meadow are entities, which sway, show detail and stop shots. The rest are pictures in the foliage.
BAKE_RECIPE(ValleyVegetation) {
  constexpr float kNearMeadow = 42;
  const std::string models[] = {"Models\\Plants\\SpruceSummer", "Models\\Plants\\OakSummer",
                                "Models\\Plants\\BirchSummer"};
  const std::string map = valley::kMap;
  const HeightField ground = valley::Ground();

  auto [near, far] = SplitByDistance(valley::Trees(ground), valley::DistanceToMeadow, kNearMeadow);

  // Far spruces take one of three builds, so that a hillside of them does not look stamped.
  constexpr int kSpruceBuilds[] = {valley::kSpruce, valley::kSlimSpruce, valley::kBroadSpruce};
  VaryType(far, valley::kSpruce, kSpruceBuilds, 9);

  out.Write(map + "Trees.ini", TreeEntities(near, models, "Trees"));
  out.Write(map + "Forest.dat", PlantFile(far, ground));
  out.Write(map + "Undergrowth.dat", PlantFile(valley::Undergrowth(ground), ground));
  out.Write(map + "Grass.fol", GrassFile(valley::Grass(ground)));
}
