#pragma once

#include <array>
#include <vector>

#include "engine/platform/sound/voice.h"

// The OpenAL sources that samples play on, for the sound layer's own use. It is empty while the layer is off.
class VoicePool {
 public:
  struct Slot {
    unsigned source = 0;
    DS2SAMPLE* sample = nullptr;
    uint64_t serial = 0;  // of the playing that holds it; 0 while it has no sample
    int group = 0;
    float volume = 1;
    int loopsLeft = 1;
  };

  constexpr VoicePool() { groupVolumes.fill(1); }

  void Create(int count);
  void Destroy();

  // Sets the first slot that is not playing up for a sample, at normal pitch. The caller places and starts its source.
  DS2VOICE Take(int group, DS2SAMPLE* sample, int loops, float volume);
  // Null once the voice's sound has ended.
  Slot* SlotOf(const DS2VOICE& voice);
  const std::vector<Slot>& Slots() const { return slots; }

  DS2SAMPLE* Stop(Slot& slot);
  void StopSample(const DS2SAMPLE& sample);
  void UpdateLoop(Slot& slot);
  void UpdateLoops();

  void SetVolume(Slot& slot, float volume);
  void SetGroupVolume(int group, float volume);

 private:
  std::vector<Slot> slots;
  std::array<float, kSoundGroupCount> groupVolumes{};
  uint64_t lastSerial = 0;  // runs on across restarts, so that no kept voice ever matches again
};

extern VoicePool gVoicePool;
