#include "tools/bake/recipes/worlds/winter_ridge_plants.h"

#include "tools/bake/recipes/worlds/winter_ridge.h"

namespace bake::winter_ridge {
namespace {

constexpr Area kWhole = {2, 2, kCells - 2, kCells - 2};

// 0 on the trail, around the hut and on rock.
float Soil(const HeightField& ground, Point place) {
  const float soil = SmoothStep(1.2f, 0.8f, ground.Slope(place));
  return soil > 0 ? soil * SmoothStep(2, 4, DistanceToTrail(place)) * SmoothStep(10, 15, Length(place - kHut)) : 0;
}

// 1 among birches, which keep to the valley floor and the lower slopes, and 0 among spruces.
float Birches(const HeightField& ground, Point place) {
  return SmoothStep(0.4f, 0.62f, LandNoise(place, 45, 2, 231) + 0.3f - 0.012f * (ground.At(place) - kFloorLevel));
}

}  // namespace

// Spruces of every age, so that no two far ones look alike; birches and the odd bare oak among them.
Plants Trees(const HeightField& ground) {
  const auto wooded = [&](Point place) { return Woods(ground, place) * Soil(ground, place); };
  Plants trees;
  Sow(trees, {kSpruce, kWhole, 6, 0.55f, 1.5f, 201},
      [&](Point p) { return wooded(p) * (1 - 0.85f * Birches(ground, p)); });
  Sow(trees, {kBirch, kWhole, 9, 0.7f, 1.25f, 202}, [&](Point p) { return wooded(p) * Birches(ground, p); });
  Sow(trees, {kOak, kWhole, 24, 0.8f, 1.2f, 203}, [&](Point p) { return 0.5f * wooded(p) * Birches(ground, p); });
  return trees;
}

Plants Undergrowth(const HeightField& ground) {
  const auto thicket = [&](Point place, uint32_t seed) {
    const float patches = SmoothStep(0.48f, 0.66f, LandNoise(place, 14, 2, seed));
    return patches * SmoothStep(4, 10, DistanceToShelf(place)) * Soil(ground, place);
  };
  Plants plants;
  Sow(plants, {kBush, kShelf.Grown(150), 4.5f, 0.6f, 1.4f, 204},
      [&](Point p) { return thicket(p, 232) * Mix(0.25f, 1, Woods(ground, p)); });
  // Dead grass stands in clumps where the snow lies thin.
  Sow(plants, {kDeadGrass, kShelf.Grown(110), 2.4f, 0.6f, 1.1f, 205},
      [&](Point p) { return thicket(p, 233) * CoverAt(ground, p).second; });
  return plants;
}

Plants Grass(const HeightField& ground) {
  const Area area = kShelf.Grown(45);
  Plants grass;
  Sow(grass, {kDryGrass, area, 0.75f, 1, 1, 206}, [&](Point place) {
    const Cover cover = CoverAt(ground, place);
    // Sparse: only where the wind has thinned the snow, and hardly on what is trodden.
    const float thin =
        SmoothStep(0.25f, 0.8f, cover.second) * SmoothStep(0.5f, 0.1f, std::max(cover.third, cover.fourth));
    return 0.6f * thin * (1 - 0.9f * Woods(ground, place)) *
           Mix(0.3f, 1, SmoothStep(0.35f, 0.6f, LandNoise(place, 6, 2, 236)));
  });

  Dice dice(207);
  for (Plant& tuft : grass) {
    const float kinds = LandNoise(tuft.place, 10, 2, 237);
    if (dice.Chance(0.3f)) tuft.type = kStraw;
    if (dice.Chance(0.5f * SmoothStep(0.5f, 0.68f, kinds))) tuft.type = kHeather;
    if (dice.Chance(0.15f * SmoothStep(0.45f, 0.3f, kinds))) tuft.type = kSeedHeads;
  }
  return grass;
}

std::vector<ShadowCaster> TreeShadows(const HeightField& ground) {
  // Snow-laden spruces are dense; bare birches and oaks throw only a lattice.
  constexpr CrownBall kCrowns[] = {{kSpruce, 3.5f, 2.6f, 0.6f}, {kSpruce, 7.5f, 1.9f, 0.6f}, {kSpruce, 11, 1.1f, 0.6f},
                                   {kBirch, 6, 2, 0.25f},       {kBirch, 9.5f, 1.8f, 0.25f}, {kOak, 7, 4, 0.3f}};
  return bake::TreeShadows(Trees(ground), kCrowns, 0.3f);
}

}  // namespace bake::winter_ridge
