#pragma once

#include <array>

#include "engine/entity/ent_typical.h"
#include "game/player/shots/water_entry.h"

// One discharge of a shotgun: an unseen sphere that flies straight and grows. Every update reports all that it touched
// on its way as KVT1_PROJECTILEHIT; one that never touched anything ends with KVT1_SHOTMISSED.
class ENTSHOTGUNSHOT1 : public ENTTYPICAL {
  ENT_CLASS(ENTSHOTGUNSHOT1, ENTTYPICAL, "ShotgunShot1");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  // Ends it at its next update.
  int Shutdown() override;
  int Update(float dt) override;
  VECTOR3 GetDirection() const override { return Vec3Normalize(velocity); }
  VECTOR3 GetVelocity() const override { return velocity; }

  int PlayerId = 0;
  VECTOR3 velocity;
  float maxDist = 120;
  float initRadius = 0.1f;
  float spreadRate = 20;  // of the radius, a second

  // For the scoring.
  float effRangeSq = 4096;
  float falloffDistSq = 10;
  int damageNear = 0;
  int damageMid = 0;
  int damageFar = 0;

  float radius = 0;
  float distanceFlown = 0;
  VECTOR3 lastPos;
  bool hit = false;

 private:
  static void RegisterProperties(PropertyList<ENTSHOTGUNSHOT1>& props);
  static void OnRegisterClass(std::string_view dataPath);
  static void OnUnloadClass();

  static constexpr size_t kMostTouches = 20;

  void ReportTouches(float lastRadius);
  bool HasTouched(const ENTBASE& entity) const;

  bool stopped = false;
  std::array<EntRef<ENTBASE>, kMostTouches> touched;
  size_t touchedCount = 0;
  WaterEntry water;
};
