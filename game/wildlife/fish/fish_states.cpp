// ENTFISHKVT1: the states of its behaviour.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/entity/ent_tree.h"
#include "engine/platform/convert.h"
#include "engine/scene/effects/particle_spray.h"
#include "engine/scene/paths/fear.h"
#include "engine/world/water/ripple_burst.h"
#include "engine/world/water/water_plane.h"
#include "game/wildlife/creatures/steering.h"
#include "game/wildlife/fish/fish.h"

namespace {

using Fish = ENTFISHKVT1;

constexpr int kAttackingFishFear = 4;
constexpr int kPlayerNoiseFear = 6;
// Nearly seven hours, so in practice the timer does not end the state.
constexpr float kNoDecisions = 25000;  // seconds
constexpr float kLeapGravity = 4.9f;
constexpr float kLeapReach = 2.5f;
constexpr float kBellyUp = 1.4835f;

float RandomPause() { return SlRandFloatRange(3.5f, 7); }

}  // namespace

// The rows are indexed by FishState and must keep its order. ExitSwim clears only the swim clip,
// so a state that shares it has to deal with any other clip itself.
const std::array<StateSteps<Fish>, kFishStateCount> Fish::kStates = {{
    {&Fish::EnterIdle, &Fish::UpdateIdle, &Fish::ExitIdle},
    {&Fish::EnterSwim, &Fish::UpdateSwim, &Fish::ExitSwim},
    {&Fish::EnterAttack, &Fish::UpdateAttack, &Fish::ExitAttack},
    {&Fish::EnterThrash, &Fish::UpdateThrash, &Fish::ExitThrash},
    {&Fish::EnterHold, &Fish::UpdateHold, &Fish::ExitHold},
    {&Fish::EnterFlee, &Fish::UpdateFlee, &Fish::ExitSwim},
    {&Fish::EnterFollow, &Fish::UpdateFollow, &Fish::ExitSwim},
    {&Fish::EnterLeap, &Fish::UpdateLeap, &Fish::ExitSwim},
    {&Fish::EnterLift, &Fish::UpdateLift, &Fish::ExitLift},
    {&Fish::EnterLeave, &Fish::Spin},
    {&Fish::EnterDying, &Fish::UpdateDying, &Fish::ExitDying},
    {nullptr, &Fish::UpdateFade},
    {},
}};

void Fish::ChangeState(int newState) {
  if (!IsIndexOf(newState, kStates)) return;
  // Before the first state the number is -1 and there is nothing to exit. Changing to the present
  // state is allowed, and runs both its exit and its enter step.
  if (IsIndexOf(state, kStates)) kStates[state].Exit(*this);
  Enter(newState);
}

// Without the old state's exit step.
void Fish::Enter(int newState) {
  previousState = std::exchange(state, newState);
  // Only the very first state draws a random heading, and only if it is one of those up to the
  // leap.
  if (previousState == -1 && state <= FST_LEAP) heading.Reset(SlRandFloat(kTwoPi));
  kStates[state].Enter(*this);
}

void Fish::Decide() {
  // States without a case, such as thrash, hold and dying, simply carry on when the timer runs
  // out.
  switch (state) {
    case FST_IDLE:
      // Enter skips ExitIdle, so the idle clip is not cleared; Shadow blends it in or out as the
      // other fish stops or moves.
      if (targetFish && interested) return Enter(FST_FOLLOW);
      // The numbers 71 to 99 stay idle, 29 in 100; the rest swim.
      return ChangeState(SlRandInt(100) > 70 ? FST_IDLE : FST_SWIM);
    case FST_SWIM:
    case FST_FLEE:
      return ChangeState(FST_IDLE);
    case FST_FOLLOW:
      // EnterSwim leaves the decision timer alone, so about half of these swims end after a
      // quarter of a second. The others get the 9 to 12 seconds that Update has just drawn.
      if (SlRandInt(100) < 51) decisionTimer = 0.25f;
      [[fallthrough]];
    case FST_ATTACK:
    case FST_LEAP:
      return ChangeState(FST_SWIM);
    case FST_LIFT:
      return ChangeState(FST_LEAVE);
    case FST_LEAVE:
      // The countdown has to be set here, as the fade has no enter step. Removal follows after one
      // second, so only a goneFadeTimer of up to 1 fades out fully.
      fadeCountdown = goneFadeTimer;
      decisionTimer = 1;
      return Enter(FST_FADE);
    case FST_FADE:
      return ChangeState(FST_REMOVE);
  }
}

// How the states that swim somewhere begin and end.
void Fish::SetOff(Clip clip, float atSpeed) {
  body.BlendAtRandomTime(clip, 1, 0.5f);
  speed.target = atSpeed;
  // A negative timer makes the first update of a state choose its course at once. Until then the
  // target is the fish's own place, not one left over from the last state.
  stateTimer = -1;
  target = pos;
}

void Fish::Halt(Clip clip) {
  body.Clear(clip, 0.5f);
  target = pos;
}

// Idle

void Fish::EnterIdle() { SetOff(kIdleClip, 0); }

void Fish::ExitIdle() {
  body.Clear(kIdleClip, 0.5f);
  manner = Manner::kNone;
}

void Fish::UpdateIdle(float dt) {
  SwimVelocity(dt);
  Move(dt);
  if (!padDriven) Wander(dt);
  UpdateHold(dt);
  // Player noise always causes flight. With any other fear the species' leapChance decides: 0.25
  // makes one fright in four a leap.
  if (nearestFear)
    ChangeState(nearestFear->type != kPlayerNoiseFear && SlRandFloat(1) < traits.leapChance ? FST_LEAP : FST_FLEE);
  if (!targetFish && interested) LookForTargetFish();
}

void Fish::Wander(float dt) {
  if ((stateTimer -= dt) < 0) ChooseWander();
  KeepCourse(dt);
  // The decision is still made in idle, where a target and interest together lead to following.
  if (targetFish) DecideNextFrame();
}

void Fish::ChooseWander() {
  constexpr Manner kWanders[] = {Manner::kHover, Manner::kDrift, Manner::kTurn, Manner::kSink};
  const Manner drawn = kWanders[SlRandInt(4)];
  // Two drifts in a row are not allowed; the second becomes a hover.
  manner = drawn == Manner::kDrift && manner == Manner::kDrift ? Manner::kHover : drawn;
  // True for 81 to 99, 19 in 100. Losing interest also drops a fish already picked.
  interested = SlRandInt(100) >= 81;
  if (!interested) targetFish = nullptr;

  pitch.target = 0;
  depth.target = pos.y;
  if (manner == Manner::kTurn) heading.target += SlRandFloatRange(-3.0615921f, 3.0615921f);
  if (manner == Manner::kDrift || manner == Manner::kSink) {
    float height = pos.y + SlRandFloatRange(-0.3f, manner == Manner::kDrift ? 0.3f : 0);
    // The bounding box is in model space, where z is the height, so this keeps the fish's back
    // under the surface. The floor is applied after it and wins where the water is too shallow for
    // both.
    if (manner == Manner::kDrift && water) height = std::min(height, surface - boundingBox.max.z);
    depth.target = std::max(height, FloorAt(pos));
    depth.SetSmoothTime(2.5f);
  }
  stateTimer = RandomPause();
}

void Fish::LookForTargetFish() {
  constexpr int kFishLookedAt = 10;
  constexpr float kSightSq = 25;
  int lookedAt = 0;
  for (Fish& other : EntInstances<Fish>()) {
    // The fish itself and those out of sight count too, so only the first ten instances are ever
    // candidates.
    if (++lookedAt > kFishLookedAt) return;
    const VECTOR3 way = other.pos - pos;
    // Seen means nearer than 5 units, in the front half, and within the height band. An offset of
    // 1 and a depth of 2 take in fish from 1 below to 3 above.
    const bool seen = &other != this && Vec3LengthSq(way) < kSightSq &&
                      std::abs(way.y - traits.visDepthOffset) < traits.visDepth &&
                      Vec3Dot(Vec3Flat(way), Forward()) > 0;
    // A fish in sight is picked with a chance of about one in twenty each frame, so interest takes
    // a moment to settle.
    if (!seen || SlRandFloat(1) > 0.05f) continue;
    targetFish = &other;
    return;
  }
}

// Swimming and thrashing

void Fish::EnterSwim() { SetOff(kSwimClip, traits.swimSpeed); }

void Fish::SwimStep(float dt) {
  if ((stateTimer -= dt) < 0) {
    constexpr Manner kSwims[] = {Manner::kRoam, Manner::kForward, Manner::kBackward};
    const bool afterChase = previousState == FST_ATTACK || previousState == FST_FOLLOW || previousState == FST_LEAP;
    // After a chase or a leap only the first entry can be drawn, which sends the fish to a random
    // point of its area.
    manner = kSwims[SlRandInt(afterChase ? 1 : 3)];
    if (manner != Manner::kRoam) pitch.target = 0;
    if (manner == Manner::kRoam) AimAtRandomPoint();
    if (manner == Manner::kForward) AimAlong(Forward(), 0.3f, traits.swimSpeed);
    if (manner == Manner::kBackward) AimBackward();
  }
  // Backing up, the fish faces target but travels to backwardTarget, so arrival is judged by the
  // latter.
  if (ReachedPoint(manner == Manner::kBackward ? backwardTarget : target)) stateTimer = -1;
  KeepCourse(dt);
}

void Fish::AimAtRandomPoint() {
  VECTOR3 point = area.RandomPoint();
  if (CachedTerrain() && point.y < GroundHeight(point)) point.y = FloorAt(point);
  AimAt(point);
  // Thrashing uses this method too, and must keep its higher speed.
  speed.target = state == FST_THRASH ? traits.attackSpeed : traits.swimSpeed;
}

// It backs up, and keeps facing a point in front.
void Fish::AimBackward() {
  target = backwardTarget = pos;
  // The way back is limited by the edge of the area and by two fish heights. With 3 units to the
  // edge and a height of 0.5 it is 1, and the step is between 0.5 and 1. With no room, both
  // targets stay at the fish.
  const float way = std::min(area.ExitDistance(pos, -Forward()), 2 * FishHeight());
  if (way <= 0) return;
  const VECTOR3 step = Forward() * SlRandFloatRange(way / 2, way);
  target += step;
  target.y = std::max(target.y, FloorAt(target));
  backwardTarget -= step;
  stateTimer = 1;
  // Negative speed moves it tail first while it still steers to the target in front.
  speed.target = -traits.swimSpeed;
}

void Fish::EnterThrash() {
  SetOff(kThrashClip, traits.attackSpeed);
  speed.SetSmoothTime(0.25f);
  // Set after SetOff, which does not touch this timer. The thrash goes on until something else
  // changes the state.
  decisionTimer = kNoDecisions;
  hitWhileLeaping = false;
}

void Fish::ThrashStep(float dt) {
  if ((stateTimer -= dt) < 0 || ReachedPoint(target)) {
    AimAtRandomPoint();
    stateTimer = SlRandFloatRange(traits.thrashMinTime, traits.thrashMaxTime);
  }
  KeepCourse(dt);
}

// Idle uses this as well, to turn and tilt after its own movement.
void Fish::UpdateHold(float dt) {
  heading.Update(dt);
  pitch.Update(dt);
  BuildModelMatrix();
}

// Fleeing

void Fish::EnterFlee() { SetOff(kSwimClip, traits.fleeSpeed); }

void Fish::FleeStep(float dt) {
  if ((stateTimer -= dt) < 0) {
    // With no fear left the timer stays negative, so each frame looks again, and the fish aims at
    // its own place meanwhile.
    target = pos;
    if (nearestFear) {
      manner = Manner::kFlee;
      // The cross product with the fish's up axis is level and at right angles to the line from
      // the fear. For a fear straight along x the fish darts along z, and the random sign picks
      // the side.
      const VECTOR3 sideways = Vec3Normalize(Vec3Flat(Vec3Cross(modelMatrix.Row(1), pos - nearestFear->pos)));
      AimAlong(sideways * SlRandSignF(), 0.5f, traits.fleeSpeed);
      stateTimer = RandomPause();
    }
  }
  ReachedPoint(target);
  KeepCourse(dt);
}

// Following and attacking

void Fish::EnterFollow() {
  SetOff(kSwimClip, 1.2f * traits.swimSpeed);
  stateTimer = 0;
  decisionTimer = 250;
  manner = Manner::kApproach;
}

void Fish::FollowStep(float dt) {
  stateTimer -= dt;
  // Measured to the target of the frame before, ahead of the new aim. The limit is a squared
  // distance: a slack of 3 gives 3.0625, or 1.75 units.
  const bool near = IsWithin(target, slack + 0.0625f);
  const Fish* const other = targetFish;
  if (!other) return ChangeState(FST_SWIM);
  if (manner == Manner::kApproach) {
    // While approaching it aims one unit behind the other fish, not at the fish itself.
    AimAt(other->pos - other->Forward());
    speed.target = 1.1f * traits.swimSpeed;
  } else {
    Shadow(*other, near);
  }
  KeepCourse(dt);

  // The timer starts at 0, so an approach that leaves the area ends at once. Shadowing sets it to
  // 0.75 to 1.5 seconds, and may stray for that long.
  if (!InSwimArea() && stateTimer < 0) return ChangeState(FST_SWIM);
  if (near && manner == Manner::kApproach) {
    manner = Manner::kShadow;
    decisionTimer = 400;
    stateTimer = SlRandFloatRange(0.75f, 1.5f);
  } else if (near && stateTimer < 0) {
    // Shadow may have left either clip blended in, and ExitSwim clears only one of them.
    for (const Clip clip : {kIdleClip, kSwimClip}) body.Blend(clip, 0, 0.4f);
    ChangeState(FST_ATTACK);
    decisionTimer = 400;
  }
}

// It keeps the other's pace, and hovers when that one does.
void Fish::Shadow(const Fish& other, bool near) {
  float pace = Vec3Length(other.velocity);
  // A slow fish that is still far off is approached at swimming speed. Once near, its own pace
  // counts: 0.02 is below 0.05, and the follower hovers.
  if (!near && pace < 0.1f) pace = traits.swimSpeed;
  const bool moving = pace >= 0.05f;
  body.Blend(kIdleClip, moving ? 0 : 1, 0.4f);
  body.Blend(kSwimClip, moving ? 1 : 0, 0.4f);
  if (moving && !near) depth.target = other.pos.y;
  target = other.pos;
  speed.target = pace;
}

void Fish::EnterAttack() {
  body.BlendAtRandomTime(kAttackClip, 1, 0.5f);
  speed.target = traits.attackSpeed;
  speed.SetSmoothTime(0.2f);
  manner = Manner::kShadow;
  stateTimer = 2;
  // The attacker carries a fear, so that neighbours within 1 unit take fright. FindNearestFear
  // skips a fish's own.
  DropFear(1, kAttackingFishFear);
}

void Fish::ExitAttack() {
  body.Clear(kAttackClip, 0.5f);
  if (ownFear) ownFear->SetEnabled(0);
}

void Fish::AttackStep(float dt) {
  // If the prey is gone, the fish aims at its own place. Interest and target are dropped together
  // at the end, or idle would start the same chase again.
  if (targetFish)
    AimAt(targetFish->pos);
  else
    target = pos;
  if ((stateTimer -= dt) < 0 || ReachedPoint(target)) {
    interested = false;
    targetFish = nullptr;
    DecideNextFrame();
  }
  KeepCourse(dt);
  if (!InSwimArea()) ChangeState(FST_SWIM);
}

// Leaping

void Fish::EnterLeap() {
  SetOff(kSwimClip, traits.fleeSpeed);
  speed.SetSmoothTime(0.25f);
  decisionTimer = kNoDecisions;
  manner = Manner::kRising;

  const VECTOR3 direction = HeadingDirection(heading.current + SlRandFloatRange(-0.52f, 0.52f));
  const VECTOR3 point = pos + direction * SlRandFloatRange(0.2f * kLeapReach, kLeapReach);
  // Without water, or with a point outside the circle of the area, the leap is called off and the
  // next decision makes it a swim.
  if (!water || Vec3Length(Vec3Flat(point - area.centre)) > area.radius) return DecideNextFrame();
  target = {point.x, surface + SlRandFloatRange(2, 6), point.z};
  SpawnRipples({point.x, surface, point.z});
}

void Fish::UpdateLeap(float dt) {
  // The leap goes from rising to airborne to diving. Swimming velocity is left out in the air,
  // where only gravity changes the motion.
  if (manner == Manner::kAirborne) {
    Fly(dt);
    WatchForSplashdown();
  } else {
    SwimVelocity(dt);
    Move(dt);
    if (manner == Manner::kDiving) {
      FinishDive();
    } else if (pos.y > area.waterHeight) {
      manner = Manner::kAirborne;
      pitch.SetSmoothTime(0.1f);
      body.Clear(kSwimClip, 0.1f);
      body.Blend(kThrashClip, 1, 0.1f);
    }
  }
  TurnAnimations(heading.target - heading.current);
  SteerToTarget(dt);
  BuildModelMatrix();
}

void Fish::Fly(float dt) {
  velocity.y -= kLeapGravity * dt;
  // The spring takes over the speed of the flight, so the dive continues from it without a jump.
  speed.Reset(Vec3Length(velocity));
  pos.y -= kLeapGravity * dt * dt / 2;
  Move(dt);
}

void Fish::WatchForSplashdown() {
  // A point one second ahead along the path makes the nose follow the arc.
  target = pos + velocity;
  if (pos.y < area.waterHeight) {
    manner = Manner::kDiving;
    body.Clear(kThrashClip, 0.1f);
    body.Blend(kSwimClip, 1, 0.1f);
    AimDive();
  }
  const float ground = GroundHeight(pos);
  // Ground counts as a landing only where it rises above the water. The margin is three times what
  // the model reaches below its origin: a min.z of -0.1 gives 0.3.
  if (CachedTerrain() && ground > surface && pos.y - ground < -3 * boundingBox.min.z) {
    manner = Manner::kDiving;
    target.y = ground;
    landed = true;
  }
  if (manner == Manner::kDiving && speed.current > traits.swimSpeed) {
    speed.target = traits.swimSpeed;
    speed.SetSmoothTime(1);
  }
}

void Fish::AimDive() {
  target = pos;
  const std::optional<float> way = CachedTerrain() ? CachedTerrain()->RayHitTest(pos, Forward()) : std::nullopt;
  if (!way) return;
  if (GroundHeight(pos) > surface) {
    target += Forward() * (1.1f * *way);
    target.y = GroundHeight(target);
  } else {
    // It stops short of what the ray hit: 4 units ahead gives a dive of 2.2 to 3.4, and 10 units
    // are capped at 4.
    target += Forward() * std::min(SlRandFloatRange(0.55f * *way, 0.85f * *way), 4.0f);
    lastDistanceSq = FLT_MAX;
  }
}

void Fish::FinishDive() {
  // Kept at the present height throughout the dive, so the depth spring does not pull the fish
  // back to where it was before the leap.
  depth.Reset(pos.y);
  if (!ReachedPoint(target)) return;
  if (landed) return ChangeState(FST_LEAVE);
  // Undoes the quick tilt that was set for the flight.
  pitch.SetSmoothTime(0.5f);
  if (hitWhileLeaping) ChangeState(FST_THRASH);
}

// The ways out

void Fish::EnterLift() {
  body.Blend(kThrashClip, 1, 0);
  for (const Clip clip : {kTurnLeftClip, kTurnRightClip}) body.BlendAtRandomTime(clip, 1, 0.5f);
  speed.target = pitch.target = 0;
  decisionTimer = 5000;
  // Three units above the water, or above the fish itself where there is none.
  target = {pos.x, (water ? area.waterHeight : pos.y) + 3, pos.z};
  depth.SetSmoothTime(0.25f);
  depth.target = target.y;
  CreateDroplets();
}

void Fish::UpdateLift(float dt) {
  SwimVelocity(dt);
  Move(dt);
  pitch.Update(dt);
  depth.Update(dt);
  // The spring alone decides the height, replacing whatever Move made of it. As it only creeps up
  // to its target, the lift counts as done 0.05 below it.
  pos.y = depth.current;
  Spin(dt);
  if (target.y <= pos.y + 0.05f) ChangeState(FST_LEAVE);
}

void Fish::ExitLift() {
  if (droplets) droplets->rate = 0;
}

void Fish::EnterLeave() {
  body.BlendAtRandomTime(kThrashClip, 1, 0.5f);
  decisionTimer = 4;
}

void Fish::Spin(float dt) {
  // The target keeps running ahead of the spring, so the turn does not settle; a full circle takes
  // just under five seconds.
  heading.target += 1.3f * dt;
  heading.Update(dt);
  BuildModelMatrix();
}

void Fish::EnterDying() {
  decisionTimer = 10;
  body.Blend(kIdleClip, 1, 0);
  for (const Clip clip : {kTurnLeftClip, kTurnRightClip}) body.Clear(clip, 0.5f);
  speed.SetSmoothTime(3);
  speed.target = pitch.target = 0;
  heading.target = heading.current;
}

void Fish::UpdateDying(float dt) {
  SwimVelocity(dt);
  Move(dt);
  pitch.Update(dt);
  roll.Update(dt);
  // The roll starts only when the fish is nearly level, and the first test keeps this from running
  // twice.
  if (roll.target != kBellyUp && std::abs(pitch.current) <= 0.09f) {
    dying = true;
    roll.target = kBellyUp;
    // Both get the same value, so the clip starts at full speed: with 8 seconds left the duration
    // is 8, and at 4 seconds the speed is a half.
    dyingDuration = decisionTimer = std::max(decisionTimer, 2.0f);
  }
  if (dying) {
    // The floor stops the timer from running out in normal frames, so the clip slows to a crawl
    // but does not run backwards.
    decisionTimer = std::max(decisionTimer, 0.2f);
    mAnimSpeedScale = decisionTimer / dyingDuration;
  }
  BuildModelMatrix(true);
}

void Fish::UpdateFade(float dt) {
  // A fade requested without going through Decide has a countdown of -1 and leaves the alpha
  // alone.
  if (fadeCountdown <= 0) return;
  fadeCountdown = std::max(fadeCountdown - dt, 0.0f);
  body.SetAlpha(goneFadeTimer > 0 ? fadeCountdown / goneFadeTimer : 0);
}
