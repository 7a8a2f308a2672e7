/*
 * Turns a bullet's hit on the scenery into short-lived effects. SceneryOf sorts the entity that
 * was hit into one of four kinds, and ShowImpact takes that kind with the point and the direction
 * of the shot and starts the matching effects. Trees, static objects and terrain each get two
 * sprays, made through CreateEffect as children of the entity named "Last"; water goes to the
 * ripples and the splash manager instead.
 */
#include "game/session/stage/impact_effects.h"

#include "engine/entity/engine_state.h"
#include "engine/entity/entity.h"
#include "engine/scene/effects/ballistic_spray.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/props/static_object.h"
#include "engine/world/terrain/terrain3.h"
#include "engine/world/vegetation/tree.h"
#include "engine/world/water/ripple_burst.h"
#include "engine/world/water/water_plane.h"
#include "game/player/splash_manager.h"

namespace {

// Lowest and highest for life and speed, but first and last for size.
struct Range {
  float from = 0;
  float to = 0;
};

// The constants below fill this by position, so a new field belongs at the end. Fields they leave
// out stay 0.
struct Spray {
  const char* texture = "";
  int particles = 0;
  float gravity = 0;  // upwards
  Range life;
  Range size;  // at the start and at the end
  float sizeVar = 0;
  Range speed;
  VECTOR3 color;
  // Opacity starts at 1 and ends here: 0 fades a particle out, 1 keeps it solid to the end.
  float finalAlpha = 0;
  float rotRate = 0;
};

constexpr const char* kSmoke = "Models\\Effects\\SmokeTrail2";

constexpr Spray kTreeDust{kSmoke, 20, 0.3f, {1, 3}, {0.1f, 0.2f}, 0.5f, {1, 2}, {0.65f, 0.38f, 0.15f}};
constexpr Spray kStoneDust{kSmoke, 20, 0.3f, {1, 3}, {0.1f, 0.2f}, 0.5f, {1, 2}, {1, 1, 1}};
constexpr Spray kEarthDust{kSmoke, 20, 0.15f, {1, 2}, {0.1f, 0.2f}, 0.5f, {1, 1}, {0.77f, 0.66f, 0.61f}};
constexpr Spray kSparks{
    "Models\\Effects\\Spark1", 5, -0.5f, {0.5f, 0.5f}, {0.025f, 0.025f}, 0.5f, {3, 4}, {1, 1, 1}, 1};
// The 0 for finalAlpha is written out only to reach rotRate, which turns the blades.
constexpr Spray kGrassBlades{
    "Models\\Effects\\GrassBlade1", 6, -9.8f, {1, 2}, {0.05f, 0.05f}, 1, {3, 4}, {0.8f, 1, 0.8f}, 0, 0.5f};

constexpr float kEmissionTime = 0.1f;

// Null when there is no "Last" or the entity cannot be made, so callers check before they set
// fields. They also call Start themselves, once the fields are set.
template <class T>
T* CreateEffect(VECTOR3 point) {
  ENTBASE* last = EntFindName(gEngine.root, "Last");
  T* effect = last ? EntCreate<T>(last) : nullptr;
  if (!effect) return nullptr;
  effect->agl = false;
  effect->SetPos(point);
  return effect;
}

// False when no spray could be made; the callers then skip their second effect.
bool Emit(const Spray& look, VECTOR3 point, VECTOR3 direction) {
  auto* spray = CreateEffect<PARTICLESPRAY>(point);
  if (!spray) return false;
  spray->SetEmitDir(direction);
  spray->maxParticles = look.particles;
  spray->rate = 80;
  spray->theta = 0.1f;
  spray->lifeSpan = kEmissionTime;
  spray->gravity = {0, look.gravity, 0};
  spray->textureFile = look.texture;
  spray->destBlend = false;
  spray->lifeSpanMin = look.life.from;
  spray->lifeSpanMax = look.life.to;
  spray->sizeInitial = look.size.from;
  spray->sizeFinal = look.size.to;
  spray->sizeVar = look.sizeVar;
  spray->speedMin = look.speed.from;
  spray->speedMax = look.speed.to;
  spray->rotRate = look.rotRate;
  spray->colorInitial = {look.color.x, look.color.y, look.color.z, 1};
  spray->colorFinal = {look.color.x, look.color.y, look.color.z, look.finalAlpha};
  spray->colorVar = {};
  spray->Start();
  return true;
}

void ThrowSplinters(VECTOR3 point, VECTOR3 direction) {
  auto* spray = CreateEffect<BALLISTICSPRAY>(point);
  if (!spray) return;
  spray->modelFile = "Models\\Effects\\DebrisTree1.MD3";
  spray->numBallistics = 8;
  spray->yaw = 1;
  spray->pitch = 0.5f;
  spray->useAngles = false;
  spray->emitDir = direction;
  spray->lifeSpan = kEmissionTime;
  spray->gravity = {0, -2, 0};
  spray->lifeSpanMin = 1;
  spray->lifeSpanMax = 3;
  spray->scaleMin = 0.8f;
  spray->scaleMax = 1.2f;
  spray->speedMin = 1;
  spray->speedMax = 2;
  spray->Start();
}

void ImpactTree(VECTOR3 point, VECTOR3 back) {
  if (Emit(kTreeDust, point, back)) ThrowSplinters(point, back);
}

void ImpactStatic(VECTOR3 point, VECTOR3 back) {
  if (Emit(kStoneDust, point, back)) Emit(kSparks, point, back);
}

// The dust flies back along the shot, but the grass goes straight up whatever the angle.
void ImpactTerrain(VECTOR3 point, VECTOR3 back) {
  if (Emit(kEarthDust, point, back)) Emit(kGrassBlades, point, {0, 1, 0});
}

void ImpactWater(VECTOR3 point) {
  // Lifted slightly, so that the ripples lie above the point of impact.
  SpawnRipples(point + VECTOR3{0, 0.01f, 0});
  ENTSPLASH2MGR::SpawnSplash(point, 0.05f, 12, 0.3f, 0.8f, 0.3f, 0.8f, 0.1f, 0.2f);
}

}  // namespace

std::optional<Scenery> SceneryOf(const ENTBASE* entity) {
  if (EntCast<ENTTREE1>(entity)) return Scenery::kTree;
  if (EntCast<STATICOBJECT>(entity)) return Scenery::kStaticObject;
  if (EntCast<ENTTERRAIN3>(entity)) return Scenery::kTerrain;
  if (EntCast<ENTWATERPLANE2>(entity)) return Scenery::kWater;
  return {};
}

// Sprays get the reversed direction, back towards the shooter: a shot along {0, 0, 1} throws dust
// along {0, 0, -1}. A new kind of scenery needs its own case, or it shows nothing.
void ShowImpact(Scenery scenery, VECTOR3 point, VECTOR3 shotDirection) {
  switch (scenery) {
    case Scenery::kTree:
      return ImpactTree(point, -shotDirection);
    case Scenery::kStaticObject:
      return ImpactStatic(point, -shotDirection);
    case Scenery::kTerrain:
      return ImpactTerrain(point, -shotDirection);
    case Scenery::kWater:
      return ImpactWater(point);
  }
}
