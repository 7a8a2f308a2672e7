#pragma once

#include "tools/bake/kit/sound/signal.h"

namespace bake {

// Two-pole filters. A higher q rings more; the band filter passes its centre unchanged.
Sound LowPass(Sound sound, const Curve& cutoff, float q = 0.707f);
Sound HighPass(Sound sound, const Curve& cutoff, float q = 0.707f);
Sound BandPass(Sound sound, const Curve& centre, float q = 1);

// A resonance of a throat or a hollow body. A saw wave through three or so is a voice.
struct Formant {
  Curve centre;
  float q = 8;
  float gain = 1;
};
Sound Resonated(const Sound& sound, const std::vector<Formant>& formants);

// Rounds off the peaks, which makes a bang denser and louder. The peak level stays.
Sound Overdriven(Sound sound, float drive);
// Played faster or slower.
Sound Pitched(const Sound& sound, float speed);
Sound Normalized(Sound sound, float peak = 0.9f);
// Cut to that length, the end faded out.
Sound CutOff(Sound sound, float seconds, float fade = 0.01f);

// Repeats that grow duller, as from a tree line.
Sound Echoed(Sound sound, float delay, float gain, int repeats);

struct Room {
  float fall = 1.5f;  // the time in which it loses 60 dB
  float wet = 0.2f;
  float treble = 5000;  // higher pitches die sooner
};
Sound Reverberated(const Sound& sound, const Room& room);
Stereo Reverberated(const Stereo& sound, const Room& room);

// Two ways to a seamless loop. For steady noise: the end fades into the beginning, and the sound gets that much
// shorter. For notes and events: whatever rings on past the loop's length is added to its beginning.
Sound CrossFadeLoop(Sound sound, float overlap);
Sound FoldedLoop(const Sound& sound, float seconds);
Stereo FoldedLoop(const Stereo& sound, float seconds);

}  // namespace bake
