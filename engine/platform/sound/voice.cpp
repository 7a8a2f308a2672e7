/*
 * Carries out the operations of a voice. Each one asks gVoicePool.SlotOf for the slot afresh and
 * does nothing when the answer is null, so no pointer into the pool is kept between calls. The
 * functions after them set group volumes and describe the pool's slots by index.
 */
#include "engine/platform/sound/voice.h"

#include <AL/al.h>

#include "engine/platform/convert.h"
#include "engine/platform/sound/device.h"
#include "engine/platform/sound/voice_pool.h"

DS2VOICE::operator bool() const { return gVoicePool.SlotOf(*this) != nullptr; }

void DS2VOICE::SetLoops(int loops) const {
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this)) {
    playing->loopsLeft = loops;
    // OpenAL itself repeats only an endless sound. For a finite count the source stops after each
    // pass, and VoicePool::UpdateLoop starts it again.
    alSourcei(playing->source, AL_LOOPING, loops == DS2_INFINITE);
  }
}

void DS2VOICE::SetVolume(float volume) const {
  // The pool sets the gain, because the group's volume has to be multiplied in.
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this)) gVoicePool.SetVolume(*playing, volume);
}

void DS2VOICE::SetPitch(float pitch) const {
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this)) alSourcef(playing->source, AL_PITCH, pitch);
}

void DS2VOICE::SetPosition(VECTOR3 position) const {
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this))
    alSource3f(playing->source, AL_POSITION, position.x, position.y, position.z);
}

void DS2VOICE::SetDistances(float reference, float maximum) const {
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this)) {
    alSourcef(playing->source, AL_REFERENCE_DISTANCE, reference);
    alSourcef(playing->source, AL_MAX_DISTANCE, maximum);
  }
}

DS2SAMPLE* DS2VOICE::Stop() const {
  VoicePool::Slot* playing = gVoicePool.SlotOf(*this);
  // Stopping clears the slot's serial, so this voice and all copies of it test false afterwards.
  return playing ? gVoicePool.Stop(*playing) : nullptr;
}

void DS2VOICE::UpdateLoop() const {
  if (VoicePool::Slot* playing = gVoicePool.SlotOf(*this)) gVoicePool.UpdateLoop(*playing);
}

void Ds2SetGroupVolume(int group, float volume) { gVoicePool.SetGroupVolume(group, volume); }

// This can be lower than the count given to Ds2Init, if the device ran out of sources.
int Ds2GetVoiceCount() { return static_cast<int>(gVoicePool.Slots().size()); }

VoiceInfo Ds2GetVoiceInfo(int index) {
  // The state is then 0, which is no VoiceState, and Ds2VoiceStateName answers it with its error
  // text.
  if (!IsIndexOf(index, gVoicePool.Slots())) return {};
  const VoicePool::Slot& slot = gVoicePool.Slots()[index];
  const int state = SourceState(slot.source);
  // A source that has never played is neither stopped nor playing, and so shows as free.
  VoiceInfo info{.state = state == AL_STOPPED   ? DS2_DONE
                          : state == AL_PLAYING ? DS2_PLAYING
                                                : DS2_FREE,
                 .volume = slot.volume,
                 .sample = slot.sample};
  alGetSourcef(slot.source, AL_PITCH, &info.pitch);
  return info;
}

const char* Ds2VoiceStateName(int state) {
  // It names single states only: 6, which is DS2_DONE and DS2_PLAYING together, gets the error
  // text.
  switch (state) {
    case DS2_FREE:
      return "DS2_FREE";
    case DS2_DONE:
      return "DS2_DONE";
    case DS2_PLAYING:
      return "DS2_PLAYING";
    case DS2_STOPPED:
      return "DS2_STOPPED";
    case DS2_RELEASED:
      return "DS2_RELEASED";
    default:
      return "ERROR! BAD STATE";
  }
}
