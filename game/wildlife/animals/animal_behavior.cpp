/*
 * Runs an animal as a state machine driven by a table, in which each row holds a state's enter,
 * update and exit steps and the fade of its clip. ChangeState fades the old clip, runs the old
 * exit step and then the new enter step, while UpdateState runs the current update step, which may
 * change the state itself. The steps share the animal's timers, speed and dust rate, so one that
 * leaves a value alone inherits it from the state before. Death leads from the collapse through
 * the fade to an inactive state.
 */
#include "game/wildlife/animals/animal_behavior.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/scene/paths/fear.h"

using enum AnimalClip;

namespace {

constexpr AnimalClip kIdleClips[] = {kIdle, kIdle2, kIdle3, kIdle4};
constexpr float kLimpDuration = 5;
constexpr float kLimpDustRate = 2;
constexpr float kFeedDuration = 6;
constexpr float kWidestLook = 2.6779883f;  // over its shoulder

AnimalClip CollapseClip(int type) {
  if (type == CT_LEFT || type == kCollapseInLeap) return kFallLeft;
  if (type == CT_FORWARD || type == kCollapseInFlight) return kFallForward;
  return type == CT_STUMBLE ? kStumble : kFallRight;
}

}  // namespace

const ENTANIMAL1::Behavior::Row& ENTANIMAL1::Behavior::RowOf(AnimalState state) {
  using B = Behavior;
  // The table is built at compile time, and a state without a line here keeps a default row. A
  // fade of 0.0f cuts the clip at once, whereas a missing one leaves it on the body, as the
  // collapse needs for the fallen pose to last through the fade-out.
  static constexpr auto kRows = [] {
    std::array<Row, ST_NUM> rows{};
    rows[ST_IDLE] = rows[ST_GRAZING] = {{&B::EnterIdle, &B::UpdateIdle}, 0.3f};
    rows[ST_WPT_JUMP] = {{&B::EnterJump, &B::UpdateJump, &B::ExitJump}, 0.3f};
    rows[ST_WPT_RUN] = {{&B::EnterRun, &B::UpdateRun, &B::ExitRun}, 0.3f};
    rows[ST_WPT_WALK] = {{&B::EnterWalk, &B::UpdateWalk}, 0.3f};
    rows[ST_WPT_CHARGE] = {{&B::EnterPathCharge, &B::UpdatePathCharge}, 0.3f};
    rows[ST_CAM_CHARGE] = {{&B::EnterCamCharge, &B::UpdateCamCharge, &B::ExitCamCharge}, 0.1f};
    rows[ST_CHARGE_WARN] = {{&B::EnterWarn, &B::UpdateWarn}, 1.0f};
    rows[ST_ATTACK_STATIC] = {{&B::EnterStaticAttack, &B::UpdateStaticAttack, &B::ExitStaticAttack}, 0.3f};
    rows[ST_ATTACK_STRAFE] = {{&B::EnterStrafeAttack, &B::UpdateStrafeAttack}, 0.3f};
    rows[ST_ATTACK_CAM_REL] = {{&B::EnterCamAttack, &B::UpdateCamAttack, &B::ExitCamAttack}, 0.3f};
    rows[ST_WPT_FLY] = {{&B::EnterFly, &B::UpdateFly}, 0.3f};
    rows[ST_WPT_GRAZE] = {{&B::EnterPathGraze, &B::UpdateStanding}, 0.3f};
    rows[ST_COLLAPSE] = {{&B::EnterCollapse, &B::UpdateCollapse}};
    rows[kAnimalLimp] = {{&B::EnterLimp, &B::UpdateLimp}, 0.3f};
    rows[ST_POPUP] = {{&B::EnterPopUp, &B::UpdatePopUp}, 0.0f};
    rows[ST_POPDOWN] = {{&B::EnterPopDown, &B::UpdatePopDown}, 0.0f};
    rows[ST_LOOKAROUND] = {{&B::EnterLookAround, &B::UpdateLookAround}, 0.0f};
    rows[kAnimalCamAttackDeath] = {{&B::EnterCamAttackDeath, &B::UpdateCamAttackDeath}};
    rows[kAnimalHitReaction] = {{&B::EnterHitReaction, &B::UpdateHitReaction}, 0.3f};
    rows[kAnimalPostAttack] = {{&B::EnterPostAttack, &B::UpdatePostAttack}, 0.3f};
    rows[ST_DEAD] = rows[ST_FADEOUT] = {{&B::EnterFade, &B::UpdateFade}};
    rows[kAnimalLeap] = {{&B::EnterLeap, &B::UpdateLeap}, 0.0f};
    rows[ST_GONE] = rows[ST_INACTIVE_KILLED] = rows[ST_INACTIVE_DONE] = {{&B::EnterInactive}};
    rows[ST_BEAR_FEED] = rows[ST_SPECIAL1] = {{&B::EnterFeed, &B::UpdateFeed}, 0.5f};
    rows[ST_WPT_STALK] = {{&B::EnterStalk, &B::UpdateStalk}, 0.3f};
    rows[ST_STARTLE] = {{&B::EnterStartle, &B::UpdateStartle, &B::ExitStartle}, 0.25f};
    rows[ST_MORTALLY_WOUNDED] = {{&B::EnterMortalWound, &B::UpdateMortalWound}, 0.3f};
    rows[kAnimalHold] = {{&B::Ground, &B::UpdateStanding}};
    return rows;
  }();
  return kRows[state];
}

void ENTANIMAL1::ChangeState(int newState) {
  // ChangeState never leads out of kAnimalHold, and a number out of range is dropped before it can
  // index the table. Asking for the present state is not filtered out: it exits and enters again.
  if (state == kAnimalHold || newState < ST_NONE || newState >= ST_NUM) return;
  Behavior behavior{*this};
  const Behavior::Row& row = Behavior::RowOf(state);
  // Done while clip still names the old state's clip; the enter step below may start another.
  if (row.clipFade) body.Clear(static_cast<int>(clip), *row.clipFade);
  row.steps.Exit(behavior);
  EnterInitialState(static_cast<AnimalState>(newState));
}

void ENTANIMAL1::EnterInitialState(AnimalState newState) {
  // previousState is set before the enter step because SettleIn and EnterStartle read it. No exit
  // step runs here.
  previousState = std::exchange(state, newState);
  Behavior behavior{*this};
  Behavior::RowOf(state).steps.Enter(behavior);
}

void ENTANIMAL1::RequestState(int newState) {
  // A dying or fading animal takes no request but ST_GONE. The states' own steps call ChangeState
  // directly, so a collapse can still go on to its fade-out.
  if (newState == ST_GONE || !IsIn({ST_COLLAPSE, ST_DEAD, ST_FADEOUT, ST_GONE})) ChangeState(newState);
}

void ENTANIMAL1::UpdateState(float dt) {
  Behavior behavior{*this};
  Behavior::RowOf(state).steps.Update(behavior, dt);
}

bool ENTANIMAL1::IsIn(std::initializer_list<AnimalState> states) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// At ease and in flight

void ENTANIMAL1::Behavior::SettleIn() {
  // Only an animal fresh from ST_NONE gets a random heading; one that comes back from a startle
  // keeps the heading it had.
  if (a.previousState == ST_NONE) a.heading.Reset(SlRandFloat(kTwoPi));
  Ground();
  a.dustRate = 0;
}

bool ENTANIMAL1::Behavior::ObeyRequests() {
  // Running wins when both are asked for. The flags are cleared by EnterRun and EnterStartle, so a
  // startle that lost stays pending.
  if (!a.runRequest && !a.startleRequest) return false;
  a.ChangeState(a.runRequest ? ST_WPT_RUN : ST_STARTLE);
  return true;
}

void ENTANIMAL1::Behavior::EnterIdle() {
  a.speed.SetTarget(0);
  StartIdleClip();
  SettleIn();
}

// Never the same one twice in a row.
void ENTANIMAL1::Behavior::StartIdleClip() {
  constexpr int kCount = std::size(kIdleClips);
  // With four clips, variant 2 and a draw of 3 give 5 % 4 = 1. The draw has to stay between 1 and
  // 3, as 4 would come round to the same clip. A negative variant means that none has been chosen
  // yet.
  a.idleVariant = a.idleVariant < 0 ? SlRandInt(kCount) : (a.idleVariant + SlRandRange(1, kCount)) % kCount;
  const AnimalClip clip = kIdleClips[a.idleVariant];
  std::exchange(a.grazeStaggered, false) ? PlayAtRandomTime(clip) : Play(clip, 0.1f);
  a.actionTimer = ClipLength();
}

void ENTANIMAL1::Behavior::UpdateIdle(float dt) {
  Speed(dt);
  Stand();
  a.sounds.UpdateCalls(dt, a.pos);
  if (RunsOut(a.actionTimer, dt)) {
    a.body.Clear(static_cast<int>(a.clip), 0.3f);
    StartIdleClip();
  }
  // Requests go first: once one has changed the state, aiTimer belongs to the new state and must
  // not be counted down here.
  if (!ObeyRequests() && GoesOff(a.aiTimer, dt)) a.ChangeState(ST_WPT_WALK);
}

void ENTANIMAL1::Behavior::EnterJump() {
  a.speed.SetTarget(a.runSpeed * 1.25f);
  Play(kJump, 0.2f);
  // Ends 0.3 seconds early, the time that the jump's row gives its clip to fade: with a clip of
  // 1.2 seconds the timer is 0.9.
  a.aiTimer = ClipLength() - 0.3f;
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateJump(float dt) {
  if (Travel(dt) && RunsOut(a.aiTimer, dt)) a.ChangeState(a.previousState);
}

// The landing costs it most of its speed at once.
void ENTANIMAL1::Behavior::ExitJump() {
  a.speed.SetTarget(a.walkSpeed * 0.5f);
  // A whole second of speed change in one step, before the next state's enter step can set another
  // target.
  Speed(1);
}

void ENTANIMAL1::Behavior::EnterRun() {
  a.speed.SetTarget(a.runSpeed);
  a.runRequest = false;
  PlayAtRandomTime(kRun);
  if (a.active) a.runVoice = a.sounds.PlayVaried(a.sounds.run, a.pos, DS2_INFINITE, 0.15f);
  a.dustRate = a.dustRateRun;
}

// The result can be dropped because nothing here touches the animal afterwards.
void ENTANIMAL1::Behavior::UpdateRun(float dt) { std::ignore = Locomote(dt); }

void ENTANIMAL1::Behavior::ExitRun() {
  a.runVoice.Stop();
  Lean(0);
}

void ENTANIMAL1::Behavior::EnterWalk() {
  a.aiTimer = 0;
  a.speed.SetTarget(a.walkSpeed);
  PlayAtRandomTime(kWalk);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateWalk(float dt) {
  if (!Locomote(dt)) return;
  if (GoesOff(a.aiTimer, dt)) a.runRequest = true;
  ObeyRequests();
}

void ENTANIMAL1::Behavior::EnterFly() {
  a.speed.SetTarget(a.walkSpeed);
  PlayAtRandomTime(kCharge);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateFly(float dt) {
  if (!FollowPath()) return;
  Turn(dt);
  if (a.waypoint) ApproachHeight(a.waypoint->CopyPos().y + a.pathOffset.y, dt);
  Move(dt);
  a.BuildModelMatrix();
  a.sounds.UpdateCalls(dt, a.pos);
}

void ENTANIMAL1::Behavior::EnterPathGraze() {
  a.speed.SetTarget(a.walkSpeed);
  Play(kWalk, 0.1f);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateStanding(float) { Stand(); }

void ENTANIMAL1::Behavior::EnterPopUp() {
  Play(kPopUp, 0);
  a.actionTimer = ClipLength();
  a.sounds.Play(a.sounds.AnyCall(), a.pos);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdatePopUp(float dt) {
  if (RunsOut(a.actionTimer, dt)) a.ChangeState(ST_LOOKAROUND);
  Stand();
}

// A species that pops up and down has going down in the place of walking.
void ENTANIMAL1::Behavior::EnterPopDown() {
  Play(kWalk, 0);
  a.aiTimer = ClipLength();
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdatePopDown(float dt) {
  if (RunsOut(a.aiTimer, dt)) a.ChangeState(ST_INACTIVE_DONE);
  Stand();
}

void ENTANIMAL1::Behavior::EnterLookAround() {
  Play(kIdle, 0);
  a.body.Animate(1.1f * static_cast<float>(SlRandInt(4)));
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateLookAround(float dt) {
  // EnterLookAround does not set aiTimer, so the look lasts for whatever the timer held before.
  if (RunsOut(a.aiTimer, dt)) a.ChangeState(ST_POPDOWN);
  a.BuildModelMatrix();
}

void ENTANIMAL1::Behavior::EnterLeap() {
  Play(kRun, 0);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateLeap(float dt) {
  if (IsBelowGround(2)) a.ChangeState(ST_FADEOUT);
  Leap(dt);
}

void ENTANIMAL1::Behavior::EnterFeed() {
  Play(kFeed, 0.1f);
  a.aiTimer = kFeedDuration;
  SettleIn();
}

void ENTANIMAL1::Behavior::UpdateFeed(float dt) {
  Stand();
  a.sounds.UpdateCalls(dt, a.pos);
  if (RunsOut(a.aiTimer, dt)) a.ChangeState(ST_WPT_RUN);
}

void ENTANIMAL1::Behavior::EnterStalk() {
  a.aiTimer = 0;
  a.speed.SetTarget(a.walkSpeed * 0.8f);
  PlayAtRandomTime(kStalk);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateStalk(float dt) {
  // Tested before UpdateRun, which hides whether the animal was finished on the way; after it,
  // changing the state could touch one that is finished.
  if (GoesOff(a.aiTimer, dt)) a.ChangeState(ST_WPT_RUN);
  UpdateRun(dt);
}

void ENTANIMAL1::Behavior::EnterStartle() {
  a.savedAiTimer = a.aiTimer;
  Play(kStartle, 0.3f);
  a.aiTimer = ClipLength();
  a.dustRate = 0;
  if (a.previousState == ST_GRAZING || a.previousState == ST_IDLE || a.previousState == ST_WPT_WALK) {
    const float angle = a.startleRequest ? AngleTo(a.noisePos) : AngleToNearestFear();
    // An angle of about 1.339 gives 0.5, so right and ahead weigh half each and left nothing.
    // Beyond kWidestLook the look stays at full weight to one side.
    const float look = std::clamp(angle / kWidestLook, -1.0f, 1.0f);
    Blend(kLookRight, std::max(look, 0.0f), 0.5f);
    Blend(kLookAhead, 1 - std::abs(look), 0.5f);
    Blend(kLookLeft, std::max(-look, 0.0f), 0.5f);
  }
  a.startleRequest = false;
}

float ENTANIMAL1::Behavior::AngleToNearestFear() const {
  std::array<ENTBASE*, 20> found{};
  const auto distanceSq = [&](const ENTBASE* fear) { return Vec3DistSq(fear->CopyPos(), a.pos); };
  const ENTBASE* nearest = nullptr;
  // At most 20 fears are considered, and the animal's own are passed over. With none left the
  // angle is 0, which makes EnterStartle look straight ahead.
  for (const ENTBASE* fear : std::span(found).first(EntCollectExactClass(a.GetRoot(), ENTFEAR::classDesc, found)))
    if (fear->Parent() != &a && (!nearest || distanceSq(fear) < distanceSq(nearest))) nearest = fear;
  return nearest ? AngleTo(nearest->CopyPos()) : 0;
}

void ENTANIMAL1::Behavior::UpdateStartle(float dt) {
  Stand();
  if (!RunsOut(a.aiTimer, dt)) return;
  a.ChangeState(a.previousState);
  // Comes after ChangeState because EnterWalk zeroes aiTimer; restored here, the countdown resumes
  // where the startle broke in.
  a.aiTimer = a.savedAiTimer;
}

void ENTANIMAL1::Behavior::ExitStartle() {
  for (const AnimalClip look : {kLookLeft, kLookAhead, kLookRight}) Blend(look, 0, 0.25f);
}

// Wounded and dying

void ENTANIMAL1::Behavior::EnterHitReaction() {
  Play(a.hitSide == 1 ? kFlinchLeft : kFlinchRight, 0.25f);
  a.aiTimer = ClipLength() - 0.3f;
}

void ENTANIMAL1::Behavior::UpdateHitReaction(float dt) {
  if (Locomote(dt) && RunsOut(a.aiTimer, dt)) a.ChangeState(ST_WPT_RUN);
}

void ENTANIMAL1::Behavior::EnterLimp() {
  a.aiTimer = kLimpDuration;
  a.speed.SetTarget(a.walkSpeed);
  Play(kLimp, 2);
  a.dustRate = kLimpDustRate;
}

void ENTANIMAL1::Behavior::UpdateLimp(float dt) {
  if (Locomote(dt) && GoesOff(a.aiTimer, dt)) a.ChangeState(ST_WPT_RUN);
}

void ENTANIMAL1::Behavior::EnterMortalWound() {
  if (!a.bulletCamMe) a.sounds.PlayDeath(a.pos);
  EnterLimp();
}

void ENTANIMAL1::Behavior::UpdateMortalWound(float dt) {
  if (!Locomote(dt)) return;
  if (std::exchange(a.deathSoundRequest, false)) a.sounds.PlayDeath(a.pos);
  if (!RunsOut(a.aiTimer, dt)) return;
  // EnterCollapse picks the clip and the sound by this, so it has to be set first.
  a.collapseType = CT_STUMBLE;
  a.ChangeState(ST_COLLAPSE);
}

void ENTANIMAL1::Behavior::EnterCollapse() {
  a.speed.SetTarget(0);
  GeSendAnimalKilled(0, a.pos);
  if (!a.bulletCamMe) PlayCollapseSounds();
  Play(CollapseClip(a.collapseType), 0.1f);
  // The clip loops, so the fade has to freeze it before its end.
  a.actionTimer = ClipLength() - 0.75f;
  a.dustRate = a.dustRateRun;
}

void ENTANIMAL1::Behavior::PlayCollapseSounds() {
  a.sounds.PlayDeath(a.pos);
  a.sounds.Play(a.sounds.collapse[a.collapseType == CT_FORWARD ? 0 : a.collapseType == CT_STUMBLE ? 2 : 1], a.pos);
}

void ENTANIMAL1::Behavior::UpdateCollapse(float dt) {
  if (std::exchange(a.deathSoundRequest, false)) PlayCollapseSounds();
  if (RunsOut(a.actionTimer, dt)) return a.ChangeState(ST_FADEOUT);
  const int type = a.collapseType;
  type == kCollapseInLeap ? Fall(dt) : Move(dt);
  // All other types are put back on the ground after each move; these three keep the height that
  // the step above gave them.
  if (type != kCollapseOffGround && type != kCollapseInLeap && type != kCollapseInFlight) Ground();
  a.BuildModelMatrix();
}

void ENTANIMAL1::Behavior::EnterCamAttackDeath() {
  if (!a.bulletCamMe) a.sounds.PlayDeath(a.pos);
  a.velocity /= 2;
  Play(kFallLeft, 0);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateCamAttackDeath(float dt) {
  if (std::exchange(a.deathSoundRequest, false)) a.sounds.PlayDeath(a.pos);
  // Turns at 3 radians a second by writing the current heading directly, past any target.
  a.heading.current += 3 * dt;
  if (IsBelowGround(1)) a.ChangeState(ST_FADEOUT);
  Fall(dt);
  a.BuildModelMatrix();
}

void ENTANIMAL1::Behavior::EnterFade() { a.fadeTimer = a.goneFadeTimer; }

void ENTANIMAL1::Behavior::UpdateFade(float dt) {
  if (a.fadeTimer <= 0) return;
  // Stopping at exactly 0 is what lets the test below succeed. With a goneFadeTimer of 2, half a
  // second left gives an alpha of 0.25.
  a.fadeTimer = std::max(a.fadeTimer - dt, 0.0f);
  a.body.SetAlpha(FltSaturate(a.fadeTimer / a.goneFadeTimer));
  if (a.fadeTimer == 0) a.ChangeState(a.health <= 0 ? ST_INACTIVE_KILLED : ST_INACTIVE_DONE);
}

void ENTANIMAL1::Behavior::EnterInactive() {
  a.StopEffects();
  a.active = false;
}
