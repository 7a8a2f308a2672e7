/*
 * Carries a projectile from launch to removal. Until isFired is set, Update does nothing; after
 * that each update ages it, flies it one step and tests the way from lastPos to pos against
 * entities, terrain and water, in that order. A hit sets stuck, which ends flight and tests and
 * leaves only the ageing of a stuck projectile. The matrices are copies of pos and orientation, so
 * whatever changes either must call UpdateMatrices before the matrices are used.
 */
#include "game/player/shots/projectile.h"

#include "engine/entity/entity.h"
#include "engine/entity/hit_test.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/world/water/water_plane.h"
#include "game/player/shots/ballistics.h"
#include "game/player/shots/hit_record.h"
#include "game/player/targets/tactical_target.h"

namespace {

constexpr float kSpinUpTime = 0.1f;
constexpr float kStuckForGood = 1e8f;
constexpr float kExpiringLife = 0.5f;
constexpr float kBuriedDepth = 0.5f;
constexpr int kSoundGroup = 10;

constexpr int kPreviewSteps = 2000;
constexpr float kPreviewStepTime = 0.0016f;
constexpr float kPreviewDiameter = 0.006f;

// Shared, so that the bullet that a gun makes ready after a station's shots are cleared reads no file.
struct {
  ResRef<DS2SAMPLE> water;
  int keepers = 0;  // the registered classes
} gSounds;

bool IsSolid(const ENTBASE* entity) {
  // Water planes do not count as solid, because TestWater deals with them and the projectile flies
  // on through.
  return entity && !entity->TestFlags(EF_PASSABLE) && !EntCast<ENTWATERPLANE2>(entity);
}

// Straight up or down, any other way must serve as up.
MAT4 Facing(VECTOR3 velocity) {
  // A vertical velocity is parallel to the usual up axis and leaves the sideways axes undefined,
  // hence the z axis in its place. A zero velocity has no direction at all and gets the identity.
  if (velocity.x != 0 || velocity.z != 0) return Mat4FromDir(Vec3Normalize(velocity));
  return velocity.y == 0 ? Mat4Identity() : Mat4FromDir(Vec3Normalize(velocity), kAxisZ);
}

}  // namespace

void ENTKVT1PROJECTILE::AddPosition(PropertyList<ENTKVT1PROJECTILE> props) {
  AddName(props);
  props.Caption("Position");
  props.Vector3("pos", &Self::pos);
  props.Bool("agl", &Self::agl, true);
  props.Float("aglOffset", &Self::aglOffset, 1);
}

void ENTKVT1PROJECTILE::AddDynamics(PropertyList<ENTKVT1PROJECTILE> props) {
  props.Caption("Appearance");
  props.String("modelFile", &Self::modelFile, kFileNameSize);
  props.Vector3("scale", &Self::scale, {1, 1, 1});
  props.Float("visFactor", &Self::visFactor, 1);
  props.Caption("Dynamics");
  props.Bool("testCollisions", &Self::testCollisions, true);
  props.Bool("useAppTime", &Self::useAppTime, true);
  props.Float("stuckTimeout", &Self::stuckTimeout, 0.5f);
  props.Float("maxDist", &Self::maxDist, 50);
  props.Int("hitPoints", &Self::hitPoints, 100);
  props.Float("rollRate", &Self::rollRate, 1);
}

void ENTKVT1PROJECTILE::AddPlayer(PropertyList<ENTKVT1PROJECTILE> props) {
  props.Caption("Misc:");
  props.Int("playerId", &Self::playerId);
}

// Life

void ENTKVT1PROJECTILE::KeepClassSounds() {
  // Only the first keeper loads the file; later ones just raise the count.
  if (gSounds.keepers++ == 0) gSounds.water = DS2SAMPLE::CreateFromWav(gDp.Make("Sound\\Props\\ArrowHitsWater01.wav"));
}

void ENTKVT1PROJECTILE::ReleaseClassSounds() {
  // The first test keeps the count from going below zero when there is a release without a keeper.
  if (gSounds.keepers > 0 && --gSounds.keepers == 0) gSounds.water.Reset();
}

int ENTKVT1PROJECTILE::Init() {
  SetFlags(EF_DRAWREFLECTION);
  spinSpring.SetSmoothTime(kSpinUpTime);
  return Super::Init();
}

int ENTKVT1PROJECTILE::Start() {
  // Having no model is no fault in a projectile.
  if (modelFile.empty())
    ENTTYPICAL::Start();  // NOLINT(bugprone-parent-virtual-call): STATICOBJECT would look for the model
  else
    Super::Start();
  // Start puts visFactor and testCollisions back to these values, so a caller that wants others
  // must set them afterwards.
  visFactor = 1;
  distanceFlown = rollAngle = stuckTime = life = 0;
  rollRate = -4 * kTwoPi;
  stuck = attached = false;
  water = {};
  testCollisions = true;
  return Recalc();
}

int ENTKVT1PROJECTILE::Recalc() {
  lastPos = pos;
  UpdateMatrices();
  return 1;
}

void ENTKVT1PROJECTILE::OnDestroy() {
  EntNotifyRemoved(GetRoot(), *this);
  Super::OnDestroy();
}

void ENTKVT1PROJECTILE::Place(VECTOR3 position, VECTOR3 newVelocity) {
  pos = position;
  velocity = newVelocity;
  orientation = Facing(velocity);
  Recalc();
}

void ENTKVT1PROJECTILE::SetSpin(float radiansPerSecond, float smoothTime) {
  // Starting from 0 makes the roll build up from rest, even if the spring was already turning.
  spinSpring.Reset(0);
  spinSpring.SetTarget(radiansPerSecond);
  spinSpring.SetSmoothTime(smoothTime);
}

void ENTKVT1PROJECTILE::UpdateMatrices() {
  modelMatrix = orientation;
  modelMatrix.SetPosition(pos);
  localMatrix = worldMatrix = modelMatrix;
}

// Flight

int ENTKVT1PROJECTILE::Update(float dt) {
  if (!isFired) return kVisitChildren;
  // Ageing comes before the flight, so a projectile whose time is up neither moves nor hits
  // anything in its last update.
  if (stuck ? AgeStuck(dt) : Age(dt)) {
    Destroy();
    return kSkipChildren;
  }
  if (stuck) return kVisitChildren;

  Fly(dt);
  // A very short dt can round to no sub-steps at all. The tests are then skipped, as a step of
  // zero length has no direction to normalise.
  if (testCollisions && pos != lastPos) {
    TestEntities();
    TestTerrain();
    TestWater();
  }
  return kVisitChildren;
}

bool ENTKVT1PROJECTILE::AgeStuck(float dt) {
  UpdateMatrices();
  stuckTimeout = kStuckForGood;
  stuckTime += dt;
  // attachedTo becomes empty when its entity goes, and attached tells that case from a projectile
  // in terrain, which never had one. With the timeout raised to 1e8 seconds, the loss of the
  // entity is in practice what ends it here.
  return stuckTime > stuckTimeout || (attached && !attachedTo);
}

bool ENTKVT1PROJECTILE::Age(float dt) {
  // A life of 0 is no limit, so such a projectile never expires here.
  if (life <= 0) return false;
  life -= dt;
  // Sent in every update of the last half second, not once, so handlers must bear repeats. In the
  // final update it comes before the done and lost events.
  if (life <= kExpiringLife) GetRoot()->GameEventPre(KVT1_PROJECTILEEXPIRING);
  if (life > 0) return false;
  GetRoot()->GameEventPre(KVT1_PROJECTILEDONE);
  GetRoot()->GameEventPre(KVT1_SHOTLOST);
  return true;
}

void ENTKVT1PROJECTILE::Fly(float dt) {
  lastPos = pos;
  distanceFlown += dt * Vec3Length(velocity);
  rollAngle += dt * spinSpring.Get();
  // The step is flown with the facing from its start; only then is the orientation turned to the
  // new velocity, ready for the next update.
  FlyProjectile(pos, velocity, orientation, dt);
  orientation = Facing(velocity);
  spinSpring.Update(dt);
  UpdateMatrices();
}

int ENTKVT1PROJECTILE::DrawDev() {
  if (isFired) return kVisitChildren;
  VECTOR3 point = pos;
  VECTOR3 motion = velocity;
  // Works on copies, so the projectile itself stays put. Each step of 0.0016 seconds rounds to one
  // sub-step of 1/700, so the 2000 spheres show about 2.9 seconds of flight.
  for (int step = 0; step < kPreviewSteps; ++step) {
    FlyProjectile(point, motion, Facing(motion), kPreviewStepTime);
    DevDrawSphere(point, kPreviewDiameter);
  }
  return kVisitChildren;
}

// Hits

void ENTKVT1PROJECTILE::TestEntities() {
  std::array<ENTHITREC, 10> room;
  const std::span<ENTHITREC> hits = EntHitTestSegment(GetRoot(), lastPos, pos, room);
  const VECTOR3 direction = Vec3Normalize(pos - lastPos);
  // A tactical target takes precedence: the first solid one in the list is hit and the rest are
  // ignored, even if another solid thing comes earlier in the list.
  for (const ENTHITREC& hit : hits)
    if (IsSolid(hit.entity) && EntCast<ENTTACTICALTARGET>(hit.entity.Get())) return StickIn(hit, direction);
  // Without a target each solid hit is reported in turn, and the last one reported holds the
  // projectile. IsAlive is asked each time because a handler of the event may have destroyed it.
  for (const ENTHITREC& hit : hits)
    if (IsAlive() && IsSolid(hit.entity)) StickIn(hit, direction);
}

void ENTKVT1PROJECTILE::StickIn(const ENTHITREC& hit, VECTOR3 direction) {
  // The distance counts from lastPos along the unit direction. Position and matrices are settled
  // before the report, so handlers see the projectile where it sticks.
  pos = stuckPoint = lastPos + direction * hit.distance;
  UpdateMatrices();
  attached = true;
  attachedTo = hit.entity;
  ReportHit(hit.entity, direction);
}

// For a terrain that the segment did not find.
void ENTKVT1PROJECTILE::TestTerrain() {
  ENTGROUND* const terrain = CachedTerrain();
  if (stuck || !terrain) return;
  // Only half a unit under the surface counts: with ground at 10, a projectile at 9.6 flies on and
  // one at 9.4 is stopped. This leaves the segment test the first chance at a hit.
  const float buried = terrain->HeightAt(pos) - kBuriedDepth;
  if (pos.y >= buried) return;
  const VECTOR3 direction = Vec3Normalize(pos - lastPos);
  stuckPoint = lastPos + direction * kBuriedDepth;
  stuckPoint.y = buried;
  ReportHit(terrain, direction);
}

void ENTKVT1PROJECTILE::ReportHit(ENTBASE* target, VECTOR3 direction) {
  // Set before the events go out, so handlers already find it stuck. The done event precedes the
  // hit event.
  stuck = true;
  const GAMEEVENTARGS hit = HitRecord{this, target, stuckPoint, direction}.ToArgs();
  GetRoot()->GameEventPre(KVT1_PROJECTILEDONE, GAMEEVENTARGS().SetEntity(2, this));
  GetRoot()->GameEventPre(KVT1_PROJECTILEHIT, hit);
}

// What it stuck in took it, wherever the surface lies.
void ENTKVT1PROJECTILE::TestWater() {
  // A hit on terrain leaves attached false, so a projectile that crossed water on its way to the
  // bottom still splashes.
  if (attached) return;
  const std::optional<VECTOR3> entry = water.Test(lastPos, pos);
  if (!entry) return;
  SplashShot(*entry, kSoundGroup, gSounds.water);
  OnImpact();
}
