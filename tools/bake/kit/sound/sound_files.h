#pragma once

#include "engine/platform/byte_stream.h"
#include "tools/bake/kit/sound/signal.h"

namespace bake {

class Output;

// 16-bit and mono, as sounds with a place in the world must be. Samples beyond full scale are clipped.
Bytes Wav(const Sound& sound);
Bytes Ogg(const Stereo& sound);

// Both write a WAV file at that peak level. A sound that plays once also loses its inaudible end.
void WriteSound(Output& out, std::string_view path, const Sound& sound, float peak = 0.9f);
void WriteLoop(Output& out, std::string_view path, const Sound& loop, float peak = 0.9f);
// Writes an Ogg file at that peak level.
void WriteMusic(Output& out, std::string_view path, const Stereo& music, float peak = 0.8f);

}  // namespace bake
