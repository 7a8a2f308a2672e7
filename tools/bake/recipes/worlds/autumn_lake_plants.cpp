/*
 * Decides where trees, undergrowth and grass stand around the autumn lake, and which trees cast
 * baked shadows. Each kind is sown with a density that multiplies masks, so a single mask of 0
 * leaves a spot bare. Soil and the woods steer trees, bushes and ferns; reeds go by the depth of
 * the water, and grass by the painted cover. The shadows sow the trees anew from the ground they
 * are given, so they need the same ground as the vegetation.
 */
#include "tools/bake/recipes/worlds/autumn_lake_plants.h"

#include "tools/bake/recipes/worlds/autumn_lake.h"

namespace bake::autumn_lake {
namespace {

constexpr Area kWhole = {2, 2, kCells - 2, kCells - 2};
constexpr Area kBasin = {110, 110, 420, 410};

float AboveLake(const HeightField& ground, Point place) { return ground.At(place) - kLakeLevel; }

// 0 in the water, on the trail, around the hut and on rock.
float Soil(const HeightField& ground, Point place) {
  // Edges given in falling order make a falling step: slopes up to 0.9 bear fully, and those from
  // 1.4 not at all. The terrace, 1 m above the lake, lies halfway up the height step.
  const float soil = SmoothStep(0.7f, 1.3f, AboveLake(ground, place)) * SmoothStep(1.4f, 0.9f, ground.Slope(place));
  // The distances to trail and hut are worked out only where something could grow.
  return soil > 0 ? soil * SmoothStep(2, 4, DistanceToTrail(place)) * SmoothStep(9, 14, Length(place - kHut)) : 0;
}

// 1 among broadleaf trees, which keep to the shores, and 0 among spruces.
float Broadleaves(const HeightField& ground, Point place) {
  // With noise at 0.5 this gives only broadleaves up to about 23 m above the lake, and only
  // spruces from about 45 m.
  return SmoothStep(0.35f, 0.6f, LandNoise(place, 40, 2, 132) + 0.35f - 0.011f * AboveLake(ground, place));
}

}  // namespace

Plants Trees(const HeightField& ground) {
  const auto wooded = [&](Point place) { return Woods(ground, place) * Soil(ground, place); };
  Plants trees;
  // Even where broadleaves rule, 8% of the spruce density remains.
  Sow(trees, {kSpruce, kWhole, 6.5f, 0.7f, 1.35f, 101},
      [&](Point p) { return wooded(p) * (1 - 0.92f * Broadleaves(ground, p)); });
  Sow(trees, {kOak, kWhole, 11, 0.8f, 1.3f, 102}, [&](Point p) { return wooded(p) * Broadleaves(ground, p); });
  Sow(trees, {kBirch, kWhole, 10, 0.75f, 1.2f, 103}, [&](Point p) { return wooded(p) * Broadleaves(ground, p); });
  return trees;
}

Plants Undergrowth(const HeightField& ground) {
  // Bushes and ferns pass different seeds, so their patches do not coincide.
  const auto thicket = [&](Point place, uint32_t seed) {
    const float patches = SmoothStep(0.46f, 0.64f, LandNoise(place, 14, 2, seed));
    return patches * SmoothStep(4, 10, DistanceToTerrace(place)) * Soil(ground, place);
  };
  Plants plants;
  Sow(plants, {kBush, kBasin, 4.2f, 0.7f, 1.6f, 104},
      [&](Point p) { return thicket(p, 133) * Mix(0.3f, 1, Woods(ground, p)); });
  Sow(plants, {kFern, kTerrace.Grown(60), 2.2f, 0.7f, 1.3f, 105},
      [&](Point p) { return thicket(p, 134) * Woods(ground, p); });
  // Reeds fringe the shallows and stand in beds on the flat before the terrace, where ducks hide, with open water
  // between them.
  Sow(plants, {kReeds, kBasin, 1.0f, 0.7f, 1.3f, 106}, [&](Point place) {
    // Full from 0.05 to 0.45 m under water, and 0 from 0.75 m under or 0.25 m above. Soil is left
    // out here, as it is 0 in the water.
    const float shallows = SmoothStep(0.5f, 0.2f, std::abs(AboveLake(ground, place) + 0.25f));
    const float beds = SmoothStep(0.55f, 0.65f, LandNoise(place, 16, 2, 135));
    return shallows * beds * SmoothStep(5, 9, DistanceToTerrace(place));
  });
  return plants;
}

Plants Grass(const HeightField& ground) {
  const Area area = kTerrace.Grown(40);
  Plants grass;
  Sow(grass, {kTawnyGrass, area, 0.6f, 1, 1, 107}, [&](Point place) {
    // Litter, dirt and rock are second, third and fourth. The strongest of them thins the grass
    // from 0.1 and clears it at 0.5.
    const Cover cover = CoverAt(ground, place);
    // Grass takes no shadow, so it would glow under the trees.
    const float turf = SmoothStep(0.5f, 0.1f, std::max({cover.second, cover.third, cover.fourth}));
    return turf * (1 - 0.9f * Woods(ground, place)) *
           Mix(0.4f, 1, SmoothStep(0.35f, 0.6f, LandNoise(place, 6, 2, 136)));
  });

  Dice dice(108);
  for (Plant& tuft : grass) {
    const float kinds = LandNoise(tuft.place, 12, 2, 137);
    // The draws run in order and a later hit replaces an earlier one. Where kinds is 0.7, 75% turn
    // withered, then a quarter of all tufts become seed heads. Asters need kinds below 0.4, so
    // they never share a place with seed heads.
    if (dice.Chance(0.35f + 0.4f * SmoothStep(0.4f, 0.7f, kinds))) tuft.type = kWitheredGrass;
    if (dice.Chance(0.25f * SmoothStep(0.55f, 0.7f, kinds))) tuft.type = kSeedHeads;
    if (dice.Chance(0.12f * SmoothStep(0.4f, 0.28f, kinds))) tuft.type = kAsters;
  }
  return grass;
}

std::vector<ShadowCaster> TreeShadows(const HeightField& ground) {
  // Autumn crowns are thinner than summer ones, the broadleaves' most.
  constexpr CrownBall kCrowns[] = {{kSpruce, 4, 2.8f, 0.55f}, {kSpruce, 8, 2, 0.55f},   {kSpruce, 11.5f, 1.2f, 0.55f},
                                   {kOak, 7, 4.4f, 0.45f},    {kBirch, 6, 2.1f, 0.45f}, {kBirch, 9.5f, 1.9f, 0.45f}};
  return bake::TreeShadows(Trees(ground), kCrowns, 0.35f);
}

}  // namespace bake::autumn_lake
