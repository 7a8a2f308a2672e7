#pragma once

#include <array>
#include <string>

#include "engine/entity/ent_typical.h"

class ENTBALLISTICOBJECT;

// Keeps its ballistic objects falling through an upright cylinder that can follow an entity: snow, leaves, ash.
class ENTBALLISTICSHOWER : public ENTTYPICAL {
  ENT_CLASS(ENTBALLISTICSHOWER, ENTTYPICAL, "BallisticShower");

 public:
  int Init() override;
  int Start() override;
  int Recalc() override;
  int Update(float dt) override;
  int DrawDev() override;

  // Turns a source on for so many seconds; afterwards it is off. It blows only with "enableWind".
  void WindGust(int index, float magnitude, float seconds);

 private:
  struct WindSource {
    VECTOR3 pos;
    VECTOR3 dir;
    float mag = 0;
    float satDist = 1;      // at which it pushes by `mag`
    float falloffDist = 5;  // beyond which it does not
    bool on = false;
    bool gust = false;
    float gustTimer = 0;
  };

  static void RegisterProperties(PropertyList<ENTBALLISTICSHOWER>& props);
  static void AddWind(PropertyList<ENTBALLISTICSHOWER>& props);
  void Follow();
  void Spawn();
  void SpawnOne();
  void Launch(ENTBALLISTICOBJECT& object, float lowestHeight) const;
  void CountDownGusts(float dt);
  void Push(ENTBALLISTICOBJECT& object) const;

  int numBallistics = 0;
  std::array<std::string, 4> modelFile;
  float scaleMin = 0, scaleMax = 0;
  VECTOR3 rotVelMin, rotVelMax;
  VECTOR3 velMin, velMax;            // the box of the launch direction
  float speedMin = 0, speedMax = 0;  // the vertical acceleration
  float altMin = 0, altMax = 0;
  float minY = 0;
  int type = 0;
  float mass = 0;
  VECTOR3 gravity;
  float radius = 0;
  std::string entFollowName;
  bool enableWind = false;
  std::array<WindSource, 10> wind;

  EntRef<ENTBASE> followed;
  int spawned = 0;
};

// Registers the script library "BallisticShower".
void LbOpenBallisticShower();
