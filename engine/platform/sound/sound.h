#pragma once

#include <string_view>

#include "engine/platform/math/vector.h"
#include "engine/platform/sound/sample.h"
#include "engine/platform/sound/voice.h"

// The sound layer. Main thread only. While it is off nothing loads or plays, and every call is harmless.

// 0, or -1 when no device opens.
int Ds2Init(int voiceCount);
// Streams are closed, and samples that are still held stay silent from then on.
void Ds2Shutdown();
bool Ds2IsOn();
// Once a frame: starts and stops emitters, counts loops and refills streams.
void Ds2Update();

// Playing gives no voice when the layer is off, the sample is null or all voices are busy. `loops` is the number of
// times to play, or DS2_INFINITE. A voice holds no reference: it stops when its sample is destroyed.

// At the listener. The pan has no effect.
DS2VOICE Ds2Play(int group, DS2SAMPLE* sample, int loops = DS2_ONCE, float volume = DS2_VOLMAX, float pan = DS2_CENTER,
                 float pitch = DS2_NORMAL);
// Pads have no speakers here, so this is Ds2Play.
DS2VOICE Ds2PlayForPad(int pad, int group, DS2SAMPLE* sample, int loops, float volume, float pan, float pitch);
// In the world, for a mono sample. The gain falls in a straight line from `volume` at the reference distance to 0 at
// the maximum distance.
DS2VOICE Ds2Play3d(int group, DS2SAMPLE* sample, int loops, float volume, VECTOR3 position, float referenceDistance,
                   float maximumDistance);
// Loads and plays a file as the one voice-over. Unless it may interrupt, it is skipped while another plays.
DS2VOICE Ds2PlayVoice(int group, std::string_view path, float volume, bool interrupt);

void Ds2SetMasterVolume(float gain);
void Ds2SetListenerPos(VECTOR3 position);
VECTOR3 Ds2GetListenerPos();
// The vectors go to OpenAL as they are, where the listener's right is forward x up.
void Ds2SetListenerOrientation(VECTOR3 forward, VECTOR3 up);

// A plain tone, in place of any that still sounds.
void SlBeep(int hertz, int milliseconds);
