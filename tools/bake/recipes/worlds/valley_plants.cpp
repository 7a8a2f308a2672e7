/*
 * Sows the valley's trees, undergrowth and grass, and lists the shadows its trees cast. Densities
 * are products of masks read from the finished ground: height above the lake, slope, noise, and
 * distance to meadow, trail and hut. Woods and Soil are shared by trees, bushes and ferns, so a
 * change to either moves all of them. TreeShadows calls Trees again, so it must get the same
 * ground for shadows and trees to agree.
 */
#include "tools/bake/recipes/worlds/valley_plants.h"

#include "tools/bake/recipes/worlds/valley.h"

namespace bake::valley {
namespace {

constexpr Area kWhole = {2, 2, kCells - 2, kCells - 2};
constexpr Area kFloor = {120, 130, 410, 400};
constexpr Point kHut = {268, 268};

float AboveLake(const HeightField& ground, Point place) { return ground.At(place) - kLakeLevel; }

// 0 in the water, on the trail, around the hut and on rock.
float Soil(const HeightField& ground, Point place) {
  // Bare up to 0.7 m above the lake and on slopes of 1 or more; full from 1.3 m up on slopes of at
  // most 0.65. The meadow, 2 m up, bears fully.
  const float soil = SmoothStep(0.7f, 1.3f, AboveLake(ground, place)) * SmoothStep(1, 0.65f, ground.Slope(place));
  return soil > 0 ? soil * SmoothStep(2, 4, DistanceToTrail(place)) * SmoothStep(9, 14, Length(place - kHut)) : 0;
}

// Woods with glades, which begin where the ground rises from the valley's floor.
float Woods(const HeightField& ground, Point place) {
  const float height = ground.At(place);
  const float stands = SmoothStep(0.36f, 0.5f, LandNoise(place, 60, 3, 31));
  // Heights here are absolute, not above the lake. The floor at 12 keeps a tenth of the density,
  // which is full from 14 to 52 and gone at 72.
  const float slopes = Mix(0.1f, 1, SmoothStep(12.2f, 14, height)) * SmoothStep(72, 52, height);
  // Glades keep 4%, so a lone tree can still stand in them.
  return Mix(0.04f, 1, stands) * slopes * SmoothStep(8, 16, DistanceToMeadow(place));
}

// 1 among broadleaf trees, which keep to the low ground, and 0 among spruces.
float Broadleaves(const HeightField& ground, Point place) {
  // With noise at 0.5 there are only broadleaves up to about 3 m above the lake and only spruces
  // from about 19 m.
  return SmoothStep(0.4f, 0.65f, LandNoise(place, 45, 2, 32) + 0.2f - 0.016f * AboveLake(ground, place));
}

}  // namespace

Plants Trees(const HeightField& ground) {
  const auto wooded = [&](Point place) { return Woods(ground, place) * Soil(ground, place); };
  Plants trees;
  Sow(trees, {kSpruce, kWhole, 6.5f, 0.7f, 1.3f, 1},
      [&](Point p) { return wooded(p) * (1 - 0.9f * Broadleaves(ground, p)); });
  Sow(trees, {kOak, kWhole, 12, 0.8f, 1.25f, 2}, [&](Point p) { return wooded(p) * Broadleaves(ground, p); });
  Sow(trees, {kBirch, kWhole, 13, 0.75f, 1.15f, 3}, [&](Point p) { return wooded(p) * Broadleaves(ground, p); });
  return trees;
}

Plants Undergrowth(const HeightField& ground) {
  const auto thicket = [&](Point place, uint32_t seed) {
    const float patches = SmoothStep(0.48f, 0.66f, LandNoise(place, 14, 2, seed));
    return patches * SmoothStep(3, 9, DistanceToMeadow(place)) * Soil(ground, place);
  };
  Plants plants;
  // Bushes keep 30% of their density outside the woods, whereas ferns, multiplied by Woods itself,
  // all but vanish there.
  Sow(plants, {kBush, kFloor, 4.5f, 0.7f, 1.6f, 4},
      [&](Point p) { return thicket(p, 33) * Mix(0.3f, 1, Woods(ground, p)); });
  Sow(plants, {kFern, kMeadow.Grown(40), 2.2f, 0.7f, 1.3f, 5},
      [&](Point p) { return thicket(p, 34) * Woods(ground, p); });
  Sow(plants, {kReeds, kFloor, 1.1f, 0.7f, 1.25f, 6}, [&](Point place) {
    // Full from 0.35 m under water to 0.15 m above it, so the reeds also climb the wet edge of the
    // shore.
    const float shallows = SmoothStep(0.5f, 0.25f, std::abs(AboveLake(ground, place) + 0.1f));
    return shallows * SmoothStep(0.45f, 0.58f, LandNoise(place, 18, 2, 35));
  });
  return plants;
}

Plants Grass(const HeightField& ground) {
  const Area area = kMeadow.Grown(45);
  Plants grass;
  Sow(grass, {kLushGrass, area, 0.75f, 1, 1, 7}, [&](Point place) {
    const Cover cover = CoverAt(ground, place);
    // Dry grass, the second cover, is left out on purpose: it does not thin the tufts but picks
    // their type below.
    const float turf = SmoothStep(0.5f, 0.1f, std::max(cover.third, cover.fourth));
    // Grass takes no shadow, so it would glow under the trees.
    return turf * (1 - 0.9f * Woods(ground, place)) *
           Mix(0.45f, 1, SmoothStep(0.35f, 0.6f, LandNoise(place, 6, 2, 36)));
  });

  Dice dice(8);
  for (Plant& tuft : grass) {
    const float flowers = LandNoise(tuft.place, 13, 2, 37);
    // The dry cover is itself the chance, so tufts turn dry as often as the ground beneath them is
    // painted so. A flower drawn afterwards replaces the dry tuft.
    if (dice.Chance(CoverAt(ground, tuft.place).second)) tuft.type = kDryGrass;
    if (dice.Chance(0.3f * SmoothStep(0.54f, 0.68f, flowers))) tuft.type = kDaisies;
    // Asters grow where the noise is below 0.42 and daisies where it is above 0.54, so the two
    // never mix.
    if (dice.Chance(0.22f * SmoothStep(0.42f, 0.3f, flowers))) tuft.type = kAsters;
  }
  return grass;
}

std::vector<ShadowCaster> TreeShadows(const HeightField& ground) {
  // Balls stacked up the trunk stand for a crown: three shrinking ones make the spruce's cone, and
  // a single wide one the oak.
  constexpr CrownBall kCrowns[] = {{kSpruce, 4, 2.8f}, {kSpruce, 8, 2},   {kSpruce, 11.5f, 1.2f},
                                   {kOak, 7, 4.6f},    {kBirch, 6, 2.2f}, {kBirch, 9.5f, 2}};
  return bake::TreeShadows(Trees(ground), kCrowns, 0.4f);
}

}  // namespace bake::valley
