#include "tools/bake/recipes/worlds/winter_ridge.h"

#include <cmath>

namespace bake::winter_ridge {
namespace {

constexpr float kFarRidge = 72;  // metres above the floor, before its peaks
constexpr float kWestMoor = 26;

// Across the ridge, from west to east, before noise. East of the shelf the drop is hollow, steepest at the top, so
// that nothing on it stands between the shelf and the floor.
float Profile(float x) {
  if (x < kShelf.left) {
    const float moor = Mix(kShelfLevel, kWestMoor, SmoothStep(kShelf.left, 80, x));
    return moor + 30 * SmoothStep(70, 8, x);
  }
  if (x <= kShelf.right) return kShelfLevel;
  if (x < kFloorX) {
    const float fall = 1 - (x - kShelf.right) / (kFloorX - kShelf.right);
    return kFloorLevel + (kShelfLevel - kFloorLevel) * fall * fall;
  }
  return kFloorLevel + kFarRidge * SmoothStep(kFloorX + 12, 470, x);
}

float HeightAt(Point place) {
  const float fromShelf = DistanceToShelf(place);
  // Along the shelf the ridge runs straight; further off it wanders.
  const float wander =
      SmoothStep(90, 160, std::abs(place.y - 260)) * 36 * (LandNoise({0, place.y}, 150, 2, 201) - 0.5f);
  const float x = place.x + wander;
  // The crest dips and rises beyond the ends of the shelf.
  const float crest = SmoothStep(30, 120, fromShelf) * SmoothStep(kFloorX - 40, kShelf.left, x) * 14 *
                      (LandNoise(place, 110, 2, 202) - 0.45f);
  const float rough = SmoothStep(8, 70, fromShelf) * 7 * (LandNoise(place, 55, 3, 203) - 0.5f);
  const float peaks = SmoothStep(kFloorX + 30, 450, x) * 20 * LandRidges(place, 95, 3, 204);
  // The valley's ends close behind crests, which hide the edge of the world.
  const float ends = 38 * SmoothStep(170, 250, std::abs(place.y - 256)) * SmoothStep(kShelf.left - 40, kFloorX, x);
  const float drifts = SmoothStep(4, 20, fromShelf) * 0.8f * LandNoise(place, 9, 2, 205);
  const float land = Profile(x) + crest + rough + peaks + ends + drifts;
  return Mix(land, kShelfLevel, SmoothStep(2, 0, fromShelf));
}

}  // namespace

HeightField Ground() { return HeightField(kCells, HeightAt); }

float DistanceToShelf(Point place) { return kShelf.DistanceTo(place); }

// Up from the south-west onto the shelf, past the hut, and away north-west along the crest.
float DistanceToTrail(Point place) {
  static const Points trail =
      SmoothPath({{118, 0}, {140, 80}, {166, 160}, {182, 215}, {184, 262}, {176, 320}, {150, 400}, {128, 512}});
  return DistanceToPath(place, trail);
}

float DistanceToGameTrail(Point place) {
  static const Points trail =
      SmoothPath({{392, 60}, {392, 120}, {390, 200}, {388, 260}, {392, 320}, {396, 400}, {404, 480}});
  return DistanceToPath(place, trail);
}

float Woods(const HeightField& ground, Point place) {
  const float height = ground.At(place), slope = ground.Slope(place);
  const float stands = SmoothStep(0.34f, 0.5f, LandNoise(place, 60, 3, 211));
  // Thick on the far side of the valley and on its slopes, thin on the floor and on the windy moor.
  const float east = Mix(0.25f, 1, SmoothStep(kFloorX - 20, kFloorX + 40, place.x));
  const float moor = Mix(0.12f, 1, SmoothStep(kShelf.left - 30, kShelf.left + 40, place.x));
  const float open = SmoothStep(1.2f, 0.8f, slope) * SmoothStep(108, 92, height);
  // The rifle shoots east from the shelf's south half, far over the floor; the slope below its north half stays open
  // to the view from the shelf.
  const float lanes = std::min(kRifleLanes.DistanceTo(place), kTrapField.DistanceTo(place));
  return Mix(0.08f, 1, stands) * east * moor * open * SmoothStep(2, 16, lanes) *
         SmoothStep(12, 22, DistanceToShelf(place)) * Mix(0.05f, 1, SmoothStep(5, 14, DistanceToGameTrail(place)));
}

Cover CoverAt(const HeightField& ground, Point place) {
  const float height = ground.At(place), slope = ground.Slope(place);
  const float ragged = LandNoise(place, 5, 2, 221) - 0.5f;

  // The wind scours the crest and the moor, where heather and grass come through; hollows and woods keep their snow.
  const float exposed = SmoothStep(kShelf.left + 20, kShelf.left - 60, place.x) +
                        0.3f * SmoothStep(0.35f, 0.7f, slope) * SmoothStep(kFloorX, kShelf.right, place.x);
  const float patches = SmoothStep(0.6f, 0.74f, LandNoise(place, 24, 3, 222) + 0.35f * exposed + 0.3f * ragged);
  const float scoured = std::min(1.0f, patches) * (1 - 0.8f * Woods(ground, place));

  const float trail = SmoothStep(2.2f, 0.7f, DistanceToTrail(place) + 2 * ragged);
  const float yard = SmoothStep(8, 4, Length(place - kHut) + 3 * ragged);
  const float stands =
      SmoothStep(4, 1, kStands.DistanceTo(place) + 3 * ragged) * SmoothStep(0.4f, 0.6f, LandNoise(place, 7, 2, 223));

  // Snow clings to all but the steepest crags.
  const float rock = SmoothStep(1.3f, 1.65f, slope + 0.45f * ragged + 0.2f * SmoothStep(85, 110, height));
  return {scoured, std::max({trail, yard, stands}), rock};
}

}  // namespace bake::winter_ridge
