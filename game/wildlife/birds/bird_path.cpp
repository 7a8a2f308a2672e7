// A game bird's flight along a path. It flaps while it climbs or flies level, and glides while it descends.

#include "engine/entity/entity.h"
#include "engine/scene/paths/waypoint_path.h"
#include "game/wildlife/birds/game_bird.h"

namespace {

constexpr float kArrivalDistance = 1.5f;
constexpr float kLeastTimeToClimb = 0.01f;
// The shares of its speed that a right-angled turn and the steepest climb cost.
constexpr float kTurnCost = 0.1f, kClimbCost = 0.65f;
constexpr float kSteepestClimb = 4;  // metres a second
constexpr float kSpeedChangeTime = 1.5f;

}  // namespace

// Without a path, or with an index past the limit, the bird stays where it is. It also stays when
// there is no next waypoint, since only the last line moves it.
void ENTBIRD1::SetPath(ENTWPTPATH* newPath, int index) {
  path = newPath;
  if (!path || index >= ENTWPTPATH::kMaxWaypoints) return;
  prevWpt = path->GetWaypoint(index);
  nextIndex = index + 1;
  HeadFor(path->GetWaypoint(nextIndex));
  if (!nextWpt) return;
  FaceToward(*nextWpt);
  if (prevWpt) pos = prevWpt->CopyPos() + pathOffset;
}

void ENTBIRD1::HeadFor(ENTBASE* waypoint) {
  nextWpt = waypoint;
  if (waypoint) target = waypoint->CopyPos();
}

void ENTBIRD1::FaceToward(const ENTBASE& entity) {
  if (!entity.GetPos()) return;
  heading.Reset(Vec3Heading(Vec3Normalize(*entity.GetPos() - pos)));
  BuildModelMatrix();
}

// While it climbs, a timer that runs out is only drawn anew and the clip goes on. In level flight,
// a vertical speed of exactly 0, the end of the timer leads to the glide, and the end of the glide
// leads back here.
void ENTBIRD1::UpdatePathFlap(float dt) {
  FlyAlongPath(dt);
  // FollowPath may have ended the flight within this step. Going on could replace BST_GONE with
  // another state.
  if (state == BST_GONE) return;
  if (timer > 0 && verticalSpeed >= 0) return DieOrObey(BST_FALL);
  if (verticalSpeed <= 0) return ChangeState(BST_PATHGLIDE);
  timer = glideDur.Choose();
}

void ENTBIRD1::UpdatePathGlide(float dt) {
  FlyAlongPath(dt);
  if (state == BST_GONE) return;
  if (timer > 0) return DieOrObey(BST_FALL);
  if (verticalSpeed >= 0) return ChangeState(BST_PATHFLAP);
  timer = glideDur.Choose();
}

// The waypoint is settled first, so that turning and climbing already aim at the new one. The
// speed comes after both, because it is worked out from the turn angle and the vertical speed they
// leave.
void ENTBIRD1::FlyAlongPath(float dt) {
  FaceHeadingAtSpeed(dt);
  FollowPath();
  SteerToTarget(dt);
  ClimbToTarget(dt);
  UpdatePathSpeed();
  flightPitch.Update(dt);
  pos += velocity * dt;
  ShowAndCall(dt);
  timer -= dt;
}

void ENTBIRD1::FollowPath() {
  if (!path || !nextWpt || !prevWpt) return;
  // Within its turning circle a bird may never get any closer.
  const float distance = Vec3Length(Vec3Flat(nextWpt->CopyPos() + pathOffset - pos));
  // With a smooth time of 0.75 and a speed of 10 this is 1.5 + 15 / pi, about 6.3. Inside that
  // reach the waypoint also counts as passed once the distance stops shrinking.
  const float turningReach = kArrivalDistance + 2 * heading.smoothTime * speed.current / kPi;
  if (distance >= kArrivalDistance && (distance > turningReach || distance < lastDistance)) {
    lastDistance = distance;
    return;
  }

  // At the last waypoint a bird that does not loop is gone. One that loops is put at waypoint 0 at
  // once instead of flying back to it.
  if (nextIndex + 1 == path->GetNumWaypoints()) {
    if (!loopPath) return ChangeState(BST_GONE);
    nextIndex = 0;
    nextWpt = path->GetWaypoint(0);
    if (nextWpt) pos = nextWpt->CopyPos() + pathOffset;
  }
  prevWpt = nextWpt;
  HeadFor(path->NextWaypoint(nextIndex));
  // The old, small distance would make the new waypoint look as if it were already receding, and
  // it could be skipped when it lies within the turning reach.
  lastDistance = kFarAway;
  ChangeState(BST_PATHFLAP);
}

void ENTBIRD1::SteerToTarget(float dt) {
  turnAngle = TurnToward(heading, target + pathOffset - pos);
  heading.Update(dt);
}

// Picks the vertical speed that brings the bird to the target's height just as it arrives above or
// below it. With 30 to go, a speed of 10 and 6 to climb, that is 6 / 3 = 2 a second. A bird that
// stands still or is nearly there keeps its height, which also avoids dividing by almost nothing.
void ENTBIRD1::ClimbToTarget(float dt) {
  const VECTOR3 way = target + pathOffset - pos;
  const float seconds = speed.current > 0 ? Vec3Length(Vec3Flat(way)) / speed.current : 0;
  verticalSpeed = seconds < kLeastTimeToClimb ? 0 : way.y / seconds;
  pos.y += verticalSpeed * dt;
}

void ENTBIRD1::UpdatePathSpeed() {
  // Both costs are held between 0 and 1, so a descent adds no speed, and the worst case leaves a
  // quarter of it. Half a right angle with a climb of 2 gives 1 - 0.05 - 0.325 = 0.625.
  speedFactor =
      1 - kTurnCost * FltSaturate(turnAngle / kHalfPi) - kClimbCost * FltSaturate(verticalSpeed / kSteepestClimb);
  speed.target = speedFactor * flushSpeed;
  speed.SetSmoothTime(kSpeedChangeTime);
}
