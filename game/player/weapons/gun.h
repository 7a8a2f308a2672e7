#pragma once

#include "game/player/shaker.h"
#include "game/player/weapons/weapon.h"

class ENTKVT1BULLET;

// A rifle or a shotgun. It starts empty.
class ENTWEAPON1GUN : public ENTWEAPON1BASE {
  ENT_CLASS(ENTWEAPON1GUN, ENTWEAPON1BASE, "Weapon1Gun");

 public:
  enum class State { kSafe = 2, kReady = 3, kFire = 5, kChamber = 6, kReload = 7 };

  int Init() override;
  int Start() override;
  int GameEvent(int code, const GameEventData& data) override;
  int Update(float dt) override;
  int Draw() override;
  VECTOR3 GetDirection() const override { return poseMatrix.Forward(); }

  // Granted with either autoReload or a clipOverride, but not with both.
  void RequestReload() override;
  int GetRoundsLoaded() const override { return roundsLoaded; }
  void LoadRounds(int count) override;
  bool IsZoomed() const override { return zoomed; }
  bool IsAimed() const override { return state == State::kReady; }
  bool IsReloading() const override { return state == State::kReload; }
  bool IsFiring() const override { return state == State::kFire; }

  State GetState() const { return state; }

  // Seconds. A skinned model's own cycles replace the last two.
  float postShotPeriod = 0.5f;
  float chamberPeriod = 0.02f;
  float reloadPeriod = 0.5f;
  bool reloadRepeat = false;  // round by round, and not by the magazine
  std::string shellModelFile;
  std::string mzlFlashModelFile;
  // Of a shotgun's group of pellets.
  float initRadius = 0.1f;
  float spreadRate = 20;

 protected:
  void OnDestroy() override;

 private:
  struct StateSteps {
    void (Self::*enter)() = nullptr;
    void (Self::*update)(float dt) = nullptr;
    int cycle = 0;  // of the skinned model; leaving the state fades it out
    float cycleFadeTime = 0;
  };

  static const StateSteps& StepsOf(State state);
  static void RegisterProperties(PropertyList<ENTWEAPON1GUN>& props);

  void ReadRequests();
  void ChangeState(State next);
  void EnterSafe();
  void UpdateSafe(float dt);
  void EnterReady();
  void UpdateReady(float dt);
  void EnterFire();
  void UpdateFire(float dt);
  void EnterChamber();
  void UpdateChamber(float dt);
  void EnterReload();
  void UpdateReload(float dt);
  void ReturnToRequestedState();

  void TakeAimPose();
  void CloseScope();
  void TryToFire();
  void Launch();
  void LaunchBullet();
  void LaunchShot();
  void EjectShell();
  void PrepareBullet();

  void PlayCycle(int cycle, float blendTime);
  // Plays it, and gives how long the state is to last.
  float PlayTimedCycle(int cycle, float periodWithout);
  void UpdatePoseMatrix();
  // In the world: the skinned model's bone, or else the static model's point.
  VECTOR3 Locate(int bone, VECTOR3 point) const;
  VECTOR3 Muzzle() const { return Locate(muzzleBone, muzzlePoint); }
  void DrawMuzzleFlash();

  State state = State::kSafe;
  float stateTimer = 0;
  int roundsLoaded = 0;
  int roundsToLoad = 0;

  bool safeRequest = false;
  bool readyRequest = false;
  bool zoomRequest = false;
  bool fireRequest = false;
  bool reloadRequest = false;
  bool triggerReleased = false;
  bool zoomed = false;

  CAMSHAKER shaker;            // its pitch drives the recoil
  FLTSPRING visibilitySpring;  // 0 while the scope hides the gun
  EntRef<ENTKVT1BULLET> readyBullet;

  VECTOR3 muzzlePoint;
  VECTOR3 ejectionPoint;
  int muzzleBone = -1;
  int ejectionBone = -1;
  ResRef<MDL3EX> flashModel;
  float flashAlpha = 0;
  float flashAngle = 0;
  ResRef<MDL3EX> shellModel;  // held so that no shot has to load it
  std::array<ResRef<DS2SAMPLE>, 3> shellSounds;

  int defaultCursor = 1;  // stored only
};
