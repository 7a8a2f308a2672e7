#pragma once

#include "engine/platform/math/spring.h"
#include "engine/scene/props/static_object.h"
#include "game/player/shots/water_entry.h"

struct ENTHITREC;

// An arrow or a bullet. A weapon makes it in advance, places it and sets isFired; it then flies, reports what it hits
// as KVT1_PROJECTILEHIT and stays stuck there. Its model and world matrices are always the same.
class ENTKVT1PROJECTILE : public STATICOBJECT {
  ENT_BASE_CLASS(ENTKVT1PROJECTILE, STATICOBJECT);

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  // Before the launch: the flight that it would take.
  int DrawDev() override;

  VECTOR3 GetDirection() const override { return Vec3Normalize(velocity); }
  VECTOR3 GetVelocity() const override { return velocity; }
  // No shot is stopped by another.
  uint32_t GetHitQueries() const override { return 0; }

  // Points it along the velocity.
  void Place(VECTOR3 position, VECTOR3 newVelocity);
  // It starts to roll, and reaches the rate in about that time.
  void SetSpin(float radiansPerSecond, float smoothTime);

  int playerId = 0;
  bool isFired = false;
  bool stuck = false;
  VECTOR3 stuckPoint;
  VECTOR3 velocity;
  VECTOR3 lastPos;  // before this update's step
  float distanceFlown = 0;
  float life = 0;  // seconds of flight that are left; 0 for no limit
  bool testCollisions = true;

 protected:
  // Runs of the property list.
  static void AddPosition(PropertyList<ENTKVT1PROJECTILE> props);
  static void AddDynamics(PropertyList<ENTKVT1PROJECTILE> props);
  static void AddPlayer(PropertyList<ENTKVT1PROJECTILE> props);

  // What every projectile shares, loaded while the first of the two classes registers and kept until the last one
  // unloads. The registry calls the hooks of a registered class alone, so each subclass calls these from its own.
  static void KeepClassSounds();
  static void ReleaseClassSounds();

  void OnDestroy() override;
  // It has gone into water.
  virtual void OnImpact() {}

  float rollAngle = 0;

 private:
  void UpdateMatrices();
  // Both give true when it is time to go.
  bool AgeStuck(float dt);
  bool Age(float dt);
  void Fly(float dt);
  void TestEntities();
  void TestTerrain();
  void TestWater();
  void StickIn(const ENTHITREC& hit, VECTOR3 direction);
  void ReportHit(ENTBASE* target, VECTOR3 direction);

  MAT4 orientation = Mat4Identity();
  FLTSPRING spinSpring;
  float stuckTime = 0;
  float stuckTimeout = 0.5f;
  bool attached = false;
  EntRef<ENTBASE> attachedTo;  // it goes when this does
  WaterEntry water;

  // Stored only.
  bool useAppTime = true;
  float maxDist = 50;
  int hitPoints = 100;
  float rollRate = 1;
};
