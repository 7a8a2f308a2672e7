#pragma once

#include "game/player/cameras/shot_camera.h"

// Shows where a shot landed. It flies in from above its origin entity and then drifts about, distToEnt along the z axis
// of the entity that it looks at, which it keeps beside the middle of the picture.
class ENTKVT1CAMRESULTS : public ENTKVT1CAMBASE {
  ENT_CLASS(ENTKVT1CAMRESULTS, ENTKVT1CAMBASE, "Kvt1CamResults");

 public:
  int Init() override;
  int Start() override;
  // A new target is announced with KVT1_RESULTSTARGET, and starts the flight again.
  int Recalc() override;
  int Update(float dt) override;

  std::string targetName;  // unless empty, it decides what is looked at
  std::string originName;
  bool reset = true;  // the next flight takes the origin's position anew

  float orbitRange = 1;
  float orbitPeriod = 5;   // seconds
  float swayRange = 0.1f;  // radians
  float swayPeriod = 1;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1CAMRESULTS>& props);

  void StartFlight();
  void Drift(float dt);
  void Watch(const ENTBASE& target, float dt);
  void StayAbove(float height);

  EntRef<ENTBASE> origin;
  VECTOR3 originPos;
  EntRef<ENTBASE> reportedTarget;

  FLTSPRING orbitSide;
  FLTSPRING orbitHeight;
  FLTSPRING sway;  // pitch
  float orbitTimer = 0;
  float swayTimer = 0;
};
