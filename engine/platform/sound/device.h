#pragma once

// The OpenAL device and its context, for the sound layer's own use.

bool OpenSoundDevice();
void CloseSoundDevice();

// Makes a source play at the listener, wherever that goes, with no fall-off.
void PlaceAtListener(unsigned source);
// AL_INITIAL, AL_PLAYING, AL_PAUSED or AL_STOPPED.
int SourceState(unsigned source);
// OpenAL would refuse a negative gain and keep the old one.
void SetSourceGain(unsigned source, float gain);
// ALUT refuses to work while an error is pending. Gives OpenAL's.
int TakeSoundError();
