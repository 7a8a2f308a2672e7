/*
 * Shapes the valley's ground and decides what covers it. HeightAt joins lake bed, bank, hills and
 * meadow into one height, and Ground samples it into a field. CoverAt then reads height and slope
 * back from that field, so the ground must be built first.
 */
#include "tools/bake/recipes/worlds/valley.h"

namespace bake::valley {
namespace {

constexpr Point kMiddle = {256, 262};
constexpr float kLakeDepth = 5;

// 1 on the shore, and 0 in the middle of the lake.
float LakeReach(Point place) {
  const Point offset = place - kLakeCentre;
  // The noise moves the shore by up to a quarter of the radius, about 13 m along x.
  return Length({offset.x / kLakeRadii.x, offset.y / kLakeRadii.y}) + 0.5f * (LandNoise(place, 48, 2, 5) - 0.5f);
}

float Hills(Point place) {
  const float outwards = Length(place - kMiddle) + 90 * (LandNoise(place, 130, 2, 1) - 0.5f);
  const float rim = SmoothStep(95, 255, outwards);
  const float peaks = 20 + 44 * LandNoise(place, 110, 3, 2) + 22 * LandRidges(place, 85, 4, 3);
  return rim * peaks + 3 * SmoothStep(0.25f, 0.9f, LandNoise(place, 55, 2, 4));
}

float HeightAt(Point place) {
  const float reach = LakeReach(place);
  // A bowl, 5 m deep at reach 0 and 3.75 m at 0.5. At reach 1 it meets the lake's level, where the
  // bank begins too, so the shore has no step.
  if (reach < 1) return kLakeLevel - kLakeDepth * (1 - reach * reach);
  const float bank = Mix(kMeadowLevel, kLakeLevel, std::exp(5 * (1 - reach)));
  const float land = bank + Hills(place) * SmoothStep(1, 1.9f, reach);
  // The second factor is 0 at the shore; without it the levelling could lift the ground right at
  // the waterline.
  const float meadow = SmoothStep(30, 0, DistanceToMeadow(place)) * SmoothStep(1, 1.3f, reach);
  return Mix(land, kMeadowLevel, meadow);
}

}  // namespace

HeightField Ground() { return HeightField(kCells, HeightAt); }

float DistanceToMeadow(Point place) { return kMeadow.DistanceTo(place); }

float DistanceToTrail(Point place) {
  // Static, so the path is smoothed once and not for every point asked about.
  static const Points trail = SmoothPath(
      {{236, 0}, {262, 60}, {244, 120}, {268, 170}, {276, 225}, {279, 290}, {268, 350}, {290, 410}, {274, 512}});
  return DistanceToPath(place, trail);
}

Cover CoverAt(const HeightField& ground, Point place) {
  const float height = ground.At(place), slope = ground.Slope(place);
  const float ragged = LandNoise(place, 5, 2, 11) - 0.5f;

  const float parched = LandNoise(place, 38, 4, 12) + 0.16f * SmoothStep(20, 65, height);
  const float dry = 0.85f * SmoothStep(0.45f, 0.72f, parched) * SmoothStep(0.6f, 2, height - kLakeLevel);

  const float shore = SmoothStep(0.8f, 0.25f, height - kLakeLevel + ragged);
  const float trail = SmoothStep(2.2f, 0.7f, DistanceToTrail(place) + 2 * ragged);
  // Summer grass holds the hillsides; gravel and rock show only where they are steep.
  const float scree = 0.45f * SmoothStep(0.8f, 1.05f, slope + 0.5f * ragged);

  const float rock = SmoothStep(0.95f, 1.2f, slope + 0.45f * ragged + 0.25f * SmoothStep(50, 75, height));
  // The strongest kind of dirt counts, not the sum, which could pass 1 where they overlap.
  return {dry, std::max({shore, trail, scree}), rock};
}

}  // namespace bake::valley
