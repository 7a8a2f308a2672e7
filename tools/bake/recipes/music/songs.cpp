/*
 * Arranges two songs that loop, from chords, tunes and a pattern for each player. Accompany turns
 * chord names and a one-bar pattern into a score, and Perform plays these scores with the
 * instruments and stacks the verses one after another. Chords, tunes and grooves are plain text,
 * so their beats have to agree: a pattern must fill exactly one bar, and a tune as many bars as
 * its strain has chords.
 */
#include "tools/bake/recipes/music/instruments.h"

#include <sstream>

using namespace bake;

namespace {

// The bass's root and fifth, and the guitar's five strings from the lowest.
struct Chord {
  std::string_view name;
  std::array<std::string_view, 7> notes;
};
constexpr std::array<Chord, 8> kChords = {{{"G", {"G1", "D2", "G2", "D3", "G3", "B3", "D4"}},
                                           {"C", {"C2", "G1", "C3", "E3", "G3", "C4", "E4"}},
                                           {"D", {"D2", "A1", "D3", "A2", "A3", "D4", "F#4"}},
                                           {"Em", {"E2", "B1", "E2", "E3", "G3", "B3", "E4"}},
                                           {"Am", {"A1", "E2", "A2", "E3", "A3", "C4", "E4"}},
                                           {"Bm", {"B1", "F#2", "B2", "F#3", "B3", "D4", "F#4"}},
                                           {"A", {"A1", "E2", "A2", "E3", "A3", "C#4", "E4"}},
                                           {"F#m", {"F#2", "C#2", "F#2", "F#3", "A3", "C#4", "F#4"}}}};

// Writes out a bar for each chord named. In the pattern, the letters from 'a' stand for the chord's notes.
std::string Accompany(std::string_view chords, std::string_view pattern) {
  std::string score;
  std::istringstream names{std::string(chords)};
  for (std::string name; names >> name; score += " | ") {
    const auto chord = std::ranges::find(kChords, name, &Chord::name);
    // A misspelt chord stops here, before the end iterator could be read below.
    if (chord == kChords.end()) Fail("no such chord: " + name);
    // Letters from a to g become notes and everything else is copied, so lengths, rests and
    // capital note names such as C8 pass through. For the chord G, "a:2 b:2" becomes "G1:2 D2:2 |
    // ".
    for (const char sign : pattern)
      score += sign >= 'a' && sign <= 'g' ? chord->notes[sign - 'a'] : std::string_view(&sign, 1);
  }
  return score;
}

// The tune may be left out, as in the openings; their verses then have no lead.
struct Strain {
  std::string_view chords;  // one to a bar
  std::string_view tune;
};

// A strain, and who plays it this time round.
struct Verse {
  Strain strain;
  Sound (*lead)(float pitch, float seconds) = nullptr;
  bool fullBand = false;
};

// How the band plays one bar.
struct Groove {
  // Seconds to a beat, so 60 divided by the tempo.
  float beat = 0;
  std::string_view guitar;
  std::string_view bass;
  std::string_view strings;
  std::string_view brush;
};

// Plays the verses in order. Guitar and bass play in every verse, the lead where one is named, and
// strings and brush with the full band. Each part has its own place between left and right, which
// keeps them apart in the mix.
Stereo Perform(const std::vector<Verse>& verses, const Groove& groove) {
  const Playing playing = {.beat = groove.beat, .strum = 0.012f, .looseness = 1};
  Stereo song;
  float at = 0;
  for (const Verse& verse : verses) {
    const auto part = [&](std::string_view pattern, const Instrument& instrument) {
      return Play(Accompany(verse.strain.chords, pattern), instrument, playing);
    };
    song.Add(part(groove.guitar, Guitar), -0.35f, at, 0.6f);
    song.Add(part(groove.bass, Bass), 0, at, 0.55f);
    if (verse.lead) song.Add(Play(verse.strain.tune, verse.lead, playing), 0.25f, at, 0.8f);
    if (verse.fullBand) {
      song.Add(part(groove.strings, Strings), 0.5f, at, 0.3f);
      song.Add(part(groove.brush, Brush), -0.6f, at, 0.12f);
    }
    // Measures the verse by playing the bass part with silent notes. They have no ringing tails,
    // so the next verse starts on the beat: 8 bars of 4 beats at 88 to the minute take 21.8
    // seconds. The bass pattern therefore has to fill its bar.
    at += Play(
              Accompany(verse.strain.chords, groove.bass), [](float, float) { return Sound(); }, playing)
              .Seconds();
  }
  // The echo is added before the loop is closed at the last verse's end, so what still rings there
  // carries over into the beginning.
  return FoldedLoop(Reverberated(song, {.fall = 2, .wet = 0.25f}), at);
}

constexpr Strain kMorningOpening = {"G C G D"};
constexpr Strain kMorning = {"G C G D Em C D G",
                             "B4:1.5 A4:0.5 G4 D4 | E4 G4:0.5 A4:0.5 G4:2 | B4 D5 B4:1.5 G4:0.5 | A4:3 - | "
                             "B4:1.5 A4:0.5 G4 B4 | E5 D5:0.5 C5:0.5 G4:2 | A4 B4:0.5 A4:0.5 F#4 A4 | G4:3 -"};
constexpr Strain kMorningBridge = {"C G Am Em C G Am D",
                                   "E5:1.5 D5:0.5 E5 G5 | D5:2 B4 G4 | C5:1.5 B4:0.5 A4 C5 | B4:3 - | "
                                   "E5:1.5 D5:0.5 E5 G5 | D5 B4:0.5 A4:0.5 G4 B4 | A4:1.5 B4:0.5 C5 E5 | D5:3 -"};

constexpr Strain kEveningOpening = {"D G D A"};
// Sixteen chords in bars of three beats. The tune's last group, "D5:5 -", holds six beats and so
// covers the final two bars.
constexpr Strain kEvening = {
    "D F#m G D Bm G A A D F#m G D Em A D D",
    "F#4:2 A4 | C#5:1.5 B4:0.5 A4 | B4:2 D5 | A4:3 | F#4 B4 D5 | D5:1.5 B4:0.5 G4 | A4:1.5 F#4:0.5 E4 | "
    "E4:2 - | F#4:2 A4 | C#5:1.5 D5:0.5 E5 | D5:2 B4 | A4:2 F#4 | G4 B4 E5 | C#5:1.5 B4:0.5 C#5 | D5:5 -"};
constexpr Strain kEveningBridge = {
    "Bm G D A Bm G Em A",
    "F#5:2 D5 | B4 D5 G5 | F#5:1.5 E5:0.5 D5 | E5:3 | F#5:2 D5 | B4 D5 B4 | G4:1.5 A4:0.5 B4 | A4:2 -"};

}  // namespace

// An easy walk in G with a finger-picked guitar.
BAKE_RECIPE(MenuSong) {
  // Every pattern adds up to four beats; the guitar's is eight halves. The brush's notes set where
  // its hiss lies, with C8 lower than A8.
  const Groove groove = {.beat = 60.0f / 88,
                         .guitar = "c+g:0.5 e:0.5 d:0.5 f:0.5 c:0.5 g:0.5 d:0.5 f:0.5",
                         .bass = "a:2 b:2",
                         .strings = "e+f+g:4",
                         .brush = "- C8 -:0.5 A8:0.5 C8"};
  // The seven verses make 48 bars, about 131 seconds before the song repeats.
  WriteMusic(out, "Music/Kvt1MenuSong.ogg",
             Perform({{kMorningOpening},
                      {kMorning, Mandolin},
                      {kMorning, Flute, true},
                      {kMorningBridge, Flute, true},
                      {kMorningOpening, nullptr, true},
                      {kMorningBridge, Mandolin},
                      {kMorning, Mandolin, true}},
                     groove));
}

// A waltz in D.
BAKE_RECIPE(SecondSong) {
  // Three beats to the bar: a low note, then the same chord twice.
  const Groove groove = {
      .beat = 60.0f / 108, .guitar = "c e+f+g e+f+g", .bass = "a:3", .strings = "e+f+g:3", .brush = "- C8 A8"};
  WriteMusic(out, "Music/Kvt1SecondSong.ogg",
             Perform({{kEveningOpening},
                      {kEvening, Flute},
                      {kEveningBridge, Mandolin, true},
                      {kEvening, Mandolin, true},
                      {kEveningBridge, Flute, true},
                      {kEvening, Flute, true}},
                     groove));
}
