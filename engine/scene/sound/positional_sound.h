#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/entity/ent_typical.h"
#include "engine/platform/sound/emitter.h"

// A sound with a place in the world: a loop, or one of up to six sounds now and then. It can follow another entity,
// and can be kept to a box that the listener must be in.
class ENTSOUND : public ENTTYPICAL {
  ENT_CLASS(ENTSOUND, ENTTYPICAL, "Sound");

 public:
  static constexpr int kMaxSounds = 6;

  int Init() override;
  // Loads the files.
  int Start() override;
  // Applies all other properties. A loop that `intermittent` has silenced stays so until Start.
  int Recalc() override;
  int Update(float dt) override;
  int DrawDev() override;

 private:
  static void RegisterProperties(PropertyList<ENTSOUND>& props);
  void Trigger();
  void SetUpLoop();
  void FollowAttached();
  void PlayOneShot() const;
  void ChooseDelay();

  std::array<std::string, kMaxSounds> soundFiles;  // a loop has only the first
  int numSounds = 1;
  bool enable = true;  // stored only
  float volume = 1;
  float minDist = 4;
  float maxDist = 200;

  bool intermittent = false;
  float minDelay = 1;
  float maxDelay = 10;
  float timer = 0;  // seconds until the next one-shot

  bool attachToEnt = false;
  std::string entAttachName;
  EntRef<ENTBASE> attached;

  bool testBox = false;
  BOX3 soundBox;

  std::array<ResRef<DS2SAMPLE>, kMaxSounds> samples;
  std::optional<DS2EMITTER> emitter;
};
