/*
 * Shares a fixed set of OpenAL sources among the sounds that play. Take claims a slot and stamps
 * both the slot and the returned voice with a new serial, and SlotOf accepts a voice only while
 * the two agree. Slots are released through Stop, which keeps the sample pointer, the serial and
 * the sample's play count in step.
 */
#include "engine/platform/sound/voice_pool.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/platform/convert.h"
#include "engine/platform/sound/device.h"
#include "engine/platform/sound/sample.h"

constinit VoicePool gVoicePool;

void VoicePool::Create(int count) {
  groupVolumes.fill(1);
  for (int i = 0; i < count; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) break;  // the device has no more
    slots.push_back({source});
  }
}

void VoicePool::Destroy() {
  for (Slot& slot : slots) {
    // Stopping first also lowers the play counts of samples that outlive the pool.
    Stop(slot);
    alDeleteSources(1, &slot.source);
  }
  slots.clear();
}

DS2VOICE VoicePool::Take(int group, DS2SAMPLE* sample, int loops, float volume) {
  // A sample has no buffer once it has been unloaded, even if someone still holds it.
  if (!sample || sample->buffer == 0) return {};
  // A claimed slot whose source has not been started counts as free here, so the caller must start
  // it before the next Take.
  const auto slot = std::find_if(slots.begin(), slots.end(), [](const Slot& candidate) {
    return !candidate.sample || SourceState(candidate.source) != AL_PLAYING;
  });
  if (slot == slots.end()) return {};

  // Its last sound may have run out since the last update.
  Stop(*slot);
  slot->sample = sample;
  slot->serial = ++lastSerial;
  slot->group = group;
  ++sample->playCount;
  alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(sample->buffer));

  DS2VOICE voice;
  voice.slot = static_cast<int>(slot - slots.begin());
  voice.serial = slot->serial;
  // The setters find the slot through SlotOf, so they work only now that the serials match.
  // SetVolume also needs the group, which is set above.
  voice.SetLoops(loops);
  voice.SetVolume(volume);
  voice.SetPitch(DS2_NORMAL);
  return voice;
}

VoicePool::Slot* VoicePool::SlotOf(const DS2VOICE& voice) {
  // If a voice holds slot 2 with serial 7 and that slot now plays serial 9, the result is null.
  // The index is checked before use, as the pool may have been emptied since.
  const bool current = voice.serial != 0 && IsIndexOf(voice.slot, slots) && slots[voice.slot].serial == voice.serial;
  return current ? &slots[voice.slot] : nullptr;
}

DS2SAMPLE* VoicePool::Stop(Slot& slot) {
  if (!slot.sample) return nullptr;
  alSourceStop(slot.source);
  // A buffer cannot be deleted while a source holds it.
  alSourcei(slot.source, AL_BUFFER, AL_NONE);
  --slot.sample->playCount;
  slot.serial = 0;
  return std::exchange(slot.sample, nullptr);
}

void VoicePool::StopSample(const DS2SAMPLE& sample) {
  for (Slot& slot : slots)
    if (slot.sample == &sample) Stop(slot);
}

void VoicePool::UpdateLoop(Slot& slot) {
  if (!slot.sample || slot.loopsLeft == DS2_INFINITE || SourceState(slot.source) != AL_STOPPED) return;
  // With a count of 3, the first two stops lower it to 2 and then 1 and replay the sound. The
  // third stop ends it, after three passes.
  if (slot.loopsLeft == 1) {
    Stop(slot);
    return;
  }
  // A negative count is not lowered, so the sound is replayed without end.
  if (slot.loopsLeft > 1) --slot.loopsLeft;
  alSourcePlay(slot.source);
}

void VoicePool::UpdateLoops() {
  for (Slot& slot : slots) UpdateLoop(slot);
}

void VoicePool::SetVolume(Slot& slot, float volume) {
  // The slot keeps the volume without the group's share, so that a group change can work the gain
  // out again. At 0.5 in a group at 0.4 the gain is 0.2, and it returns to 0.5 when the group goes
  // to 1.
  slot.volume = volume;
  SetSourceGain(slot.source, IsIndexOf(slot.group, groupVolumes) ? volume * groupVolumes[slot.group] : volume);
}

void VoicePool::SetGroupVolume(int group, float volume) {
  if (!IsIndexOf(group, groupVolumes)) return;
  groupVolumes[group] = volume;
  for (Slot& slot : slots)
    if (slot.sample && slot.group == group) SetVolume(slot, slot.volume);
}
