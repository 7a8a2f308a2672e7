#include "tools/bake/recipes/worlds/autumn_lake.h"

#include <cmath>

namespace bake::autumn_lake {
namespace {

constexpr float kLakeDepth = 7;
constexpr float kIslandRadius = 11;
constexpr float kSquareness = 2.6f;     // of the lake's outline: its long shores run nearly straight
constexpr float kTerraceReach = 1.08f;  // the lake's reach on the terrace, which is level from there inwards

// 1 on the shore, and 0 in the middle of the lake. The terrace keeps the water off: 1.5 m beyond its edge, where the
// marsh stands are, its bank begins to slope into the water over about 3 m. Low spits of mud run out from it, up to
// 8 m, so that the shore before the stands is no ruled line.
float LakeReach(Point place) {
  const Point offset = place - kLakeCentre;
  const float x = std::abs(offset.x / kLakeRadii.x), z = std::abs(offset.y / kLakeRadii.y);
  const float reach = std::pow(std::pow(x, kSquareness) + std::pow(z, kSquareness), 1 / kSquareness) +
                      0.3f * (LandNoise(place, 52, 2, 105) - 0.5f);
  const float distance = DistanceToTerrace(place);
  const float bank = kTerraceReach - 0.03f * std::max(0.0f, distance - 1.5f);
  const float spits = 1.03f * SmoothStep(0.35f, 0.7f, LandNoise(place, 11, 3, 108)) * SmoothStep(16, 6, distance);
  return std::max({reach, bank, spits});
}

// Metres from the water and the terrace, roughly.
float DistanceToBasin(Point place) {
  return std::min(std::max(0.0f, LakeReach(place) - 1) * 80, DistanceToTerrace(place));
}

float Hills(Point place) {
  const float outwards = DistanceToBasin(place) + 70 * (LandNoise(place, 120, 2, 101) - 0.5f);
  const float rim = SmoothStep(8, 170, outwards);
  const float peaks = 20 + 38 * LandNoise(place, 115, 3, 102) + 16 * LandRidges(place, 80, 4, 103);
  // The edge of the world stays behind a crest.
  const Point fromMiddle = place - Point{256, 256};
  const float edge = SmoothStep(170, 250, std::max(std::abs(fromMiddle.x), std::abs(fromMiddle.y)));
  // Lower behind the terrace, so that the afternoon sun still reaches it.
  const float behind = SmoothStep(175, 125, place.x) * SmoothStep(0, 60, place.x);
  return rim * peaks * (1 - 0.45f * behind) + 28 * edge + 2.5f * SmoothStep(0.3f, 0.9f, LandNoise(place, 40, 2, 104));
}

float HeightAt(Point place) {
  const float reach = LakeReach(place);
  // The island's crown stands 3 m out of the water; away from it, it sinks below the bed.
  const float islandDistance = Length(place - kIsland) + 6 * (LandNoise(place, 9, 2, 106) - 0.5f);
  const float island = kLakeLevel - 8 + 11 * SmoothStep(kIslandRadius, 2, islandDistance);
  if (reach < 1) {
    const float bed = std::max(kLakeLevel - kLakeDepth * (1 - reach * reach), island);
    // Before the middle of the terrace the bed rises to a reedy flat, a hand's depth under the water.
    const float flat = SmoothStep(46, 30, std::abs(place.y - 264)) * SmoothStep(288, 268, place.x);
    return Mix(bed, kLakeLevel - 0.2f - 0.35f * LandNoise(place, 7, 2, 107), flat);
  }
  const float bank = Mix(kTerraceLevel, kLakeLevel, std::exp(6 * (1 - reach)));
  const float land = bank + Hills(place) * SmoothStep(1, 1.7f, reach);
  // From the water's edge the bank climbs to the terrace.
  const float terrace = SmoothStep(26, 0, DistanceToTerrace(place)) * SmoothStep(1, kTerraceReach, reach);
  return Mix(land, kTerraceLevel, terrace);
}

}  // namespace

HeightField Ground() { return HeightField(kCells, HeightAt); }

float DistanceToTerrace(Point place) { return kTerrace.DistanceTo(place); }

// From the south, along the back of the terrace past the hut, and away up the valley in the north.
float DistanceToTrail(Point place) {
  static const Points trail = SmoothPath(
      {{150, 0}, {132, 70}, {150, 130}, {158, 190}, {156, 255}, {160, 320}, {180, 370}, {168, 440}, {190, 512}});
  return DistanceToPath(place, trail);
}

float Woods(const HeightField& ground, Point place) {
  const float height = ground.At(place);
  const float stands = SmoothStep(0.3f, 0.46f, LandNoise(place, 55, 3, 111));
  const float slopes = Mix(0.15f, 1, SmoothStep(12.3f, 15, height)) * SmoothStep(105, 80, height);
  return Mix(0.12f, 1, stands) * slopes * SmoothStep(6, 16, DistanceToTerrace(place));
}

Cover CoverAt(const HeightField& ground, Point place) {
  const float height = ground.At(place), slope = ground.Slope(place);
  const float ragged = LandNoise(place, 5, 2, 121) - 0.5f;

  const float litter = SmoothStep(0.12f, 0.45f, Woods(ground, place) + 0.3f * ragged) +
                       0.5f * SmoothStep(0.6f, 0.75f, LandNoise(place, 30, 3, 122));
  const float fallen = std::min(1.0f, litter) * SmoothStep(0.5f, 1.5f, height - kLakeLevel);

  const float shore = SmoothStep(1.1f, 0.35f, height - kLakeLevel + ragged);
  const float trail = SmoothStep(2, 0.6f, DistanceToTrail(place) + 2 * ragged);
  const float yard = SmoothStep(7, 4, Length(place - kHut) + 3 * ragged);
  const float scree = 0.5f * SmoothStep(0.8f, 1.05f, slope + 0.5f * ragged);

  const float rock = SmoothStep(1.05f, 1.35f, slope + 0.45f * ragged + 0.3f * SmoothStep(70, 100, height));
  return {fallen, std::max({shore, trail, yard, scree}), rock};
}

}  // namespace bake::autumn_lake
