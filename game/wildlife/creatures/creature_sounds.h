#pragma once

#include <array>
#include <string>

#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/voice.h"

struct AnimalInfo;

constexpr int kWildlifeSoundGroup = 1;

// The sounds of a species, and the timer of its calls. A sound that is not named, or not found, is silent.
class CreatureSounds {
 public:
  struct Sound {
    std::string_view file;  // below the data folder; the species row's, which outlives the creature
    ResRef<DS2SAMPLE> sample;
  };

  // They are at full volume up to the first distance, and silent beyond the second.
  CreatureSounds(float referenceDistance, float maximumDistance)
      : referenceDistance(referenceDistance), maximumDistance(maximumDistance) {}

  // Takes the file names and the delays between calls.
  void SetSpecies(const AnimalInfo& species);
  // Loads the files, and starts the wait for the first call. A file that is kept is not read again.
  void Load();
  // Loads the species' sounds ahead and keeps them, so that a Load of them reads no file and allocates nothing.
  static void Keep(const AnimalInfo& species);
  // Lets go of what one Keep of the species kept.
  static void Release(const AnimalInfo& species);
  // Lets go of everything kept, for the world that goes.
  static void ClearKept();

  DS2VOICE Play(const Sound& sound, VECTOR3 at, int loops = DS2_ONCE, float volume = 1) const;
  // A little higher or lower each time.
  DS2VOICE PlayVaried(const Sound& sound, VECTOR3 at, int loops = DS2_ONCE, float volume = 1) const;
  void PlayDeath(VECTOR3 at) const;
  const Sound& AnyCall() const;
  // Calls when it is time to.
  void UpdateCalls(float dt, VECTOR3 at);

  Sound grunt;
  Sound run;
  std::array<Sound, 3> collapse;
  std::array<Sound, 2> death;
  std::array<Sound, 2> call;
  float callDelayMin = 0;
  float callDelayMax = 0;

 private:
  std::array<Sound*, 9> All();

  float referenceDistance = 0;
  float maximumDistance = 0;
  float callTimer = 0;
};
