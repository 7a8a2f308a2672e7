#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"
#include "game/wildlife/creatures/behavior.h"
#include "game/wildlife/creatures/creature_body.h"
#include "game/wildlife/fish/swim_area.h"

class ENTFEAR;
class ENTWATERPLANE2;
class PARTICLESPRAY;
struct AnimalInfo;

// Scripts pass these numbers. Thrash, hold, lift and dying are entered only on request.
enum FishState {
  FST_IDLE,
  FST_SWIM,
  FST_ATTACK,  // darts at another fish
  FST_THRASH,
  FST_HOLD,
  FST_FLEE,
  FST_FOLLOW,
  FST_LEAP,
  FST_LIFT,  // out of the water
  FST_LEAVE,
  FST_DYING,
  FST_FADE,
  FST_REMOVE,
  kFishStateCount
};

// A fish that swims about its area, takes fright, leaps, and chases its neighbours. fish.cpp has the entity,
// fish_swimming.cpp how it moves, and fish_states.cpp what it does.
class ENTFISHKVT1 : public ENTTYPICAL {
  ENT_CLASS(ENTFISHKVT1, ENTTYPICAL, "FishKvt1");

 public:
  // What a fish takes from its species.
  struct Traits {
    int species = -1;
    float swimSpeed = 0, attackSpeed = 0, fleeSpeed = 0;
    float leapChance = 0;
    float thrashMinTime = 0, thrashMaxTime = 0;
    float visDepth = 0, visDepthOffset = 0;  // the band of heights in which it notices other fish
    // The rest is for rod fishing; nothing reads it.
    float leapSpeed = 0;
    float weightMin = 0, weightMax = 0, lengthMin = 0, lengthMax = 0;
    float fishFightDist = 0;
    int qteSeqLength = 0;
    VECTOR3 lurePreferences;
    bool monster = false;
  };

  // A new fish of the species, named but not started, somewhere in the area. Null when it cannot be made.
  static ENTFISHKVT1* Create(ENTBASE* parent, int speciesId, const AnimalInfo& species, const SwimArea& area);

  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int GameEvent(int code, const GameEventData& data) override { return kVisitChildren; }
  void SetHeading(float angle) override { heading.Reset(angle); }
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override { return {}; }

  // The area's water height is that over its centre.
  void SetSwimArea(VECTOR3 centre, float radius, float height);
  void TakeDamage(int points);
  int GetState() const { return state; }
  // A number that is no state is ignored.
  void ChangeState(int newState);
  bool IsUnderwater() const { return underwater; }

  Traits traits;
  float scale = 1;

 private:
  enum Clip { kIdleClip, kSwimClip, kTurnLeftClip, kTurnRightClip, kAttackClip, kThrashClip, kHoldClip, kClipCount };
  enum class Manner {
    kNone,
    kHover,
    kDrift,
    kTurn,
    kSink,
    kRoam,
    kForward,
    kBackward,
    kFlee,
    kApproach,
    kShadow,
    kRising,
    kAirborne,
    kDiving
  };

  static const std::array<StateSteps<ENTFISHKVT1>, kFishStateCount> kStates;

  // The entity
  static void RegisterProperties(PropertyList<ENTFISHKVT1>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  void OnDestroy() override;
  void LoadModel();
  void PadControl(float dt);
  void CarryEffects();
  void FindNearestFear();
  void SurfaceSplash(VECTOR3 previousPos);
  void Sparkle(float dt);
  void CreateSparkles();
  void CreateDroplets();
  void DropFear(float radius, int type);

  // Swimming
  VECTOR3 Forward() const { return Vec3NormalizeFast(modelMatrix.Row(2)); }
  float FloorAt(VECTOR3 point) const;
  float FishHeight() const;
  void SwimVelocity(float dt);
  void Move(float dt);
  void Swim(float dt, void (ENTFISHKVT1::*step)(float dt));
  void BuildModelMatrix(bool rolled = false);
  void SteerToTarget(float dt);
  void PitchToTarget();
  void FollowDepth(float dt);
  void TurnAnimations(float turn);
  void KeepCourse(float dt);
  void AimAt(VECTOR3 point);
  void AimAlong(VECTOR3 direction, float leastShare, float atSpeed);
  bool IsWithin(VECTOR3 point, float distanceSq);
  bool ReachedPoint(VECTOR3 point);
  bool InSwimArea() const { return area.Holds(pos); }

  // The states
  void Decide();
  void DecideNextFrame() { decisionTimer = -1; }
  void Enter(int newState);
  void SetOff(Clip clip, float atSpeed);
  void Halt(Clip clip);
  void Spin(float dt);

  void EnterIdle();
  void UpdateIdle(float dt);
  void ExitIdle();
  void Wander(float dt);
  void ChooseWander();
  void LookForTargetFish();

  void EnterSwim();
  void UpdateSwim(float dt) { Swim(dt, &ENTFISHKVT1::SwimStep); }
  void ExitSwim() { Halt(kSwimClip); }
  void SwimStep(float dt);
  void AimAtRandomPoint();
  void AimBackward();

  void EnterFlee();
  void UpdateFlee(float dt) { Swim(dt, &ENTFISHKVT1::FleeStep); }
  void FleeStep(float dt);

  void EnterAttack();
  void UpdateAttack(float dt) { Swim(dt, &ENTFISHKVT1::AttackStep); }
  void ExitAttack();
  void AttackStep(float dt);

  void EnterFollow();
  void UpdateFollow(float dt) { Swim(dt, &ENTFISHKVT1::FollowStep); }
  void FollowStep(float dt);
  void Shadow(const ENTFISHKVT1& other, bool near);

  void EnterThrash();
  void UpdateThrash(float dt) { Swim(dt, &ENTFISHKVT1::ThrashStep); }
  void ExitThrash() { Halt(kThrashClip); }
  void ThrashStep(float dt);

  void EnterHold() { body.BlendAtRandomTime(kHoldClip, 1, 0.5f); }
  void UpdateHold(float dt);
  void ExitHold() { body.Clear(kHoldClip, 0.5f); }

  void EnterLeap();
  void UpdateLeap(float dt);
  void Fly(float dt);
  void WatchForSplashdown();
  void AimDive();
  void FinishDive();

  void EnterLift();
  void UpdateLift(float dt);
  void ExitLift();
  void EnterLeave();
  void EnterDying();
  void UpdateDying(float dt);
  void ExitDying() { mAnimSpeedScale = 0; }
  void UpdateFade(float dt);

  std::string animFile;
  float animVisDist = 100;
  float goneFadeTimer = 0.5f;
  bool fadeIn = true;
  float mAnimSpeedScale = 1;
  bool isSpecial = false;  // it trails sparkles
  float visFactor = 1;     // these two are stored only
  bool snapToTerrain = false;

  CreatureBody body;
  SwimArea area;
  float surface = 0;  // of the water where it started
  EntRef<ENTWATERPLANE2> water;

  int state = -1;
  int previousState = -1;
  Manner manner = Manner::kNone;
  float decisionTimer = 0;
  float stateTimer = 0;  // until the state's next move
  float slack = 0;       // how much nearer than others it finds near
  bool interested = false;
  int health = 50;
  bool hitWhileLeaping = false;
  bool landed = false;
  bool dying = false;
  float dyingDuration = 0;
  bool padDriven = false;
  int padClip = 0;

  VECTOR3 target;
  VECTOR3 backwardTarget;
  float lastDistanceSq = 0;
  FLTSPRING speed, heading, pitch, roll, depth;
  VECTOR3 velocity;
  bool underwater = true;

  EntRef<ENTFEAR> ownFear;
  EntRef<ENTFEAR> nearestFear;
  EntRef<ENTFISHKVT1> targetFish;
  float fadeCountdown = -1;  // not fading
  float fadeInCountdown = 0;
  EntRef<PARTICLESPRAY> sparkles;
  float sparkleTime = 0;
  EntRef<PARTICLESPRAY> droplets;
};
