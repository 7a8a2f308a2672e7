#include "tools/bake/recipes/worlds/winter_ridge.h"
#include "tools/bake/recipes/worlds/winter_ridge_plants.h"

using namespace bake;

// Trees near the shelf are entities, which sway, show detail and stop shots. The rest are pictures in the foliage.
BAKE_RECIPE(WinterRidgeVegetation) {
  constexpr float kNearShelf = 40;
  const std::string models[] = {"Models\\Plants\\SpruceWinter", "Models\\Plants\\BirchWinter",
                                "Models\\Plants\\OakWinter"};
  const std::string map = winter_ridge::kMap;
  const HeightField ground = winter_ridge::Ground();

  auto [near, far] = SplitByDistance(winter_ridge::Trees(ground), winter_ridge::DistanceToShelf, kNearShelf);

  out.Write(map + "Trees.ini", TreeEntities(near, models, "Trees"));
  out.Write(map + "Forest.dat", PlantFile(far, ground));
  out.Write(map + "Undergrowth.dat", PlantFile(winter_ridge::Undergrowth(ground), ground));
  out.Write(map + "Grass.fol", GrassFile(winter_ridge::Grass(ground)));
}
