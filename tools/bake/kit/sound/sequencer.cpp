/*
 * Turns a written score into one mixed sound. The player takes the words from left to right,
 * counts the beats so far, and mixes in what the instrument returns for each note. Pitches come
 * from the note parser, which fails on a malformed note.
 */
#include "tools/bake/kit/sound/sequencer.h"

#include <sstream>

#include "engine/host/text.h"
#include "tools/bake/core/recipe.h"

namespace bake {

float PitchOf(std::string_view note) {
  constexpr std::string_view kSemitones = "C D EF G A B";
  const size_t letter = note.size() < 2 ? std::string_view::npos : kSemitones.find(note[0]);
  if (letter == std::string_view::npos || !IsDigit(note.back())) Fail("no such note: " + std::string(note));
  // The index in the string counts semitones above C: "Bb5" gives 11 - 1 = 10, so 932 Hz.
  const int semitone = static_cast<int>(letter) + (note[1] == '#') - (note[1] == 'b');
  return 440 * std::exp2(note.back() - '4' + (semitone - 9) / 12.0f);
}

Sound Play(std::string_view score, const Instrument& instrument, const Playing& playing) {
  constexpr float kLateness = 0.012f, kUnevenness = 0.25f;
  Sound sound;
  Dice dice(score.size());
  float beats = 0;
  std::istringstream words{std::string(score)};
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const size_t colon = word.find(':');
    const float length = colon == std::string::npos ? 1 : ParseFloat(word.substr(colon + 1));
    float at = beats * playing.beat + playing.looseness * dice.Between(0, kLateness);
    std::istringstream notes(word.substr(0, colon));
    for (std::string note; std::getline(notes, note, '+') && note != "-"; at += playing.strum)
      sound.Add(instrument(PitchOf(note), length * playing.beat), at,
                1 - playing.looseness * dice.Between(0, kUnevenness));
    // A rest plays nothing but still moves the time on.
    beats += length;
  }
  // Added silence keeps rests at the end of the score.
  return sound + Sound(beats * playing.beat);
}

}  // namespace bake
