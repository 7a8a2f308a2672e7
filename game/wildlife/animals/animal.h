#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/math/spring.h"
#include "engine/render/model/color_bar.h"
#include "game/wildlife/animals/animal_states.h"
#include "game/wildlife/creatures/behavior.h"
#include "game/wildlife/creatures/creature_body.h"
#include "game/wildlife/creatures/creature_sounds.h"

class ENTBRANCHINGWPTPATH;
class ENTFEAR;
class ENTWPTPATH;
class PARTICLESPRAY;

// A huntable animal. It grazes, walks and runs along a path, may charge the player, and collapses and fades when it is
// shot. A finished one stays in the tree, inactive. A spawner goes through these steps:
//
//   AnimalInfo::CreateAnimal; SetSpeciesRow, pos, the speeds and `player`; Start; SetPath; ChangeState; aiTimer
class ENTANIMAL1 : public ENTTYPICAL {
  ENT_CLASS(ENTANIMAL1, ENTTYPICAL, "Animal1");

 public:
  // What all animals share.
  struct Shared {
    int nonAttackingSpecies = 0;  // this row turns away instead
    // Red, green, blue and alpha of the dust and blood that is made from now on.
    VECTOR4 dustColorInitial = {0.6f, 0.5f, 0.3f, 1};
    VECTOR4 dustColorFinal = {0.6f, 0.5f, 0.3f, 0};
    float hitRadiusFactor = 1;  // of the zones, for rays
    int sparkleZone = 0;
  };
  static Shared shared;
  static void SetHitRadiusScale(float factor) { shared.hitRadiusFactor = 0.7f * factor; }
  // So many free dust sprays under that parent, for the animals spawned there to borrow. The world's reset lets go.
  static void StockDust(ENTBASE* parent, size_t count);
  // Memory and names for so many more animals, made while a stage loads, so that a spawn allocates no entity. The
  // world's reset starts the count again; the memory is kept.
  static void Reserve(size_t count);

  // Animals come and go with every drive; their memory is kept for the next ones.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  // All that AnimalInfo::CreateAnimal copies. The speeds are the spawner's to choose.
  void CopySpecies(const AnimalInfo& info);
  // After CopySpecies, as it tints females.
  void SetSpeciesRow(int row);

  ~ENTANIMAL1() override;
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawReflection() override;
  int GameEvent(int code, const GameEventData& data) override;
  void SetHeading(float angle) override { heading.current = heading.target = angle; }
  float Heading() const { return heading.current; }
  // At once. Only a positioned entity counts.
  void FaceEntity(const ENTBASE* entity);

  uint32_t GetHitQueries() const override { return active ? kHitByAll : 0; }
  std::optional<float> RayHitTest(VECTOR3 origin, VECTOR3 direction) override;
  std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) override;
  // Gives the health left, which may be negative. With side 1 it falls to its left.
  int TakeDamage(int damage, int side);
  void SenseReact(VECTOR3 noise, const NoiseSense& sense);
  void DropFear(float radius, int fearType);

  // Each puts the animal on the waypoint of that index, bound for the next.
  void SetPath(ENTWPTPATH* newPath, int index);
  void SetBranchingPath(ENTBRANCHINGWPTPATH* newPath, int index);

  AnimalState GetState() const { return state; }
  bool IsActive() const { return active; }
  // A number that is no state is ignored.
  void ChangeState(int newState);
  // For scripts: the dead stay dead.
  void RequestState(int newState);
  const CreatureBody& Body() const { return body; }

  // The species

  int species = -1;  // its row
  bool male = false;
  bool rare = false;
  std::string_view modelFile;  // the species row's, which the species table holds while the world lives
  CreatureSounds sounds{5, 100};
  float visDist = 100;
  float animVisDist = 100;
  float scale = 1;
  float animSpeedScale = 1;
  bool fadeIn = true;
  float goneFadeTimer = 1;  // at 0 the body stays
  bool isSpecial = false;   // it sparkles
  bool makeDust = true;
  float dustRateRun = 10;
  float dustRadInitial = 0.5f;
  float dustRadFinal = 2.5f;
  uint32_t debugColor = 0;

  // Moving

  float aiTimer = 1;  // seconds left of what it is doing
  float walkSpeed = 0;
  float runSpeed = 0;
  VECTOR3 pathOffset;  // from every waypoint
  bool loopAtPathEnd = false;
  bool snapToTerrain = true;
  float elevationOffset = 0;
  bool grazeStaggered = true;  // its first idle clip starts at a random moment
  NoiseSense shotSense{100};
  NoiseSense hitSense{10};
  NoiseSense killSense{10};

  // Being shot

  int health = 100;
  int maxHealth = 100;
  bool invincible = false;
  bool neverLimp = false;
  bool canBeMortWounded = false;
  bool allowVitalShots = true;
  int vitalZone = -1;  // that the last ray met: 1 the head, 2 the heart
  bool hitWhileJumping = false;
  int collapseType = CT_LEFT;
  bool bulletCamMe = false;  // it dies in silence until deathSoundRequest is set
  bool deathSoundRequest = false;

  // Attacking

  EntRef<ENTBASE> player;  // whom it charges; the game camera
  bool chargeWhenShot = false;
  float autoChargeDist = 0;  // 0 is never
  int attackType = ATK_STATIC;
  int attackRepeat = 3;
  float staticAttackDist = 3.5f;
  float strafeAttackDist = 3.5f;
  float camRelAttackDist = 3.5f;
  float staticAttackDelay = 1.5f;
  float strafeAttackDelay = 1.5f;
  float camRelAttackDelay = 1.5f;
  float camRelVertOffset = 0;
  float camRelDistOffset = 0;
  float postAttackDir = 90;  // degrees
  bool postAttackRand = true;
  float postAttackTimer = 2;

  // What files, tables and scripts may set, and nothing acts on.
  struct Stored {
    int type = 0;
    int femaleType = 0;
    int attackDamage = 0;
    float visFactor = 1;
    float chargeWarnDelay = 1.5f;
    float limpSpeed = 0;
    float dustRateWalk = 3;
    bool fear = false;
    bool runWhenShot = true;
    int coinValue = 0;
    int coinProbability = 0;
    float coinOffset = 0.7f;
    int coinMode = CM_TERRAINREL;
    float camShakePitch = 0, camShakeYaw = 0, camShakeRoll = 0, camShakeMoveTime = 0, camShakeBackTime = 0;
    int headShotBonus = 0, heartShotBonus = 0, lungShotBonus = 0;
    int headShotDamage = 0, heartShotDamage = 0, lungShotDamage = 0;
    std::array<uint32_t, 4> tints = {0x80000000, 0x8000FF00, 0x8000FF00, 0x8000FF00};
  } stored;

 private:
  struct Behavior;  // the steps of the states

  static void RegisterProperties(PropertyList<ENTANIMAL1>& props);
  static void OnResetClass();
  static void OnUnloadClass() {
    shared = {};
    ClearDustStock();
  }
  static void ClearDustStock();
  void OnDestroy() override;

  void EnterInitialState(AnimalState newState);
  void UpdateState(float dt);
  bool IsIn(std::initializer_list<AnimalState> states) const;
  void BuildModelMatrix();
  void ReactToWound();
  void Die();
  void UpdateFadeIn(float dt);
  bool DrawBody();
  void DrawHealthBar();

  PARTICLESPRAY* CreateSpray(VECTOR3 at, std::string_view texture, int maxParticles);
  void StartDust();
  void StartBlood();
  void StartSparkles();
  void Bleed();
  void UpdateEffects();
  void UpdateSparkles(float dt);
  void StopEffects();

  CreatureBody body;
  COLORBAR3 healthBar;
  bool active = true;
  float fadeInTimer = 0;
  float fadeTimer = -1;  // it is animated only while this is negative

  AnimalState state = ST_NONE;
  AnimalState previousState = ST_NONE;
  float actionTimer = 1;
  float savedAiTimer = 0;  // while it is startled
  int idleVariant = -1;
  AnimalClip clip = AnimalClip::kIdle;  // the one that its state plays
  float lean = 0;                       // into a turn: -1 left to 1 right
  int hitSide = 0;
  bool runRequest = false;
  bool startleRequest = false;
  VECTOR3 noisePos;
  DS2VOICE runVoice;

  FLTSPRING speed;
  FLTSPRING heading;
  VECTOR3 velocity;
  VECTOR3 target;  // less the path offset
  EntRef<ENTWPTPATH> path;
  int waypointIndex = 0;
  EntRef<ENTBASE> waypoint;
  EntRef<ENTBASE> prevWpt;

  EntRef<PARTICLESPRAY> dust;
  EntRef<PARTICLESPRAY> blood;
  EntRef<PARTICLESPRAY> sparkles;
  EntRef<ENTFEAR> fear;
  float dustRate = 0;
  float sparkleTime = 0;
  float waterLevel = 0;
  VECTOR3 bloodPoint;
  VECTOR3 bloodDirection;
};
