#pragma once

#include <optional>

#include "game/wildlife/animals/animal.h"

// Scripts and tables give degrees; their values were tuned with this factor.
constexpr float kAnimalRadiansPerDegree = 0.017453f;

// The steps of an animal's states. It holds no state of its own.
struct ENTANIMAL1::Behavior {
  struct Row {
    StateSteps<Behavior> steps;
    std::optional<float> clipFade = {};  // seconds in which the state's clip fades on leaving; none keeps it
  };
  static const Row& RowOf(AnimalState state);

  // What the states are built from (animal_movement.cpp). Those that give false have finished the animal.

  void Play(AnimalClip clip, float delay);
  void PlayAtRandomTime(AnimalClip clip);
  void Blend(AnimalClip clip, float weight, float delay);
  float ClipLength() const;
  void Ground();
  void Stand();
  void Speed(float dt);
  void Move(float dt);
  void Advance(float dt);
  void Turn(float dt);
  void Lean(float lean);
  [[nodiscard]] bool FollowPath();
  [[nodiscard]] bool Travel(float dt);
  [[nodiscard]] bool Locomote(float dt);
  void ApproachHeight(float height, float dt);
  void Fall(float dt);
  void Leap(float dt);
  bool IsBelowGround(float depth) const;
  float AngleTo(VECTOR3 point) const;

  // At ease and in flight (animal_behavior.cpp)

  void EnterIdle(), UpdateIdle(float dt);
  void StartIdleClip();
  void SettleIn();
  bool ObeyRequests();
  void EnterJump(), UpdateJump(float dt), ExitJump();
  void EnterRun(), UpdateRun(float dt), ExitRun();
  void EnterWalk(), UpdateWalk(float dt);
  void EnterFly(), UpdateFly(float dt);
  void EnterPathGraze(), UpdateStanding(float dt);
  void EnterPopUp(), UpdatePopUp(float dt);
  void EnterPopDown(), UpdatePopDown(float dt);
  void EnterLookAround(), UpdateLookAround(float dt);
  void EnterLeap(), UpdateLeap(float dt);
  void EnterFeed(), UpdateFeed(float dt);
  void EnterStalk(), UpdateStalk(float dt);
  void EnterStartle(), UpdateStartle(float dt), ExitStartle();
  float AngleToNearestFear() const;

  // Wounded and dying (animal_behavior.cpp)

  void EnterHitReaction(), UpdateHitReaction(float dt);
  void EnterLimp(), UpdateLimp(float dt);
  void EnterMortalWound(), UpdateMortalWound(float dt);
  void EnterCollapse(), UpdateCollapse(float dt);
  void PlayCollapseSounds();
  void EnterCamAttackDeath(), UpdateCamAttackDeath(float dt);
  void EnterFade(), UpdateFade(float dt);
  void EnterInactive();

  // Charging and attacking (animal_attacks.cpp)

  void EnterPathCharge(), UpdatePathCharge(float dt);
  void EnterCamCharge(), UpdateCamCharge(float dt), ExitCamCharge();
  void EnterWarn(), UpdateWarn(float dt);
  void EnterStaticAttack(), UpdateStaticAttack(float dt), ExitStaticAttack();
  void EnterStrafeAttack(), UpdateStrafeAttack(float dt);
  void EnterCamAttack(), UpdateCamAttack(float dt), ExitCamAttack();
  void EnterPostAttack(), UpdatePostAttack(float dt);
  void StartAttack(AnimalClip clip, float targetSpeed, float strikeDelay);
  void StrikeInTime(float dt);
  [[nodiscard]] bool CloseInOnCamera(float dt);
  bool IsPlayerWithin(float distance) const;
  void ChargeIfNear();
  void AttackIfNear();

  ENTANIMAL1& a;
};
