#pragma once

#include <limits>
#include <string>

#include "engine/entity/ent_typical.h"
#include "game/wildlife/birds/bird_states.h"
#include "game/wildlife/creatures/behavior.h"
#include "game/wildlife/creatures/creature_body.h"
#include "game/wildlife/creatures/creature_sounds.h"
#include "game/wildlife/creatures/steering.h"

class ENTWPTPATH;

// A bird to hunt. It stands, walks, swims, takes off, flies freely or along a path, and falls when it is shot. It never
// removes itself. Its creator sets the public members, requests a state and starts it.
class ENTBIRD1 : public ENTTYPICAL {
  ENT_CLASS(ENTBIRD1, ENTTYPICAL, "Bird1");

 public:
  struct Duration {
    float Choose() const { return SlRandFloatRange(min, max); }

    float min = 0, max = 0;  // seconds
  };

  // The model, the sounds and the health.
  void SetSpecies(const AnimalInfo& species);
  // Makes ready, while a stage loads, what `count` birds of the species take when they start, so that creating and
  // starting them reads no file and makes no model. Kept until the world goes.
  static void Stock(const AnimalInfo& species, size_t count);
  // Lets go of what a Stock made ready and no bird took.
  static void Unstock(const AnimalInfo& species, size_t count);

  // Birds come with every flush; the memory of those stocked is made ahead.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);
  // The speeds of walking, running and flight, at random within the species' ranges.
  void ChooseSpeeds(const AnimalInfo& species);
  // Free flight starts along these two angles within the frame. A positive pitch is nose down.
  void Aim(float pitch, float yaw, const MAT4& frame);
  // Puts the bird at that waypoint, bound for the next. Set pathOffset first.
  void SetPath(ENTWPTPATH* newPath, int index);

  ~ENTBIRD1() override;
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  int GameEvent(int code, const GameEventData& data) override;
  void SetHeading(float angle) override { heading.Reset(angle); }
  VECTOR3 GetDirection() const override { return forward; }
  void SetEnabled(int value) override { type = value; }

  uint32_t GetHitQueries() const override { return kHitByShot; }
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;
  std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) override;
  // Gives the health that is left. The bird notices its death in its next update.
  int TakeDamage(int points) { return health -= points; }

  int GetState() const { return state; }
  // Both ignore a number that is no state.
  void ChangeState(int newState);
  void RequestState(int newState);
  void Flush() { RequestState(BST_FLUSH); }
  float Opacity() const { return fade.current; }

  // The species

  int type = -1;
  int speciesId = -1;
  bool male = false;
  bool rare = false;
  std::string_view animFile;  // the species row's, which the species table holds while the world lives
  CreatureSounds sounds{10, 50};
  float scale = 1;
  float visDist = 0;
  float animVisDist = 0;

  // Being shot

  int health = 100;
  int maxHealth = 100;
  int hitZoneIndex = -1;  // the vital zone that the last ray met
  bool invincible = false;
  bool canBeMortWounded = false;
  bool allowVitalShots = true;
  bool swimming = false;
  NoiseSense shotSense;

  // Moving

  float speedWalk = 0;
  float speedRun = 0;
  float flushSpeed = 0;  // of all flight
  Duration idleDur, walkDur, flushDur, flapDur, glideDur;
  float timeToLive = 0;    // of free flight
  float timeOfFlight = 0;  // what is left until it descends
  float ceiling = 10000;   // the take-off ends below this height
  float heightOffset = 0;  // above the ground that it stands on
  bool turnOnFlush = false;
  VECTOR3 pathOffset;  // added to every waypoint
  bool loopPath = false;

 private:
  static constexpr float kTurnTime = 0.25f;  // of the flight yaw and pitch
  static constexpr float kFarAway = std::numeric_limits<float>::max();

  static void RegisterProperties(PropertyList<ENTBIRD1>& props);
  static void AddDynamics(PropertyList<ENTBIRD1>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnResetClass();
  static void OnUnloadClass();
  void OnDestroy() override;

  void LoadModel();
  void BuildModelMatrix();
  VECTOR3 FlightDirection() const;
  void SenseShot(VECTOR3 gun);
  void SpawnFeathers();
  void SpawnRipples() const;

  // bird_behavior.cpp
  static const StateSteps<ENTBIRD1>& StepsOf(int state);
  void ApplyRequestedState();
  void ShowDeath(BirdClip deathClip);
  void Play(BirdClip newClip);
  void PutOnGround();
  void FaceHeadingAtSpeed(float dt);
  void MoveOnLevel(float dt);
  void UpdateFlightVelocity(float dt);
  void ShowAndCall(float dt);
  void StepBallistic(float dt);
  void DecideAtRest(float dt, BirdState afterwards);
  void DieOrObey(BirdState death);
  void Paddle(float dt, BirdState afterwards);
  void FlyFreely(float dt);
  void Cruise(float dt);
  void StartCruise(const Duration& duration, BirdClip cruiseClip, float cruiseSpeed);

  void UpdateNone(float dt) { ApplyRequestedState(); }
  void EnterGroundIdle();
  void UpdateGroundIdle(float dt);
  void EnterWaterIdle();
  void UpdateWaterIdle(float dt) { Paddle(dt, BST_SWIM); }
  void EnterWalk();
  void UpdateWalk(float dt);
  void EnterSwim();
  void UpdateSwim(float dt);
  void ExitSwim();
  void EnterFlush();
  void UpdateFlush(float dt);
  void ExitFlush();
  void EnterFlap();
  void UpdateFlap(float dt);
  void EnterGlide();
  void UpdateGlide(float dt);
  void EnterDescend();
  void UpdateDescend(float dt);
  void EnterFall();
  void UpdateFall(float dt);
  void ExitFall();
  void EnterDie();
  void UpdateDie(float dt);
  void ExitDie();
  void EnterDead();
  void EnterDeadWater();
  void UpdateDead(float dt);
  void EnterFadeOut() { fade.target = 0; }
  void UpdateFadeOut(float dt);
  void FadeClip();

  // bird_path.cpp
  void EnterPathFlap() { StartCruise(flapDur, kBirdFlap, speedFactor * flushSpeed); }
  void UpdatePathFlap(float dt);
  void EnterPathGlide() { StartCruise(glideDur, kBirdGlide, speedFactor * flushSpeed); }
  void UpdatePathGlide(float dt);
  void FlyAlongPath(float dt);
  void FaceToward(const ENTBASE& entity);
  void HeadFor(ENTBASE* waypoint);
  void FollowPath();
  void SteerToTarget(float dt);
  void ClimbToTarget(float dt);
  void UpdatePathSpeed();

  CreatureBody body;
  ResRef<DS2SAMPLE> splashSound;
  ValueApproach fade;
  float animSpeedScale = 1;
  bool drawnSkinned = false;

  int state = BST_NONE;
  int previousState = BST_NONE;
  int pendingState = BST_NONE;
  BirdClip clip = kBirdStand;  // the one that its state plays
  float timer = 0;             // seconds left of the state
  float life = 0;
  bool flushRequest = false;
  float waterHeight = 0;  // where it began to swim

  VECTOR3 forward = kAxisZ;
  VECTOR3 velocity;
  FLTSPRING speed, heading, flightYaw, flightPitch;
  MAT4 flightFrame = Mat4Identity();

  EntRef<ENTWPTPATH> path;
  int nextIndex = 0;
  EntRef<ENTBASE> nextWpt;
  EntRef<ENTBASE> prevWpt;
  VECTOR3 target;  // less the path offset
  float lastDistance = kFarAway;
  float verticalSpeed = 0;
  float turnAngle = 0;
  float speedFactor = 1;

  // Stored only.
  float visFactor = 1;
  bool fadeIn = true;
};
