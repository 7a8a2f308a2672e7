#include "tests/game/wildlife/shotgun_marksman.h"

#include <cmath>

#include "engine/entity/entity.h"
#include "game/player/cameras/main_camera.h"
#include "game/player/shooter_player.h"
#include "game/wildlife/animals/animal.h"
#include "game/wildlife/birds/game_bird.h"
#include "game/wildlife/clays/clay_pigeon.h"

namespace {

constexpr float kPixelsPerRadian = 400;  // of the shooter's mouse look
constexpr float kPelletSpeed = 380;      // of the shotguns' rows
constexpr float kTriggerDelay = 0.04f;   // seconds from the press to the shot
constexpr float kNearest = 10;           // metres: closer, a clay is still rising out of its house
constexpr float kReach = 45;             // metres
constexpr float kOnTarget = 0.015f;      // radians
constexpr float kSecondsBetweenShots = 0.5f;
constexpr int kShotsAtOne = 2;

// What may be shot at: flying clays and birds, and living males.
bool IsQuarry(ENTBASE& entity) {
  if (const auto* clay = EntCast<ENTCLAYPIGEON>(&entity)) return clay->IsFlying();
  if (const auto* bird = EntCast<ENTBIRD1>(&entity)) {
    const int state = bird->GetState();
    return bird->health > 0 && (state == BST_FLUSH || state == BST_FLAP || state == BST_GLIDE);
  }
  if (const auto* animal = EntCast<ENTANIMAL1>(&entity))
    return animal->IsActive() && animal->male && animal->health > 0 && animal->GetState() != ST_CACHE &&
           animal->GetState() != ST_COLLAPSE && animal->GetState() != ST_MORTALLY_WOUNDED;
  return false;
}

float Elevation(VECTOR3 direction) { return std::asin(std::clamp(Vec3Normalize(direction).y, -1.0f, 1.0f)); }

}  // namespace

void ShotgunMarksman::Rest() {
  if (triggerHeld) game.Release("MouseLeft");
  triggerHeld = false;
}

void ShotgunMarksman::TakeAim(float dt) {
  Rest();
  sinceShot += dt;
  auto* camera = EntFind<ENTKVT1CAMERA>(gEngine.root, "MainCamera");
  auto* player = EntFind<ENTSHOOTERPLAYER>(gEngine.root, "Player1");
  const std::optional<ENTVIEWINFO> view = camera ? camera->GetView() : std::nullopt;
  if (!view || !player) return;
  const MAT4 eye = Mat4InverseRigid(view->view);
  const VECTOR3 from = eye.Row(3), ahead = eye.Row(2);
  const std::optional<VECTOR3> aim = Choose(from, ahead, dt);
  if (!aim) return;

  // The view lags behind the mouse, so the mouse steers toward the aim that the view wants, not by what it shows.
  const float yaw = camera->aimYaw + std::remainder(Vec3Heading(*aim - from) - Vec3Heading(ahead), 2 * kPi) + aimError;
  const float pitch = camera->aimPitch + Elevation(ahead) - Elevation(*aim - from);
  game.MoveMouseBy(static_cast<int>(std::lround((yaw - player->yawTarget) * kPixelsPerRadian)),
                   static_cast<int>(std::lround((pitch - player->pitchTarget) * kPixelsPerRadian)));
  const bool onTarget = std::abs(yaw - camera->aimYaw) < kOnTarget && std::abs(pitch - camera->aimPitch) < kOnTarget;
  if (!onTarget || sinceShot < kSecondsBetweenShots || Vec3Distance(*aim, from) < kNearest) return;
  game.Press("MouseLeft");
  triggerHeld = true;
  sinceShot = 0;
  ++shotsAt[target.Get()];
  ++shots;
}

std::optional<VECTOR3> ShotgunMarksman::Choose(VECTOR3 from, VECTOR3 ahead, float dt) {
  std::map<const ENTBASE*, VECTOR3> seen;
  ENTBASE* nearest = nullptr;
  float nearestDistance = kReach;
  EntVisitAll(gEngine.root, [&](ENTBASE& entity) {
    if (!IsQuarry(entity)) return;
    const VECTOR3 at = entity.CopyPos();
    seen[&entity] = at;
    const float distance = Vec3Distance(at, from);
    const bool inFront = Vec3Dot(Vec3Flat(at - from), Vec3Flat(ahead)) > 0;
    if (inFront && distance < nearestDistance && shotsAt[&entity] < kShotsAtOne) {
      nearest = &entity;
      nearestDistance = distance;
    }
  });
  std::swap(seen, lastSeen);
  // A new entity may take the place of one that is gone.
  std::erase_if(shotsAt, [&](const auto& entry) { return !lastSeen.contains(entry.first); });
  target = nearest;
  if (!nearest || !seen.contains(nearest) || dt <= 0) return std::nullopt;
  const VECTOR3 velocity = (lastSeen[nearest] - seen[nearest]) / dt;
  const float lead = nearestDistance / kPelletSpeed + kTriggerDelay;
  // Animals are aimed at their chests, above their feet.
  const VECTOR3 chest = EntCast<ENTANIMAL1>(nearest) ? kUp * 0.9f : VECTOR3{};
  return lastSeen[nearest] + velocity * lead + chest;
}
