/*
 * Finds the point where a step passes from above the water to below it, and plays the splash
 * there. Each shot keeps its own WaterEntry, whose flag carries over from one step to the next.
 */
#include "game/player/shots/water_entry.h"

#include "engine/platform/sound/sound.h"
#include "engine/world/water/ripple_burst.h"
#include "engine/world/water/water_plane.h"
#include "game/player/splash_manager.h"

namespace {

constexpr float kSplashLift = 0.1f;
constexpr float kFullVolumeDistance = 10;
constexpr float kSilentDistance = 100;

}  // namespace

std::optional<VECTOR3> WaterEntry::Test(VECTOR3 from, VECTOR3 to) {
  const bool below = ENTWATERPLANE2::WaterHeightAt(to) > to.y;
  if (belowWater || !below) {
    belowWater = below;
    return {};
  }
  const VECTOR3 direction = Vec3Normalize(to - from);
  const std::optional<float> distance = ENTWATERPLANE2::WaterAt(to)->RayHitTest(from, direction);
  // The flag stays false here, so the next step that ends under water tries again.
  if (!distance) return {};
  belowWater = true;
  // Lifted by 0.1 to lie just above the surface.
  return from + direction * *distance + kUp * kSplashLift;
}

void SplashShot(VECTOR3 point, int soundGroup, DS2SAMPLE* sound) {
  Ds2Play3d(soundGroup, sound, DS2_ONCE, DS2_VOLMAX, point, kFullVolumeDistance, kSilentDistance);
  SpawnRipples(point);
  ENTSPLASH2MGR::SpawnSplash(point, 0.05f, 12, 0.3f, 0.8f, 0.3f, 0.8f, 0.1f, 0.2f);
}
