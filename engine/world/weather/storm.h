#pragma once

#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/managed_res.h"

class DS2SAMPLE;
class ENTENVIRONMENT;

// Lightning in clusters of flashes, and thunder. A flash whitens the fog of the entity "Environment" and draws it in,
// so a storm must come after the time of day, which sets that colour too.
class ENTSTORM : public ENTTYPICAL {
  ENT_CLASS(ENTSTORM, ENTTYPICAL, "Storm");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;

  void RestartTimers();
  // Starts a cluster at the next update, unless one is running.
  void TriggerFlash();
  // A running cluster is finished first.
  void Disable();
  void Enable();
  bool IsEnabled() const { return enabled; }
  bool IsClusterActive() const { return clusterActive; }

 private:
  struct Thunder {
    std::string file;
    ResRef<DS2SAMPLE> sample;
  };

  static void RegisterProperties(PropertyList<ENTSTORM>& props);

  void StartCluster();
  void StepCluster(float dt);
  void EndCluster();
  void StartFlash();
  void StepFlash(float dt);
  void PlayThunder() const;

  VECTOR3 lightningColor = {1, 1, 1};  // stored only
  float clusterDelayMin = 0;
  float clusterDelayMax = 0;
  int numFlashesMin = 0;
  int numFlashesMax = 0;
  float rumbleDelayMin = 0;
  float rumbleDelayMax = 0;
  Thunder rumble;
  Thunder clap;
  Thunder crash;

  EntRef<ENTENVIRONMENT> environment;
  VECTOR3 calmFogColor;  // as at Start
  float calmFogEnd = 500;

  bool enabled = true;
  bool disableRequested = false;
  float rumbleTimer = 0;
  float clusterTimer = 0;
  bool clusterActive = false;
  int flashCount = 0;  // of this cluster
  int flashesStarted = 0;
  bool flashActive = false;
  float flashTimer = 0;  // runs through the flash, and once more through the dark after it
  float flashDuration = 0;
};
