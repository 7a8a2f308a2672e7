#pragma once

#include <cstdint>

#include "engine/platform/math/vector.h"

class DS2SAMPLE;

// Loop counts, pitch, pan and volume.
inline constexpr int DS2_INFINITE = 0, DS2_ONCE = 1, DS2_TWICE = 2;
inline constexpr float DS2_NORMAL = 1;
inline constexpr float DS2_LEFT = -1, DS2_CENTER = 0, DS2_RIGHT = 1;
inline constexpr float DS2_VOLMIN = 0, DS2_VOLMAX = 1;

// One playing of a sample, as a small value that is safe to keep. Once the sound has ended it tests false and its
// operations do nothing, even though its place in the pool goes on to play other sounds.
class DS2VOICE {
 public:
  explicit operator bool() const;

  void SetLoops(int loops) const;
  void SetVolume(float volume) const;
  void SetPitch(float pitch) const;
  void SetPosition(VECTOR3 position) const;
  void SetDistances(float reference, float maximum) const;

  // Gives the sample that it played.
  DS2SAMPLE* Stop() const;
  // When the sample has run out, plays it again or ends the sound. Ds2Update does this for every voice.
  void UpdateLoop() const;

 private:
  friend class VoicePool;

  int slot = 0;
  uint64_t serial = 0;  // of the playing; 0 is none
};

inline constexpr int kSoundGroupCount = 16;

// A voice's gain is its own volume times its group's.
void Ds2SetGroupVolume(int group, float volume);

// For the developer overlay.

enum VoiceState { DS2_FREE = 1, DS2_DONE = 2, DS2_PLAYING = 4, DS2_STOPPED = 8, DS2_RELEASED = 16 };

struct VoiceInfo {
  int state = 0;
  float pitch = 0;
  float volume = 0;
  const DS2SAMPLE* sample = nullptr;
};

int Ds2GetVoiceCount();
VoiceInfo Ds2GetVoiceInfo(int index);
const char* Ds2VoiceStateName(int state);
