// The states in which an animal goes for the player.

#include "engine/entity/entity.h"
#include "engine/entity/event_senders.h"
#include "engine/entity/voice_paths.h"
#include "engine/platform/files/data_path.h"
#include "engine/platform/sound/sound.h"
#include "game/player/cameras/main_camera.h"
#include "game/session/tables/species.h"
#include "game/wildlife/animals/animal_behavior.h"

using enum AnimalClip;

namespace {

constexpr int kVoiceOverGroup = 6;
constexpr float kCameraReach = 0.3f;

// Rows of the voice table, both included.
struct Lines {
  int first = 0;
  // A lone row such as {19} leaves last equal to first, so the range holds just that row, while
  // {90, 91} holds two.
  int last = first;
};

// What the guide shouts at a charge; one time in ten, the rare line.
struct Callout {
  int species = -1;
  Lines usual;
  // A callout that names no rare lines repeats its usual ones, so the one-in-ten draw in CallOut
  // changes nothing for it.
  Lines rare = usual;
};

constexpr Callout kDangerCallout = {-1, {34}, {69}};
constexpr Callout kWatchOutCallout = {-1, {163, 164}};
constexpr Callout kSpeciesCallouts[] = {
    {AID_BISON, {19}}, {AID_BLACK_BEAR, {20}, {17}},       {AID_COUGAR, {90, 91}},      {AID_GRIZZLY_BEAR, {58}, {17}},
    {AID_MOOSE, {89}}, {AID_WOLF, {175, 176}, {179, 180}}, {AID_WOLVERINE, {177, 178}},
};

const Callout& ChooseCallout(int species) {
  // Drawn before the species is looked up, so even a bison or a wolf gets the danger callout at
  // times. A species without an entry in the table falls through to the watch-out callout.
  if (SlRandFloat(10) <= 2) return kDangerCallout;
  for (const Callout& callout : kSpeciesCallouts)
    if (callout.species == species) return callout;
  return kWatchOutCallout;
}

void CallOut(int species) {
  const Callout& callout = ChooseCallout(species);
  const Lines lines = SlRandInt(10) == 0 ? callout.rare : callout.usual;
  Ds2PlayVoice(kVoiceOverGroup, ENTTYPICAL::gDp.Make(GameRandomVoicePath(lines.first, lines.last)), 1, true);
}

}  // namespace

bool ENTANIMAL1::Behavior::IsPlayerWithin(float distance) const {
  // The boundary itself counts as within, and without a player the answer is false. Squaring loses
  // the sign of a negative distance, so ChargeIfNear has to test for more than zero first.
  return a.player && Vec3DistSq(a.player->CopyPos(), a.pos) <= distance * distance;
}

void ENTANIMAL1::Behavior::ChargeIfNear() {
  if (a.autoChargeDist > 0 && a.state != kAnimalLimp && IsPlayerWithin(a.autoChargeDist)) a.ChangeState(ST_CAM_CHARGE);
}

void ENTANIMAL1::Behavior::AttackIfNear() {
  // State and range are picked as a pair so that they cannot get out of step. An attack type that
  // is neither of the two named ends up as the static attack.
  const auto [attack, range] = a.attackType == ATK_CAM_REL  ? std::pair(ST_ATTACK_CAM_REL, a.camRelAttackDist)
                               : a.attackType == ATK_STRAFE ? std::pair(ST_ATTACK_STRAFE, a.strafeAttackDist)
                                                            : std::pair(ST_ATTACK_STATIC, a.staticAttackDist);
  if (IsPlayerWithin(range)) a.ChangeState(a.species == shared.nonAttackingSpecies ? kAnimalPostAttack : attack);
}

void ENTANIMAL1::Behavior::EnterPathCharge() {
  a.speed.SetTarget(a.runSpeed);
  PlayAtRandomTime(kCharge);
  a.dustRate = a.dustRateRun;
}

void ENTANIMAL1::Behavior::UpdatePathCharge(float dt) {
  if (Travel(dt)) AttackIfNear();
}

void ENTANIMAL1::Behavior::EnterCamCharge() {
  EnterPathCharge();
  // Paired with the end event in ExitCamCharge, which ChangeState runs whichever state comes next.
  GeSendAnimalChargeBegin(&a);
  a.pathOffset = {};
  CallOut(a.species);
}

void ENTANIMAL1::Behavior::UpdateCamCharge(float dt) {
  if (a.player) a.target = a.player->CopyPos();
  Turn(dt);
  Advance(dt);
  AttackIfNear();
}

void ENTANIMAL1::Behavior::ExitCamCharge() { GeSendAnimalChargeEnd(&a); }

void ENTANIMAL1::Behavior::EnterWarn() {
  a.speed.SetTarget(0);
  Play(kWarn, 1);
  a.sounds.Play(a.sounds.call[0], a.pos);
  a.aiTimer = ClipLength();
}

void ENTANIMAL1::Behavior::UpdateWarn(float dt) {
  Stand();
  if (RunsOut(a.aiTimer, dt)) a.ChangeState(ST_CAM_CHARGE);
}

// Two timers run side by side: aiTimer ends the attack and actionTimer sets off the strike within
// it. Play has to come before ClipLength, which takes no clip and so measures the current one.
void ENTANIMAL1::Behavior::StartAttack(AnimalClip clip, float targetSpeed, float strikeDelay) {
  a.speed.SetTarget(targetSpeed);
  Play(clip, 0.1f);
  a.aiTimer = ClipLength();
  a.actionTimer = strikeDelay;
}

void ENTANIMAL1::Behavior::StrikeInTime(float dt) {
  if (GoesOff(a.actionTimer, dt)) GeSendAnimalAttack(&a);
}

void ENTANIMAL1::Behavior::EnterStaticAttack() {
  StartAttack(kStaticAttack, 0, a.staticAttackDelay);
  a.dustRate = 0;
}

void ENTANIMAL1::Behavior::UpdateStaticAttack(float dt) {
  StrikeInTime(dt);
  if (RunsOut(a.aiTimer, dt)) {
    // An attackRepeat of 3 goes to 2, then 1, then 0, which gives three rounds; 0 or 1 gives one.
    // Each further round rearms both timers without playing the clip anew.
    if (--a.attackRepeat < 1) return a.ChangeState(kAnimalPostAttack);
    a.aiTimer = ClipLength();
    a.actionTimer = a.staticAttackDelay;
  }
  // Leaving releases the player, who must not be locked again after that.
  if (a.player && !IsPlayerWithin(a.staticAttackDist)) return a.ChangeState(kAnimalPostAttack);
  if (a.species == AID_GRIZZLY_BEAR) GeSendAttackerLock(&a);
}

void ENTANIMAL1::Behavior::ExitStaticAttack() {
  if (a.species == AID_GRIZZLY_BEAR) GeSendAttackerRelease(&a);
}

void ENTANIMAL1::Behavior::EnterStrafeAttack() { StartAttack(kStrafeAttack, a.runSpeed, a.strafeAttackDelay); }

void ENTANIMAL1::Behavior::UpdateStrafeAttack(float dt) {
  // EnterPostAttack leaves actionTimer alone, so a strike that falls due in the last update is
  // still sent after the change of state.
  RunsOut(a.aiTimer, dt) ? a.ChangeState(kAnimalPostAttack) : Advance(dt);
  StrikeInTime(dt);
}

void ENTANIMAL1::Behavior::EnterCamAttack() {
  StartAttack(kCameraAttack, a.runSpeed, a.camRelAttackDelay);
  a.pathOffset = {};
}

// It makes for a point ahead of the moving camera, and hangs there.
bool ENTANIMAL1::Behavior::CloseInOnCamera(float dt) {
  const auto* const camera = EntCast<ENTKVT1CAMERA>(a.player.Get());
  // A player that is not this kind of camera gives no direction of travel, leaving just the
  // vertical offset.
  const VECTOR3 travel = camera ? Vec3Normalize(camera->travelDirection) : VECTOR3{};
  a.target = a.player->CopyPos() + Vec3Flat(travel) * a.camRelDistOffset + kUp * a.camRelVertOffset;
  if (Vec3Distance(a.pos, a.target) >= kCameraReach) {
    ApproachHeight(a.target.y, dt);
    Turn(dt);
    return FollowPath();
  }
  a.speed.Reset(0);
  a.pos = a.target;
  a.FaceEntity(a.player);
  return true;
}

void ENTANIMAL1::Behavior::UpdateCamAttack(float dt) {
  if (a.player && !CloseInOnCamera(dt)) return;
  if (RunsOut(a.aiTimer, dt)) {
    a.ChangeState(kAnimalPostAttack);
  } else {
    ApproachHeight(a.target.y, dt);
    // Kept to this branch because in the other one ChangeState has already run ExitCamAttack,
    // which turns snapToTerrain back on for the states that follow.
    a.snapToTerrain = a.agl = false;
    Advance(dt);
  }
  StrikeInTime(dt);
}

void ENTANIMAL1::Behavior::ExitCamAttack() { a.snapToTerrain = true; }

void ENTANIMAL1::Behavior::EnterPostAttack() {
  // With postAttackRand set, two draws in three turn it the other way; without it the side is
  // always 1.
  const float side = a.postAttackRand && SlRandInt(3) < 2 ? -1 : 1;
  a.speed.SetTarget(a.runSpeed);
  a.heading.SetTarget(a.heading.current + a.postAttackDir * kAnimalRadiansPerDegree * side);
  Play(kRun, 0.1f);
  a.aiTimer = a.postAttackTimer;
}

void ENTANIMAL1::Behavior::UpdatePostAttack(float dt) {
  if (RunsOut(a.aiTimer, dt)) return a.ChangeState(ST_FADEOUT);
  a.heading.Update(dt);
  Advance(dt);
}
