/*
 * Opens and closes the OpenAL device and context that the sound layer runs on: a sound card, or a
 * loopback device that renders into memory. OpenSoundDevice starts ALUT, creates the context and
 * makes it current; CloseSoundDevice also undoes an attempt that failed part way. The source
 * helpers act on the current context, so they need a successful open first.
 */
#include "engine/platform/sound/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/alut.h>

#include <cstring>

#include "engine/platform/log.h"
#include "engine/platform/sound/offline_mix.h"
#include "engine/platform/sound/sound.h"

namespace {

constexpr float kDopplerFactor = 2;

// The request is kept apart from the mode in use, so changing it while a device is open cannot
// make Ds2MixOffline render from a sound card.
bool gWantOffline = false;
bool gOffline = false;
ALCdevice* gDevice = nullptr;
ALCcontext* gContext = nullptr;

const char* DeviceText(ALCdevice* device, ALCenum which) {
  const char* text = alcGetString(device, which);
  // Printing a null string with %s is undefined.
  return text ? text : "";
}

ALCdevice* OpenSoundCard() {
  SlLog(SLLOG_GENERAL, "OpenAL default device: %s\n", DeviceText(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER));
  // One name after the other, and an empty one last.
  if (const char* names = alcGetString(nullptr, ALC_DEVICE_SPECIFIER))
    for (; *names; names += std::strlen(names) + 1) SlLog(SLLOG_GENERAL, "OpenAL device: %s\n", names);

  // A null name asks for the default device, the fallback when the software one does not open.
  ALCdevice* device = alcOpenDevice("Generic Software");
  return device ? device : alcOpenDevice(nullptr);
}

ALCcontext* CreateContext() {
  // Pairs of attribute and value, ended by 0. Two float channels match the layout of StereoFrame,
  // so the mix can be rendered straight into it.
  constexpr ALCint kOfflineFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       kOfflineMixRate,
                                       0};
  gOffline = gWantOffline;
  gDevice = gOffline ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCard();
  if (!gDevice) return nullptr;
  SlLog(SLLOG_GENERAL, "OpenAL current device: %s\n", DeviceText(gDevice, ALC_DEVICE_SPECIFIER));
  return alcCreateContext(gDevice, gOffline ? kOfflineFormat : nullptr);
}

}  // namespace

bool OpenSoundDevice() {
  if (!alutInitWithoutContext(nullptr, nullptr)) return false;
  gContext = CreateContext();
  // A device may already be open here without a context, which is why closing tests the two
  // separately.
  if (!gContext || !alcMakeContextCurrent(gContext)) {
    CloseSoundDevice();
    return false;
  }
  alDistanceModel(AL_LINEAR_DISTANCE);
  alDopplerFactor(kDopplerFactor);
  return true;
}

void CloseSoundDevice() {
  alutExit();
  if (gContext) {
    // The order matters: a context must not be current when it is destroyed, and a device closes
    // only once its contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(std::exchange(gContext, nullptr));
  }
  if (gDevice) alcCloseDevice(std::exchange(gDevice, nullptr));
}

bool Ds2IsOn() { return gContext != nullptr; }

void PlaceAtListener(unsigned source) {
  // The position now counts from the listener, so the zero offset below follows it.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0);
  alSource3f(source, AL_POSITION, 0, 0, 0);
}

int SourceState(unsigned source) {
  // Stays the answer if the query fails and writes nothing.
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

// The comparison is false for NaN too, which therefore becomes 0.
void SetSourceGain(unsigned source, float gain) { alSourcef(source, AL_GAIN, gain > 0 ? gain : 0); }

int TakeSoundError() {
  // Reading an error clears it; the device's own is dropped here.
  alcGetError(gDevice);
  return alGetError();
}

void Ds2SetOfflineMixing(bool offline) { gWantOffline = offline; }

std::vector<StereoFrame> Ds2MixOffline(int frames) {
  // The frames start as zeros, which is the silence returned when nothing is rendered.
  std::vector<StereoFrame> mix(frames);
  if (Ds2IsOn() && gOffline) alcRenderSamplesSOFT(gDevice, mix.data(), frames);
  return mix;
}
