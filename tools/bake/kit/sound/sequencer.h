#pragma once

#include <string_view>

#include "tools/bake/kit/sound/signal.h"

namespace bake {

// "A4" is 440; "F#3" and "Bb5" work too.
float PitchOf(std::string_view note);

// Plays one note that is held for that time; it may ring on.
using Instrument = std::function<Sound(float pitch, float seconds)>;

struct Playing {
  float beat = 0.5f;    // seconds
  float strum = 0;      // seconds between the notes of a chord
  float looseness = 0;  // 1 is as uneven in time and strength as a good player
};

// A score is words between blanks: a note "E4", a chord "C3+E3+G3" or a rest "-", each one beat long unless ":1.5" or
// the like follows. Bar lines "|" are for the reader.
Sound Play(std::string_view score, const Instrument& instrument, const Playing& playing = {});

}  // namespace bake
