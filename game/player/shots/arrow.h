#pragma once

#include "game/player/shots/projectile.h"

// It is drawn only once it is fired, and is lost after two seconds without a hit.
class ENTKVT1ARROW : public ENTKVT1PROJECTILE {
  ENT_CLASS(ENTKVT1ARROW, ENTKVT1PROJECTILE, "Kvt1Arrow");

 public:
  int Start() override;
  int Update(float dt) override;
  int Draw() override;

  bool wobbleEnable = false;  // the shaft flexes after the release
  float wobbleAmplitude = 0.075f;

 private:
  static void RegisterProperties(PropertyList<ENTKVT1ARROW>& props);
  static void OnRegisterClass(std::string_view dataPath) { KeepClassSounds(); }
  static void OnUnloadClass() { ReleaseClassSounds(); }

  void OnImpact() override;
  void Wobble(float dt);

  VECTOR3 tipOffset;
  float wobbleClock = 0;
  float wobbleAngle = 0;
};
