#pragma once

#include <array>
#include <cstddef>

#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/voice.h"
#include "engine/scene/props/static_object.h"

class PARTICLESPRAY;

// A clay target, from its launch until it lies broken or lost.
class ENTCLAYPIGEON : public STATICOBJECT {
  ENT_CLASS(ENTCLAYPIGEON, STATICOBJECT, "ClayPigeon");

 public:
  enum State { kCreated, kLaunched, kFlight, kFalling, kPowdered, kShattered, kChipped, kRolling, kGone };
  // The three models, in the order of Models.
  enum Kind { kStandard, kSpecial, kRed };
  using Models = std::array<ResRef<MDL3EX>, 3>;

  // How it was thrown.
  struct Throw {
    VECTOR3 from;
    VECTOR3 velocity;
    VECTOR3 scale = {1, 1, 1};
    float lifetimeAdjustment = 0;  // seconds of level flight beyond two
    bool rolling = false;
    float bounceLoss = 0.875f;
    bool baby = false;        // shattering it frees a smaller, red clay
    bool red = false;         // it is such a clay
    float curvature = 0;      // to the side
    ResRef<DS2SAMPLE> sound;  // of its flight; none for a silent clay
    Models models;            // loaded from their files where missing
  };

  // A started clay under "Last". Null while the class is not registered.
  static ENTCLAYPIGEON* Launch(ENTBASE* root, const Throw& how);
  // The models of every kind of clay. A throw that carries them reads no file.
  static Models LoadModels();
  // Room for so many clays at once, made while a stage loads, so that a throw allocates nothing.
  static void Reserve(size_t count);

  // Clays come and go with every throw; their memory is kept for the next ones.
  static void* operator new(size_t size);
  static void operator delete(void* memory, size_t size);

  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  void SetVelocity(VECTOR3 newVelocity) override { velocity = newVelocity; }
  VECTOR3 GetVelocity() const override { return velocity; }

  uint32_t GetHitQueries() const override { return kHitByAll | kHitByShotDistance; }
  std::optional<ShotHit> ShotHitTest(VECTOR3 centre, float radius) override;
  // From 1 for a hit in the middle of the pattern to 0 at its edge; -1 for a miss.
  float ShotHitDistance(VECTOR3 centre, float radius) override;

  State GetState() const { return state; }
  // Whether it is whole and can be scored.
  bool IsFlying() const { return state == kFlight || state == kFalling || state == kRolling; }
  bool IsSpecial() const { return special; }
  // Seconds since the launch, until it breaks.
  float Age() const { return age; }
  // A hit is kPowdered, kShattered or kChipped.
  void ChangeState(State newState);

 private:
  struct Piece {
    VECTOR3 direction;  // level
    bool loose = false;
    bool splashed = false;
  };

  static void RegisterProperties(PropertyList<ENTCLAYPIGEON>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  void OnDestroy() override;

  void EnterFlight();
  void EnterPowdered();
  void EnterShattered();
  void EnterRolling();
  void StartSmoke();
  void LaunchBaby();

  void UpdateState(float dt);
  void UpdateShattered(float dt);
  void UpdateRolling(float dt);
  void Sink(float dt, float depth);
  void EnterWater(VECTOR3 point, bool& hasSplashed) const;
  void Fly(float dt);
  void Place();
  VECTOR3 OffsetOf(const Piece& piece) const { return piece.loose ? piece.direction * pieceSpread : VECTOR3{}; }

  Throw thrown;
  State state = kCreated;
  bool special = false;
  bool splashed = false;
  VECTOR3 velocity;
  VECTOR3 drag;       // of the pieces; it grows with every frame
  float lift = 9.8f;  // cancels gravity until it decays
  float flightTimeLeft = 5;
  float effectTimer = 5;
  float rollTimer = 0;
  float age = 0;
  float waterLevel = 0;
  float pieceSpread = 0.001f;  // in the model's units
  std::array<Piece, 4> pieces{};
  ResRef<DS2SAMPLE> sound;
  DS2VOICE voice;
  EntRef<PARTICLESPRAY> smoke;
};
