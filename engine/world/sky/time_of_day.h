#pragma once

#include "engine/entity/ent_typical.h"
#include "engine/world/sky/day_keys.h"

class ENTENVIRONMENT;
class ENTSKYDOME;
class ENTSUN;

// The world's clock. From six key frames it sets the light of the entities "Sun", "SkyDome" and "Environment".
class ENTTIMEOFDAY : public ENTTYPICAL {
  ENT_CLASS(ENTTIMEOFDAY, ENTTYPICAL, "TimeOfDay");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Recalc() override;

  bool paused = false;
  float timeScale = 1;  // at 12 a day lasts a day
  float time = 0.5f;    // 0 and 1 are midnight

 private:
  static void RegisterProperties(PropertyList<ENTTIMEOFDAY>& props);

  DayKeys keys;
  double remainder = 0;  // a frame's step is far too small for a float to take

  EntRef<ENTSUN> sun;
  EntRef<ENTSKYDOME> skyDome;
  EntRef<ENTENVIRONMENT> environment;
};
