#pragma once

#include <optional>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/scene/effects/particle_pool.h"

class ENTENVIRONMENT;

// An emitter of sprites: smoke, dust, sparks. Set its members, then start it: one that is updated first destroys
// itself, as does one that has stopped and has no particle left. It shows only where a "Particles" entity is drawn
// after it.
class PARTICLESPRAY : public ENTTYPICAL {
  ENT_CLASS(PARTICLESPRAY, ENTTYPICAL, "ParticleSpray");

 public:
  static constexpr int kRectangleEmitter = 1;  // a value of `type`; any other is a disc or a point
  static constexpr int kSwirling = 1;          // a value of `particleType`; any other follows `gravity`

  int Init() override;
  int Start() override;
  int Recalc() override;
  // Stops the emission; the particles live on.
  int Shutdown() override;
  int Update(float dt) override;
  int Draw() override;
  int DrawDev() override;
  void SetYaw(float angle) override;
  void SetPitch(float angle) override;
  int CollisionQuery(ENTCOLLISIONQUERY& query) override { return 1; }

  void SetPosXYZ(float x, float y, float z);
  void SetPosV(VECTOR3 position);
  // A unit vector, in place of the angles.
  void SetEmitDir(VECTOR3 direction);

  // The velocity is added to the particle's own. Nothing is emitted before Start.
  void EmitParticle(VECTOR3 position, VECTOR3 velocity);
  void EmitAt(VECTOR3 position) { EmitParticle(position, {}); }
  void EmitByRate(float dt);
  // `burstCount` particles, even when the spray has stopped.
  void EmitBurst(VECTOR3 velocity);

  // Oldest first.
  std::span<const PARTICLE> Particles() const { return pool ? pool->Live() : std::span<const PARTICLE>(); }

  // The emitter

  VECTOR3 emitDir;
  bool useAngles = true;  // Recalc makes emitDir the up axis, turned by these two
  float pitch = 0;
  float yaw = 0;
  int maxParticles = 100;
  int particleType = 0;
  int type = 0;
  float length = 10;  // of the rectangle
  float width = 2;
  float radius = 0;  // of the disc
  float rate = 1;    // particles a second
  int burstCount = 0;
  float theta = 1;     // the spread about emitDir
  float lifeSpan = 1;  // of the emission; endless at 0 or less
  VECTOR3 gravity;
  std::string textureFile;
  std::string entAttached;  // the name of an entity to follow
  VECTOR3 attachedOffset;   // in that entity's model space

  // Its particles

  float lifeSpanMin = 0;
  float lifeSpanMax = 0;
  float sizeInitial = 0;  // half the width
  float sizeFinal = 0;
  float sizeVar = 0;  // as a share of each
  float speedMin = 0;
  float speedMax = 0;
  float rotation = 0;  // stored only
  float rotRate = 0;
  VECTOR4 colorInitial = {1, 1, 1, 1};  // red, green, blue, alpha
  VECTOR4 colorFinal = {1, 1, 1, 1};
  VECTOR4 colorVar = {1, 1, 1, 1};
  bool destBlend = true;  // added to the scene, not laid over it
  float visDist = 400;
  bool floorOn = false;  // lifts those below floorY
  float floorY = 0;
  bool ceilingOn = false;  // removes those above ceilingY
  float ceilingY = 0;

 private:
  enum class State { kRunning, kStopped, kEndless };

  static void RegisterProperties(PropertyList<PARTICLESPRAY>& props);
  static void RegisterClassProperties(ClassPropertyList& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();
  static void AddEmitter(PropertyList<PARTICLESPRAY>& props);
  static void AddParticles(PropertyList<PARTICLESPRAY>& props);

  void CountDown(float dt);
  void MoveParticles(float dt);
  void DriftWithWind(float dt);
  void FollowAttached();
  void ChooseColor(PARTICLE& particle) const;
  void ChooseSize(PARTICLE& particle) const;
  VECTOR3 ChooseBirthplace(VECTOR3 position) const;

  std::optional<PARTICLEPOOL> pool;
  State state = State::kRunning;
  float lifeLeft = 0;
  float emitCarry = 0;  // seconds that no particle has been emitted for yet
  EntRef<ENTENVIRONMENT> environment;
  EntRef<ENTBASE> attached;
};
