// How an animal is put on a path, and the steps that move it.

#include <algorithm>
#include <cmath>

#include "engine/entity/entity.h"
#include "game/wildlife/animals/animal_behavior.h"
#include "game/wildlife/animals/branching_path.h"

namespace {

// Measured on the level, between the animal and the waypoint shifted by pathOffset.
constexpr float kWaypointReach = 1.5f;
constexpr float kLeastLeanAngle = 0.05f;
constexpr float kHeightTolerance = 0.1f;
constexpr VECTOR3 kGravity = {0, -9.8f, 0};

}  // namespace

// Puts the animal at the waypoint with this index and sends it to the one after. With no path, or
// no next waypoint, position and target stay as they were.
void ENTANIMAL1::SetPath(ENTWPTPATH* newPath, int index) {
  path = newPath;
  waypointIndex = index;
  prevWpt = newPath ? newPath->GetWaypoint(index) : nullptr;
  waypoint = newPath ? newPath->NextWaypoint(waypointIndex) : nullptr;
  if (!waypoint) return;
  FaceEntity(waypoint);
  // The target is kept without pathOffset, because Turn adds it when steering; the position
  // already includes it.
  target = waypoint->CopyPos();
  if (prevWpt) pos = prevWpt->CopyPos() + pathOffset;
}

// With path null, FollowPath returns at its first test, so the animal keeps its target and this
// route never ends its state. ChooseNext moves only the local index; waypointIndex is untouched.
void ENTANIMAL1::SetBranchingPath(ENTBRANCHINGWPTPATH* newPath, int index) {
  path = nullptr;  // it makes this one choice, and keeps to it
  prevWpt = newPath ? newPath->GetWaypoint(index) : nullptr;
  waypoint = newPath ? newPath->ChooseNext(index) : nullptr;
  if (!waypoint) return;
  target = waypoint->CopyPos();
  if (prevWpt) pos = prevWpt->CopyPos() + pathOffset;
}

// The clip is remembered as it is passed on, so that ClipLength speaks of the one played last.
void ENTANIMAL1::Behavior::Play(AnimalClip clip, float delay) { Blend(a.clip = clip, 1, delay); }

void ENTANIMAL1::Behavior::PlayAtRandomTime(AnimalClip clip) {
  a.body.BlendAtRandomTime(static_cast<int>(a.clip = clip));
}

void ENTANIMAL1::Behavior::Blend(AnimalClip clip, float weight, float delay) {
  // One that only faded to nothing would keep the shared clock going, and the next clip would start in its middle.
  const int id = static_cast<int>(clip);
  weight > 0 ? a.body.Blend(id, weight, delay) : a.body.Clear(id, delay);
}

float ENTANIMAL1::Behavior::ClipLength() const { return a.body.Length(static_cast<int>(a.clip)); }

// Without terrain, or with snapping off, the height is left to the caller.
void ENTANIMAL1::Behavior::Ground() {
  if (a.snapToTerrain && CachedTerrain()) a.pos.y = GroundHeight(a.pos) + a.elevationOffset;
}

void ENTANIMAL1::Behavior::Stand() {
  Ground();
  a.BuildModelMatrix();
}

// Heading 0 points along +z and a quarter turn along +x. The vertical part is set to 0, so any
// earlier fall or climb is dropped.
void ENTANIMAL1::Behavior::Speed(float dt) {
  a.speed.Update(dt);
  a.velocity = VECTOR3{std::sin(a.heading.current), 0, std::cos(a.heading.current)} * a.speed.current;
}

void ENTANIMAL1::Behavior::Move(float dt) {
  Speed(dt);
  a.pos += a.velocity * dt;
}

void ENTANIMAL1::Behavior::Advance(float dt) {
  Move(dt);
  Stand();
  a.runVoice.SetPosition(a.pos);
}

// From its heading, the short way round; positive is to the right.
float ENTANIMAL1::Behavior::AngleTo(VECTOR3 point) const {
  // The remainder lies between minus and plus half a turn. A bearing of 6.2 seen from heading 0.1
  // gives 6.1 less a full turn, about -0.18: slightly left instead of nearly all the way round.
  return std::remainder(Vec3Heading(point - a.pos) - a.heading.current, kTwoPi);
}

// The heading's target is set relative to its current value, so the smoothing never crosses the
// long way, though the heading itself may grow past a full turn.
void ENTANIMAL1::Behavior::Turn(float dt) {
  a.heading.SetTarget(a.heading.current + AngleTo(a.target + a.pathOffset));
  a.heading.Update(dt);
  const float remaining = a.heading.target - a.heading.current;
  // Only a running animal leans, by its remaining turn as a share of half a turn: a quarter turn
  // still to go gives 0.5.
  Lean(a.state == ST_WPT_RUN && std::abs(remaining) > kLeastLeanAngle ? std::clamp(remaining / kPi, -1.0f, 1.0f) : 0);
}

void ENTANIMAL1::Behavior::Lean(float lean) {
  // Asking again would restart the fade, and the clips would never end.
  if (std::exchange(a.lean, lean) == lean) return;
  // One of the two weights is always 0, and Blend clears that clip. A lean of -0.5 plays the left
  // clip at 0.5.
  Blend(AnimalClip::kTurnLeft, std::max(-lean, 0.0f), 0.1f);
  Blend(AnimalClip::kTurnRight, std::max(lean, 0.0f), 0.1f);
}

// Returns false only after it has changed the state, and callers must then stop moving the animal
// for the old one.
bool ENTANIMAL1::Behavior::FollowPath() {
  const ENTWPTPATH* const path = a.path;
  if (!path || !a.waypoint || !a.prevWpt) return true;
  if (Vec3LengthSq(Vec3Flat(a.waypoint->CopyPos() + a.pathOffset - a.pos)) >= FltSquare(kWaypointReach)) return true;
  // At the last waypoint the animal is either done or, when looping, set down at waypoint 0 in one
  // jump.
  if (a.waypointIndex >= path->GetNumWaypoints() - 1) {
    if (!a.loopAtPathEnd) {
      a.ChangeState(ST_INACTIVE_DONE);
      return false;
    }
    a.waypointIndex = 0;
    a.waypoint = path->GetWaypoint(0);
    if (a.waypoint) a.pos = a.waypoint->CopyPos() + a.pathOffset;
  }
  a.prevWpt = a.waypoint;
  a.waypoint = path->NextWaypoint(a.waypointIndex);
  // With no next waypoint the old target stays, and the animal goes on towards it.
  if (a.waypoint) a.target = a.waypoint->CopyPos();
  return true;
}

bool ENTANIMAL1::Behavior::Travel(float dt) {
  if (!FollowPath()) return false;
  Turn(dt);
  Advance(dt);
  return true;
}

bool ENTANIMAL1::Behavior::Locomote(float dt) {
  if (!Travel(dt)) return false;
  a.sounds.UpdateCalls(dt, a.pos);
  ChargeIfNear();
  return true;
}

// Climbs or sinks at a fifth of the speed, but at least 1 a second: speed 10 gives 2. Within the
// tolerance it takes the height exactly, which keeps it from swinging about it.
void ENTANIMAL1::Behavior::ApproachHeight(float height, float dt) {
  const float gap = height - a.pos.y;
  a.pos.y += std::abs(gap) > kHeightTolerance ? std::copysign(dt * std::max(1.0f, a.speed.current / 5), gap) : gap;
}

void ENTANIMAL1::Behavior::Fall(float dt) {
  a.velocity += kGravity * dt;
  a.pos += a.velocity * dt + kGravity * (dt * dt / 2);
}

// A fall, nose first.
void ENTANIMAL1::Behavior::Leap(float dt) {
  // A motionless or purely vertical course keeps the last rotation. Otherwise the matrix is
  // rebuilt from nothing, so the scale has to go in again.
  if (Vec3Flat(a.velocity) != VECTOR3{})
    a.modelMatrix = Mat4Scaling({a.scale, a.scale, a.scale}) * Mat4FromDir(Vec3Normalize(a.velocity));
  Fall(dt);
  a.modelMatrix.SetPosition(a.pos);
}

// With ground at 10 and a depth of 2, this holds from height 8 downwards.
bool ENTANIMAL1::Behavior::IsBelowGround(float depth) const { return GroundHeight(a.pos) - depth >= a.pos.y; }
