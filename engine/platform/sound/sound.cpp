/*
 * Switches the sound layer on and off, runs its work for each frame and starts sounds. To play a
 * sample, a Ds2Play function takes a voice from gVoicePool, which attaches the sample to a source,
 * then places that source and starts it. The voice-over and the beep are held here, the beep on a
 * source outside the pool. The listener's position is kept as well, because emitters are updated
 * against it.
 */
#include "engine/platform/sound/sound.h"

#include <AL/alut.h>

#include <algorithm>
#include <cstdlib>

#include "engine/platform/sound/device.h"
#include "engine/platform/sound/emitter.h"
#include "engine/platform/sound/stream.h"
#include "engine/platform/sound/voice_pool.h"

namespace {

constexpr int kLowestBeep = 37, kHighestBeep = 20000;  // hertz
constexpr int kLongestBeep = 10000;                    // milliseconds
constexpr float kBeepGain = 0.25f;

VECTOR3 gListenerPosition;
ResRef<DS2SAMPLE> gVoiceOver;
// Both names stay in use after the tone has died away, until the next beep or the shutdown.
ALuint gBeepSource = 0;
ALuint gBeepBuffer = 0;

void StopBeep() {
  if (gBeepBuffer == AL_NONE) return;
  // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
  alDeleteSources(1, &gBeepSource);
  alDeleteBuffers(1, &gBeepBuffer);
  gBeepSource = gBeepBuffer = AL_NONE;
}

}  // namespace

int Ds2Init(int voiceCount) {
  // A second call restarts the layer, for instance with another number of voices. If no device
  // opens then, the layer stays off.
  Ds2Shutdown();
  // A program may end by exit() without its own shutdown (a library does so when the display is lost). Samples that
  // statics hold are then released during static teardown, after the voice pool: the layer closes before that.
  [[maybe_unused]] static const int closesAtExit = std::atexit(Ds2Shutdown);
  if (!OpenSoundDevice()) return -1;
  gVoicePool.Create(voiceCount);
  return 0;
}

void Ds2Shutdown() {
  if (!Ds2IsOn()) return;
  // The device must close last, since the steps before it still call OpenAL. The pool is emptied
  // before the samples unload, so no source holds a buffer by then.
  StopBeep();
  DS2STREAM::CloseAll();
  gVoiceOver.Reset();
  gVoicePool.Destroy();
  DS2SAMPLE::UnloadAll();
  CloseSoundDevice();
  gListenerPosition = {};
}

void Ds2Update() {
  if (!Ds2IsOn()) return;
  for (DS2EMITTER* emitter = DS2EMITTER::First(); emitter; emitter = emitter->Next())
    emitter->Update(gListenerPosition);
  gVoicePool.UpdateLoops();
  DS2STREAM::RefillAll();
}

DS2VOICE Ds2Play(int group, DS2SAMPLE* sample, int loops, float volume, float pan, float pitch) {
  const DS2VOICE voice = gVoicePool.Take(group, sample, loops, volume);
  // Take gives an empty voice when it cannot play. SlotOf then finds nothing, and the empty voice
  // goes back to the caller.
  if (const VoicePool::Slot* slot = gVoicePool.SlotOf(voice)) {
    PlaceAtListener(slot->source);
    voice.SetPitch(pitch);
    alSourcePlay(slot->source);
  }
  return voice;
}

DS2VOICE Ds2PlayForPad(int pad, int group, DS2SAMPLE* sample, int loops, float volume, float pan, float pitch) {
  return Ds2Play(group, sample, loops, volume, pan, pitch);
}

DS2VOICE Ds2Play3d(int group, DS2SAMPLE* sample, int loops, float volume, VECTOR3 position, float referenceDistance,
                   float maximumDistance) {
  const DS2VOICE voice = gVoicePool.Take(group, sample, loops, volume);
  if (const VoicePool::Slot* slot = gVoicePool.SlotOf(voice)) {
    // Sources are reused, and this one may last have been placed at the listener, so its placement
    // is set anew. All of it comes before the start, or the sound would begin in the wrong place.
    alSourcei(slot->source, AL_SOURCE_RELATIVE, AL_FALSE);
    alSourcef(slot->source, AL_ROLLOFF_FACTOR, 1);
    voice.SetPosition(position);
    voice.SetDistances(referenceDistance, maximumDistance);
    alSourcePlay(slot->source);
  }
  return voice;
}

DS2VOICE Ds2PlayVoice(int group, std::string_view path, float volume, bool interrupt) {
  // The count falls when the pool stops the voice, not at the moment the sound runs out. A
  // finished line can therefore still count as playing until the next Ds2Update.
  if (!interrupt && gVoiceOver && gVoiceOver->PlayCount() > 0) return {};
  // First, so that a line which interrupts itself is not heard twice.
  gVoiceOver.Reset();
  // This reference keeps the sample alive while it plays, as the voice holds none. A failed load
  // leaves it null, and Ds2Play then gives an empty voice.
  gVoiceOver = DS2SAMPLE::CreateFromWav(path);
  return Ds2Play(group, gVoiceOver, DS2_ONCE, volume);
}

void Ds2SetMasterVolume(float gain) {
  // OpenAL rejects a negative gain, so -0.5 becomes 0.
  if (Ds2IsOn()) alListenerf(AL_GAIN, std::max(0.0f, gain));
}

void Ds2SetListenerPos(VECTOR3 position) {
  if (!Ds2IsOn()) return;
  gListenerPosition = position;
  alListener3f(AL_POSITION, position.x, position.y, position.z);
}

VECTOR3 Ds2GetListenerPos() { return gListenerPosition; }

void Ds2SetListenerOrientation(VECTOR3 forward, VECTOR3 up) {
  const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
  if (Ds2IsOn()) alListenerfv(AL_ORIENTATION, orientation);
}

void SlBeep(int hertz, int milliseconds) {
  if (!Ds2IsOn() || hertz < kLowestBeep || hertz > kHighestBeep || milliseconds <= 0) return;
  StopBeep();
  TakeSoundError();
  // 250 ms gives 0.25 s, while 15000 ms is cut to 10 s.
  const float seconds = static_cast<float>(std::min(milliseconds, kLongestBeep)) / 1000;
  gBeepBuffer = alutCreateBufferWaveform(ALUT_WAVEFORM_SINE, static_cast<float>(hertz), 0, seconds);
  // With no buffer there must be no source either, since StopBeep judges both by the buffer.
  if (gBeepBuffer == AL_NONE) return;
  alGenSources(1, &gBeepSource);
  PlaceAtListener(gBeepSource);
  SetSourceGain(gBeepSource, kBeepGain);
  alSourcei(gBeepSource, AL_BUFFER, static_cast<ALint>(gBeepBuffer));
  alSourcePlay(gBeepSource);
}
