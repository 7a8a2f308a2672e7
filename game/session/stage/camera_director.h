#pragma once

#include "engine/entity/ent_ref.h"
#include "engine/platform/math/spring.h"

class ENTKVT1CAMBASE;
class ENTKVT1GAME;

// The game object's camera states: it switches between the player's own camera and those that follow a shot, and sets
// the speed of time to match. A camera that the stage lacks is skipped.
class CameraDirector {
 public:
  explicit CameraDirector(ENTKVT1GAME& game) : game(game) {}

  // Leaves the state and enters another, or the same one again. Ignores what is no state.
  void SetState(int state);
  void Update(float dt);
  void PostUpdate(float dt);

  void FollowArrow(ENTBASE* arrow);
  // Lets "ArrowCam" fall back from a projectile that is about to be lost.
  void AdjustArrowCam();
  // The arrow is gone for good.
  void EndShot();
  // After a miss.
  void StartResultsCam();
  // Points "ResultsCam" at the entity, if there are both.
  void ShowResultsOf(ENTBASE* entity);

  ENTBASE* TrackedProjectile() const { return trackedProjectile; }

 private:
  struct StateSteps;
  // Null for what is no state.
  static const StateSteps* StepsOf(int state);

  void EnterArrowCam();
  void RideBehindArrow(ENTKVT1CAMBASE& camera);
  void WatchArrowFromStand(ENTKVT1CAMBASE& camera);
  void ExitArrowCam();
  void EnterKillCam();
  void UpdateKillCam(float dt);
  void UpdateCallForBird(float dt);
  void EnterSlowZoom();
  void UpdateSlowZoom(float dt);
  void ReturnToPlayer();
  void ReturnFromProjectile();

  ENTKVT1GAME& game;
  EntRef<ENTBASE> trackedProjectile;
  EntRef<ENTKVT1CAMBASE> shotCamera;
  FLTSPRING zoomSpring;  // the field of view
  float killTimer = 0;
};
