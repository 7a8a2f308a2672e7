/*
 * Moves, steers and draws one bird of a flock. Update runs the timers and moves the bird by its
 * velocity; Steer, which the flock calls in turns, changes that velocity by the flock's rules,
 * obstacles, fear and perching. The mode goes from flying through landing, perched and taking off
 * back to flying, and perchTimer measures both the time until a descent and the time on the perch.
 * The height in pos is relative to groundOffset, which Place adds. Without a parent flock a bird
 * is neither steered nor drawn.
 */
#include "game/wildlife/ambient/flock_bird.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/random.h"
#include "engine/platform/sound/sound.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/render/model/mdl3ex.h"
#include "engine/scene/paths/fear.h"
#include "engine/scene/surfaces/simple_water.h"
#include "engine/world/sky/environment.h"
#include "game/wildlife/ambient/bird_flock.h"
#include "game/wildlife/creatures/creature_sounds.h"

namespace {

constexpr BOX3 kSearchBox = BoxSetHalfSize(2.5f);
constexpr float kLongestSilence = 400;
constexpr float kFearTime = 8;
constexpr char kFearClass[] = "CauseOfFear";
constexpr float kPerchHeight = 0.4f, kPerchSink = 0.17f, kPerchPitch = -0.8f;
constexpr float kMostRoll = 0.6f;
constexpr float kDivePitch = 0.45f, kGlideRoll = 0.3f;

float ChooseFlapLimit() { return kPi * SlRandRange(1, 8); }
// Yaw is 0 along +z and a quarter turn along +x.
float YawOf(VECTOR3 velocity) { return kHalfPi - std::atan2(velocity.z, velocity.x); }
VECTOR3 Flattened(VECTOR3 v, float verticalShare) { return {v.x, v.y * verticalShare, v.z}; }

// The first water plane decides, then the environment's fog height, then 0. Land compares the
// ground with this level.
float WorldWaterLevel() {
  if (const auto* const water = EntFirstInstance<ENTWATERPLANE1>()) return water->pos.y;
  const auto* const environment = EntFirstInstance<ENTENVIRONMENT>();
  return environment ? environment->uwFogElv : 0;
}

// The first children that pass the test; the remaining slots are emptied.
template <class T, size_t N, class Test>
void CollectChildren(const ENTBASE* parent, std::array<EntRef<T>, N>& found, const Test& test) {
  found = {};
  if (!parent) return;
  size_t count = 0;
  for (T& child : parent->Children<T>()) {
    if (test(child)) found[count++] = &child;
    // Returns once the array is full, before another match could be written past its end. The
    // first N matches in child order are kept, not the nearest.
    if (count == N) return;
  }
}

}  // namespace

void BIRD::RegisterProperties(PropertyList<BIRD>& props) {
  AddName(props);
  props.Caption("Position:");
  props.Vector3("pos", &Self::pos);
  props.Vector3("velocity", &Self::velocity);
  props.Bool("agl", &Self::agl, true);
  props.Caption("Orientation:");
  props.Angle("yaw", &Self::yaw);
  props.Angle("pitch", &Self::pitch);
  props.Angle("roll", &Self::roll);
  props.Caption("Misc:");
  props.Vector3("scale", &Self::scale, {1, 1, 1});
  props.Float("visFactor", &Self::visFactor, 1);
  AddStartCommand(props);
}

BIRDFLOCK* BIRD::Flock() const { return EntCast<BIRDFLOCK>(Parent()); }

int BIRD::Init() {
  Super::Init();
  agl = true;
  boundingBox = BoxSetHalfSize(0.5f);
  ClearFlags(EF_PICKUPABLE);
  SetFlags(EF_PASSABLE);
  return 0;
}

int BIRD::Start() {
  Super::Start();
  const BIRDFLOCK* const flock = Flock();
  // Outside a flock the timers that the flock's settings scale stay as they are.
  if (flock) driftTimer = SlRandFloat(flock->driftFrequency);
  mode = kFlying;
  if (flock) perchTimer = SlRandFloat(flock->perchFrequency);
  // Random phases, speeds and timers keep the birds from flapping and calling in step.
  flapPhase = SlRandFloat(10);
  flapSpeed = SlRandFloatRange(0.7f, 1.3f);
  flapLimit = ChooseFlapLimit();
  callTimer = SlRandFloat(kLongestSilence);
  if (flock) searchTimer = SlRandFloat(flock->searchFrequency);
  fearTimer = 0;
  // Must come before FindObstacles, whose search box is placed by the matrix that this sets.
  Recalc();
  if (flock) {
    FindNeighbors(*flock);
    FindObstacles();
  }
  return 1;
}

int BIRD::Recalc() {
  groundOffset = agl ? GroundHeight(pos) : 0;
  waterLevel = WorldWaterLevel();
  Place();
  return 1;
}

void BIRD::Place() {
  modelMatrix = Mat4Scaling(scale) * Mat4FromRollPitchYaw(roll, pitch, yaw);
  modelMatrix.SetPosition(pos + kUp * (groundOffset - (mode == kPerched ? kPerchSink : 0)));
  collisionBox = BoxTransform(boundingBox, modelMatrix);
}

int BIRD::Update(float dt) {
  if (const BIRDFLOCK* const flock = Flock()) UpdateTimers(dt, *flock);
  pos += velocity * dt;
  // A negative height is below the ground, so the bird is put back just above it.
  if (pos.y < 0) pos.y = 0.1f;
  // A perched bird has no velocity to take angles from; it keeps its last yaw and the pitch that
  // Perch gives it.
  if (mode != kPerched) {
    yaw = YawOf(velocity);
    // Level flight gives 0 and a descent a positive pitch: 2 forward and 2 down give a quarter of
    // pi, about 0.785, which is above kDivePitch.
    pitch = std::atan2(Vec3Length(Vec3Flat(velocity)), velocity.y) - kHalfPi;
  }
  Place();
  return kVisitChildren;
}

void BIRD::UpdateTimers(float dt, const BIRDFLOCK& flock) {
  // Climbing quickens the wings and sinking slows them: at a flapSpeed of 1, rising at 1 gives
  // 1.25 a second and falling at 1 gives 0.75.
  flapPhase += (flapSpeed + velocity.y * 0.25f) * dt;
  perchTimer -= dt;
  driftTimer -= dt;
  callTimer -= dt;
  // Counts up, unlike the other timers; Steer resets it after a search.
  searchTimer += dt;
  if (IsAfraid()) {
    // Fear brings the next call nearer: with fearTimer at 8, callTimer loses nine seconds in one,
    // and less as the fear fades.
    callTimer -= dt * fearTimer;
    fearTimer -= dt;
  }
  // The timer runs on below zero. With the default settings a bird follows its neighbours for up
  // to 30 seconds, then drifts alone for 4 before a new time is drawn.
  if (driftTimer < -flock.driftTime) driftTimer = SlRandFloat(flock.driftFrequency);
  if (callTimer >= 0) return;
  DS2SAMPLE* const call = flock.calls[SlRandInt(BIRDFLOCK::kCallCount)];
  Ds2Play3d(kWildlifeSoundGroup, call, SlRandRange(1, 5), 1, modelMatrix.Position(), 30, 120);
  callTimer = SlRandFloat(kLongestSilence);
}

void BIRD::Steer(float dt) {
  const BIRDFLOCK* const flock = Flock();
  if (!flock) return;
  if (mode == kPerched) {
    Perch(*flock);
    return;
  }

  // Damps climbing and sinking: a step of 0.1 keeps 95 per cent of the vertical velocity.
  velocity.y *= 1 - dt * 0.5f;
  if (searchTimer > flock->searchFrequency) {
    FindNeighbors(*flock);
    FindObstacles();
    CheckFear();
    searchTimer = 0;
  }
  // A drifting bird ignores its neighbours, but the boundary and obstacle rules below still hold
  // for it.
  if (driftTimer > 0) velocity += FollowNeighbors(*flock) * dt;
  velocity += KeepWithinRange(*flock) * (flock->rules[BIRDFLOCK::kBoundary] * dt);
  velocity += AvoidObstacles(*flock) * (flock->rules[BIRDFLOCK::kAvoidance] * dt);
  const VECTOR3 descent = Perch(*flock);  // which may set the velocity itself
  velocity += (descent + Flee()) * dt;
  // Comes after all the pushes, so that their sum cannot exceed the speed limits.
  LimitSpeed(*flock);

  // Banks by the rate of turn: yaw is still that of the last Update, while velocity is already the
  // new one. A turn of 0.02 in a step of 0.05 gives a roll of 0.4. A step of zero is left out, as
  // it would divide by zero.
  if (dt > 0) roll = FltClamp((yaw - YawOf(velocity)) / dt, -kMostRoll, kMostRoll);
  if (flapPhase > flapLimit) {
    // A negative phase is a glide, with level wings until it reaches 0 again. The longest pause is
    // 3 in level flight, 2.75 when rising at 1 and 3.25 when sinking at 1.
    flapPhase = -SlRandFloat(3 - velocity.y * 0.25f);
    flapLimit = ChooseFlapLimit();
  }
}

void BIRD::FindNeighbors(const BIRDFLOCK& flock) {
  CollectChildren(&flock, neighbors, [&](const BIRD& other) {
    const VECTOR3 offset = other.pos - pos;
    // Height counts for a third in the squared distance, so with a neighborDist of 8 a bird
    // straight above is a neighbour up to about 13.9 away.
    return &other != this && Vec3Dot(offset, Flattened(offset, 0.33f)) < FltSquare(flock.neighborDist);
  });
}

void BIRD::FindObstacles() {
  const BOX3 searchBox = SearchBox();
  // Looks only at the direct children of the entity named First; without one, the list is emptied.
  CollectChildren(EntFindName(GetRoot(), "First"), obstacles, [&](const ENTBASE& other) {
    const BOX3* const box = other.GetCollisionBox();
    return box && !other.TestFlags(EF_PASSABLE) && BoxOverlapsBox(*box, searchBox);
  });
}

BOX3 BIRD::SearchBox() const { return BoxTransform(kSearchBox, modelMatrix); }

void BIRD::CheckFear() {
  if (!EntFindClassNode(kFearClass)) return;  // spares a walk of the whole world
  std::array<ENTBASE*, 20> causes{};
  // Takes the first cause whose radius reaches the bird, which need not be the nearest.
  for (ENTBASE* const cause : std::span(causes).first(EntCollectClass(GetRoot(), kFearClass, causes))) {
    const auto* const fear = EntCast<ENTFEAR>(cause);
    if (!fear || fear->radius <= Vec3Distance(fear->pos, pos)) continue;
    fearTimer = kFearTime;
    fearSource = cause;
    return;
  }
}

// Cohesion, separation and alignment, with their weights.
VECTOR3 BIRD::FollowNeighbors(const BIRDFLOCK& flock) const {
  VECTOR3 offsets, separation, velocities;
  float count = 0, offsetCount = 0;
  for (const EntRef<BIRD>& neighbor : neighbors) {
    if (!neighbor) continue;
    const VECTOR3 offset = neighbor->pos - pos;
    // A perched neighbour weighs double in the average: one perched at 6 and one flying at 0 give
    // 4.
    const float pull = neighbor->mode == kPerched ? 2 : 1;
    offsets += offset * pull;
    offsetCount += pull;
    // Points away from a neighbour that is too near, by the distance that is lacking: at 1 from
    // it, with a minDistance of 3.5, the push is 2.5.
    if (Vec3Length(offset) < flock.minDistance) separation += offset - Vec3Normalize(offset) * flock.minDistance;
    velocities += neighbor->velocity;
    ++count;
  }
  // Leaves before the divisions below, which need at least one neighbour.
  if (count == 0) return {};
  const float urge = fearTimer < 0 ? -5 : mode == kLanding ? 3 : 1;
  return Flattened(offsets / offsetCount, 0.6f) * (flock.rules[BIRDFLOCK::kCohesion] * urge) +
         Flattened(separation, 0.5f) * flock.rules[BIRDFLOCK::kSeparation] +
         (velocities / count - velocity) * flock.rules[BIRDFLOCK::kAlignment];
}

// Each push is a little askew, so that the bird wheels round.
VECTOR3 BIRD::KeepWithinRange(const BIRDFLOCK& flock) const {
  struct Pushes {
    VECTOR3 below, above;
  };
  static constexpr Pushes kPushes[] = {{{1, -0.234f, 0.213f}, {-1, -0.234f, 0.213f}},
                                       {{0, 1, 0.214f}, {0.123f, -1, 0.123f}},
                                       {{0.213f, 0.234f, 1}, {0.213f, 0.234f, -1}}};
  VECTOR3 push;
  // Pushes of several axes add up: beyond maxRange.x and below minRange.y gives (-1, 0.766,
  // 0.427).
  for (int axis = 0; axis < 3; ++axis) {
    if (pos[axis] < flock.minRange[axis])
      push += kPushes[axis].below;
    else if (pos[axis] > flock.maxRange[axis])
      push += kPushes[axis].above;
  }
  return push;
}

VECTOR3 BIRD::AvoidObstacles(const BIRDFLOCK& flock) const {
  VECTOR3 push;
  for (const EntRef<ENTBASE>& obstacle : obstacles) {
    // The list dates from the last search, so an obstacle may be gone or out of reach by now.
    if (!obstacle || !BoxOverlapsBox(*obstacle->GetCollisionBox(), SearchBox())) continue;
    VECTOR3 away = Vec3Normalize(modelMatrix.Position() - BoxCenter(*obstacle->GetCollisionBox()));
    // An obstacle whose centre is higher pushes only sideways, never down.
    away.y = std::max(away.y, 0.0f);
    push += away * flock.minDistance;
  }
  return push;
}

// Advances the mode and returns a pull for Steer to add, which is zero except while a flying bird
// goes down to land.
VECTOR3 BIRD::Perch(const BIRDFLOCK& flock) {
  switch (mode) {
    case kFlying:
      if (perchTimer >= 0) break;
      if (pos.y < flock.minRange.y) mode = kLanding;
      return kDown;
    case kLanding:
      Land(flock);
      break;
    case kPerched:
      velocity = {};
      pitch = kPerchPitch;
      roll = 0;
      if (perchTimer < 0 || IsAfraid()) mode = kTakingOff;
      break;
    case kTakingOff:
      // The boundary rule lifts the bird back into the flight box. Only then is a new perchTimer
      // drawn; a negative one would send a flying bird straight down again.
      if (pos.y <= flock.minRange.y) break;
      mode = kFlying;
      perchTimer = SlRandFloat(flock.perchFrequency);
      break;
  }
  return {};
}

void BIRD::Land(const BIRDFLOCK& flock) {
  groundOffset = GroundHeight(pos);
  // Over water the bird stays in landing mode and flies on until higher ground lies below it.
  if (groundOffset > waterLevel) {
    // Slows the descent near the ground: at a height of 3 it sinks at 1, and from 2.1 down at 0.7.
    // LimitSpeed later cuts any faster rate to 1.
    velocity.y = FltClamp(pos.y / -3, -2, -0.7f);
    if (pos.y < kPerchHeight) {
      mode = kPerched;
      perchTimer = SlRandFloat(flock.perchDuration);
    }
  }
  // Comes last, so that fear overrules a perch reached just above.
  if (IsAfraid()) mode = kTakingOff;
}

VECTOR3 BIRD::Flee() const { return IsAfraid() && fearSource ? pos - fearSource->CopyPos() : VECTOR3{}; }

void BIRD::LimitSpeed(const BIRDFLOCK& flock) {
  const VECTOR3 level = Vec3Flat(velocity);
  // Level and vertical speed are limited apart, so a steep climb takes nothing from minSpeed.
  velocity = Vec3Normalize(level) * FltClamp(Vec3Length(level), flock.minSpeed, flock.maxSpeed) +
             kUp * FltClamp(velocity.y, -1, 1);
}

int BIRD::ChoosePose() const {
  if (mode == kPerched) return BIRDFLOCK::kPerched;
  if (pitch > kDivePitch) return BIRDFLOCK::kDive;
  if (std::abs(roll) > kGlideRoll || driftTimer < 0 || flapPhase < 0) return BIRDFLOCK::kWingsLevel;
  // Turns the sine into a pose from 0 to 4: -1 gives 0, 0 gives 2 and 1 gives 4. The upper limit
  // keeps it below kDive.
  return static_cast<int>(FltClamp((std::sin(10 * flapPhase) + 0.99f) * 2.2f, 0, BIRDFLOCK::kDive - 1));
}

int BIRD::Draw() {
  const BIRDFLOCK* const flock = Flock();
  const MDL3EX* const model = flock ? flock->ModelFor(ChoosePose()) : nullptr;
  if (!model || !TestClassFlags(ECF_DRAW)) return kVisitChildren;
  Mdl3SetLodScale(D3dGetViewDistScale() * visFactor);
  D3dSetWorld(modelMatrix);
  model->Draw();
  return kVisitChildren;
}
