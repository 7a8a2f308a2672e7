// The states of a game bird, but for those of flight along a path.

#include <algorithm>
#include <utility>

#include "engine/platform/sound/sound.h"
#include "engine/world/water/water_plane.h"
#include "game/player/splash_manager.h"
#include "game/wildlife/birds/game_bird.h"

namespace {

constexpr float kBlendTime = 0.5f;
// Pitch is negative upwards, so this climbs at about 35 degrees, while the descent below uses a
// positive one of about 30.
constexpr float kWaterTakeOffPitch = -0.61f;
constexpr float kCeilingMargin = 0.33f;
constexpr float kPitchLevelledInASecond = 0.78f;
constexpr float kDescentPitch = 0.52f, kDescentTurnTime = 0.66f;
constexpr float kFallSpin = 3;  // radians a second
constexpr VECTOR3 kGravity = {0, -9.8f, 0};
constexpr float kDyingTimeWithoutModel = 0.5f;
constexpr float kLyingTime = 15;

bool IsState(int number) { return number >= 0 && number < kBirdStateCount; }

}  // namespace

// One table, built at compile time and shared by all birds. The index is not checked here:
// ChangeState lets only numbers that pass IsState become the state. A state not listed, such as
// BST_GONE, has no steps at all.
const StateSteps<ENTBIRD1>& ENTBIRD1::StepsOf(int state) {
  static constexpr auto kSteps = [] {
    std::array<StateSteps<ENTBIRD1>, kBirdStateCount> steps{};
    steps[BST_NONE] = {.update = &Self::UpdateNone};
    steps[BST_GROUNDIDLE] = {&Self::EnterGroundIdle, &Self::UpdateGroundIdle};
    steps[BST_WATERIDLE] = {&Self::EnterWaterIdle, &Self::UpdateWaterIdle, &Self::FadeClip};
    steps[BST_WALK] = {&Self::EnterWalk, &Self::UpdateWalk, &Self::FadeClip};
    steps[BST_SWIM] = {&Self::EnterSwim, &Self::UpdateSwim, &Self::ExitSwim};
    steps[BST_FLAP] = {&Self::EnterFlap, &Self::UpdateFlap, &Self::FadeClip};
    steps[BST_GLIDE] = {&Self::EnterGlide, &Self::UpdateGlide, &Self::FadeClip};
    steps[BST_PATHFLAP] = {&Self::EnterPathFlap, &Self::UpdatePathFlap, &Self::FadeClip};
    steps[BST_PATHGLIDE] = {&Self::EnterPathGlide, &Self::UpdatePathGlide, &Self::FadeClip};
    steps[BST_DESCEND] = {&Self::EnterDescend, &Self::UpdateDescend, &Self::FadeClip};
    steps[BST_FLUSH] = {&Self::EnterFlush, &Self::UpdateFlush, &Self::ExitFlush};
    steps[BST_FALL] = {&Self::EnterFall, &Self::UpdateFall, &Self::ExitFall};
    steps[BST_DIE] = {&Self::EnterDie, &Self::UpdateDie, &Self::ExitDie};
    steps[BST_DEADGROUND] = {&Self::EnterDead, &Self::UpdateDead};
    steps[BST_DEADWATER] = {&Self::EnterDeadWater, &Self::UpdateDead};
    steps[BST_FADEOUT] = {&Self::EnterFadeOut, &Self::UpdateFadeOut};
    return steps;
  }();
  return kSteps[state];
}

// The old state's exit runs before the new state's entry, so a clip is faded before another
// replaces it in clip. previousState is set first because entries such as EnterFlush ask where the
// bird came from. Changing to the current state runs its exit and entry again.
void ENTBIRD1::ChangeState(int newState) {
  if (!IsState(newState)) return;
  previousState = state;
  StepsOf(state).Exit(*this);
  state = newState;
  StepsOf(state).Enter(*this);
}

// Only one request waits at a time, and a later one replaces it. Requesting BST_NONE withdraws it.
void ENTBIRD1::RequestState(int newState) {
  if (IsState(newState)) pendingState = newState;
}

void ENTBIRD1::ApplyRequestedState() {
  // The request is cleared before the change, so one made during the change survives for the next
  // time.
  if (pendingState != BST_NONE) ChangeState(std::exchange(pendingState, BST_NONE));
}

// Steps that states share

void ENTBIRD1::Play(BirdClip newClip) {
  // FadeClip has no other way to know which clip to fade.
  clip = newClip;
  body.BlendAtRandomTime(clip, 1, kBlendTime);
}

void ENTBIRD1::FadeClip() { body.Clear(clip, kBlendTime); }

void ENTBIRD1::PutOnGround() {
  if (CachedTerrain()) pos.y = GroundHeight(pos) + heightOffset;
}

void ENTBIRD1::FaceHeadingAtSpeed(float dt) {
  forward = HeadingDirection(heading.current);
  speed.Update(dt);
  velocity = Vec3SetLengthFast(forward, speed.current);
}

void ENTBIRD1::MoveOnLevel(float dt) {
  FaceHeadingAtSpeed(dt);
  pos += velocity * dt;
}

// Unlike movement on the level, the direction here includes pitch, so the height changes as well.
void ENTBIRD1::UpdateFlightVelocity(float dt) {
  speed.Update(dt);
  forward = FlightDirection();
  velocity = Vec3SetLengthFast(forward, speed.current);
  pos += velocity * dt;
}

void ENTBIRD1::ShowAndCall(float dt) {
  BuildModelMatrix();
  sounds.UpdateCalls(dt, pos);
}

// Health below 1 is death, so 0.5 counts as dead. Death goes before a waiting request.
void ENTBIRD1::DieOrObey(BirdState death) { health < 1 ? ChangeState(death) : ApplyRequestedState(); }

// On the ground and on water

void ENTBIRD1::DecideAtRest(float dt, BirdState afterwards) {
  // A flush comes first, then the end of the timer, then death or a request. Whatever loses is
  // looked at again in a later update by the state then in force.
  timer -= dt;
  if (flushRequest) return ChangeState(BST_FLUSH);
  if (timer <= 0) return ChangeState(afterwards);
  DieOrObey(BST_DIE);
}

// Only a bird that has just come into being gets a random heading; one that stops walking keeps
// its own. No clip is started, so the table needs no exit for this state.
void ENTBIRD1::EnterGroundIdle() {
  if (previousState == BST_NONE) heading.Reset(SlRandFloat(kTwoPi));
  timer = idleDur.Choose();
  PutOnGround();
}

void ENTBIRD1::UpdateGroundIdle(float dt) {
  PutOnGround();
  ShowAndCall(dt);
  DecideAtRest(dt, BST_WALK);
}

void ENTBIRD1::EnterWalk() {
  // A new target, not a reset: UpdateWalk turns the bird towards it while it walks.
  SetHeadingTarget(heading, SlRandFloat(kTwoPi));
  speed.target = speedWalk;
  timer = walkDur.Choose();
  Play(kBirdWalk);
  PutOnGround();
}

void ENTBIRD1::UpdateWalk(float dt) {
  heading.Update(dt);
  MoveOnLevel(dt);
  PutOnGround();
  ShowAndCall(dt);
  DecideAtRest(dt, BST_GROUNDIDLE);
}

void ENTBIRD1::EnterWaterIdle() {
  if (previousState == BST_NONE) heading.Reset(SlRandFloat(kTwoPi));
  flightPitch.target = 0;
  speed.target = 0;
  timer = idleDur.Choose();
  Play(kBirdFloat);
}

void ENTBIRD1::EnterSwim() {
  swimming = true;
  SetHeadingTarget(heading, SlRandFloat(kTwoPi));
  flightPitch.target = 0;
  speed.target = speedWalk;
  // Taken once on entry. UpdateSwim compares it with the ground under the bird as it moves, to
  // notice the shore.
  waterHeight = ENTWATERPLANE2::WaterHeightAt(pos);
  timer = walkDur.Choose();
  Play(kBirdSwim);
}

void ENTBIRD1::UpdateSwim(float dt) {
  // Paddle still runs in this update, already with the timer and targets that EnterWaterIdle has
  // set.
  if (waterHeight <= GroundHeight(pos)) ChangeState(BST_WATERIDLE);
  Paddle(dt, BST_WATERIDLE);
}

void ENTBIRD1::ExitSwim() {
  swimming = false;
  FadeClip();
}

void ENTBIRD1::Paddle(float dt, BirdState afterwards) {
  MoveOnLevel(dt);
  heading.Update(dt);
  flightPitch.Update(dt);
  ShowAndCall(dt);
  // Must come before DecideAtRest, which starts the flush: the bird then leaves the water climbing
  // along its present heading.
  if (flushRequest) Aim(kWaterTakeOffPitch, heading.current, Mat4Identity());
  DecideAtRest(dt, afterwards);
}

// Free flight

void ENTBIRD1::EnterFlush() {
  timer = flushDur.Choose();
  Play(kBirdTakeOff);
  speed.target = flushSpeed;
  // Flight speed is approached over half the flush, however long that was drawn.
  speed.SetSmoothTime(timer / 2);
  if (previousState == BST_SWIM || previousState == BST_WATERIDLE) {
    SpawnRipples();
    ENTSPLASH2MGR::SpawnSplash(pos, 0.05f, 12, 1.3f, 1.8f, 0.8f, 1, 0.5f, 0.6f);
  }
  if (turnOnFlush) {
    // Turns 40 to 60 degrees to either side, spread over the whole flush. ExitFlush puts the usual
    // smoothing time back.
    const float turn = SlRandFloatRange(0.7f, 1.05f);
    flightYaw.target += turn * SlRandSignF();
    flightYaw.SetSmoothTime(timer);
  }
  fade.current = fade.target = 1;
}

void ENTBIRD1::UpdateFlush(float dt) {
  if (turnOnFlush) flightYaw.Update(dt);
  UpdateFlightVelocity(dt);
  ShowAndCall(dt);
  // Climbing ends early just under the ceiling: with one of 100, at 99.67. A bird killed in this
  // same update begins to flap first, and UpdateFlap then makes it fall.
  if (RunsOut(timer, dt) || pos.y + kCeilingMargin >= ceiling) return ChangeState(BST_FLAP);
  DieOrObey(BST_FALL);
}

void ENTBIRD1::ExitFlush() {
  FadeClip();
  if (turnOnFlush) flightYaw.SetSmoothTime(kTurnTime);
}

void ENTBIRD1::StartCruise(const Duration& duration, BirdClip cruiseClip, float cruiseSpeed) {
  timer = duration.Choose();
  Play(cruiseClip);
  speed.target = cruiseSpeed;
  flightPitch.target = 0;
}

// Life also runs down while descending, as UpdateDescend comes through here too.
void ENTBIRD1::FlyFreely(float dt) {
  flightPitch.Update(dt);
  UpdateFlightVelocity(dt);
  ShowAndCall(dt);
  life -= dt;
}

// What follows in the same update may overrule the fading; the next update then orders it again.
void ENTBIRD1::Cruise(float dt) {
  FlyFreely(dt);
  timer -= dt;
  timeOfFlight -= dt;
  if (life <= 0) ChangeState(BST_FADEOUT);
  // timeOfFlight stays used up, so this holds again in each later update of flapping or gliding.
  if (timeOfFlight <= 0) ChangeState(BST_DESCEND);
}

void ENTBIRD1::EnterFlap() {
  StartCruise(flapDur, kBirdFlap, flushSpeed);
  // The steeper the flush left the bird, the longer it takes to level out: a pitch of -0.39 takes
  // 0.5 s. The lower limit keeps a nearly level bird from a smoothing time of zero.
  flightPitch.SetSmoothTime(std::max(std::abs(flightPitch.current) / kPitchLevelledInASecond, 0.1f));
  // The flush has been carried out. Left set, the request would make the bird flush again as soon
  // as it was at rest.
  flushRequest = false;
}

void ENTBIRD1::UpdateFlap(float dt) {
  Cruise(dt);
  timer <= 0 ? ChangeState(BST_GLIDE) : DieOrObey(BST_FALL);
}

void ENTBIRD1::EnterGlide() {
  StartCruise(glideDur, kBirdGlide, flushSpeed);
  flushRequest = false;
}

void ENTBIRD1::UpdateGlide(float dt) {
  Cruise(dt);
  // Cruise may just have started the descent. Without this test, a timer that ran out in the same
  // update would turn it back into flapping; health is checked again in UpdateDescend.
  if (state != BST_DESCEND) timer <= 0 ? ChangeState(BST_FLAP) : DieOrObey(BST_FALL);
}

void ENTBIRD1::EnterDescend() {
  Play(kBirdGlide);
  speed.target = flushSpeed;
  flightPitch.target = kDescentPitch;
  flightPitch.SetSmoothTime(kDescentTurnTime);
}

void ENTBIRD1::UpdateDescend(float dt) {
  FlyFreely(dt);
  // A bird that comes down alive does not land: it fades out at the ground.
  if (life <= 0 || pos.y <= GroundHeight(pos)) return ChangeState(BST_FADEOUT);
  if (health < 1) ChangeState(BST_FALL);
}

// Dying

void ENTBIRD1::ShowDeath(BirdClip deathClip) {
  sounds.PlayDeath(pos);
  SpawnFeathers();
  // Blended directly and not through Play, so clip still names the earlier one. That is why
  // ExitFall and ExitDie clear their clips by name.
  body.Blend(deathClip, 1, 0);
}

void ENTBIRD1::EnterFall() {
  // Keeps the direction of flight but takes half the speed out of it.
  velocity /= 2;
  ShowDeath(kBirdFall);
}

void ENTBIRD1::UpdateFall(float dt) {
  heading.Reset(heading.current + kFallSpin * dt);
  forward = HeadingDirection(heading.current);
  const float ground = GroundHeight(pos), water = ENTWATERPLANE2::WaterHeightAt(pos);
  // The higher of the two surfaces stops the fall: ground at 10 and water at 12 leave the bird on
  // the water at 12. When they are equal it counts as ground.
  if (const float surface = std::max(ground, water); pos.y <= surface) {
    pos.y = surface;
    ChangeState(water > ground ? BST_DEADWATER : BST_DEADGROUND);
  } else {
    StepBallistic(dt);
  }
  // Done after both branches, so the bird is shown on the surface in the very update in which it
  // lands.
  BuildModelMatrix();
}

void ENTBIRD1::StepBallistic(float dt) {
  velocity += kGravity * dt;
  pos += velocity * dt + kGravity * (dt * dt / 2);
}

void ENTBIRD1::ExitFall() { body.Clear(kBirdFall, 0); }

void ENTBIRD1::EnterDie() {
  ShowDeath(kBirdDie);
  // Without a body instance there is no clip to measure, so a fixed time stands in.
  timer = body.Instance() ? body.Length(kBirdDie) : kDyingTimeWithoutModel;
}

void ENTBIRD1::UpdateDie(float dt) {
  if (RunsOut(timer, dt)) ChangeState(BST_FADEOUT);
}

void ENTBIRD1::ExitDie() {
  body.Clear(kBirdDie, 0);
  body.Blend(kBirdLieDead, 1, 0);  // with no clip at all, it would stand up again to fade
}

void ENTBIRD1::EnterDead() {
  body.Blend(kBirdLieDead, 1, 0);
  timer = kLyingTime;
  flightPitch.target = 0;
  speed.Reset(0);
}

void ENTBIRD1::EnterDeadWater() {
  // Sets the same clip, timer and rest as on land; the splash is all that differs, and UpdateDead
  // serves both.
  EnterDead();
  Ds2Play3d(kWildlifeSoundGroup, splashSound, DS2_ONCE, 1, pos, 1, 100);
  SpawnRipples();
  ENTSPLASH2MGR::SpawnSplash(pos, 0.05f, 15, 0.8f, 1.1f, 1.8f, 3, 0.7f, 0.9f);
}

void ENTBIRD1::UpdateDead(float dt) {
  flightPitch.Update(dt);
  forward = HeadingDirection(heading.current);
  BuildModelMatrix();
  if (RunsOut(timer, dt)) ChangeState(BST_FADEOUT);
}

void ENTBIRD1::UpdateFadeOut(float dt) {
  // Health decides how the bird leaves, so a shot one ends as BST_GONEDEAD whichever way it came
  // to fade.
  if (fade.current <= 0) ChangeState(health < 1 ? BST_GONEDEAD : BST_GONE);
}
