/*
 * Measures how loud single pitches are in generated sounds, so that filters, strings, scores and
 * loops are judged by what is heard. LevelOf does the measuring over a chosen stretch of time. The
 * file tests compare WAV bytes directly, but decode the Ogg file again, since its codec is lossy.
 */
#include "tools/bake/kit/sound.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <complex>

#include "tests/support/folders.h"

namespace bake {
namespace {

// The amplitude of one pitch during that time.
float LevelOf(const Sound& sound, float pitch, float from, float to) {
  std::complex<double> sum;
  // Turned against the pitch, only that pitch adds up steadily; others cancel over whole cycles.
  // The window must lie within the sound, or at() throws.
  for (size_t i = SampleCount(from); i < SampleCount(to); ++i)
    sum += std::polar(1.0, kTurn * double{pitch} * i / kSampleRate) * double{sound.samples.at(i)};
  // A sine of amplitude 1 sums to half the sample count, hence the 2.
  return 2 * std::abs(sum) / SampleCount(to - from);
}

TEST(Synthesis, FiltersPassTheirBand) {
  const Sound chord = Sine(0.2f, 100) + Sine(0.2f, 1000);
  // The first 0.1 s is skipped to let the filter settle. At its corner it passes 0.707, and ten
  // times beyond it 1/100.
  EXPECT_NEAR(LevelOf(LowPass(chord, 100), 100, 0.1f, 0.2f), 0.707f, 0.01f);
  EXPECT_NEAR(LevelOf(LowPass(chord, 100), 1000, 0.1f, 0.2f), 0.01f, 0.002f);
  EXPECT_NEAR(LevelOf(HighPass(chord, 1000), 100, 0.1f, 0.2f), 0.01f, 0.002f);
  EXPECT_NEAR(LevelOf(BandPass(chord, 1000, 5), 1000, 0.1f, 0.2f), 1, 0.01f);
}

TEST(Synthesis, StringsAreInTune) {
  const Sound string = Pluck(4, 880);
  for (const float off : {877, 883}) EXPECT_GT(LevelOf(string, 880, 0, 0.5f), 2 * LevelOf(string, off, 0, 0.5f));
}

TEST(Synthesis, ScoresKeepTime) {
  // With 0.2 s a beat, A4 lasts to 0.2, the rest to 0.3, the chord to 0.7 and the last rest to
  // 0.9.
  const Sound tune =
      Play("A4 -:0.5 | A3+Bb5:2 -", [](float pitch, float seconds) { return Sine(seconds, pitch); }, {0.2f});
  EXPECT_NEAR(tune.Seconds(), 0.9f, 1e-4f);
  EXPECT_NEAR(LevelOf(tune, 440, 0, 0.2f), 1, 0.02f);
  EXPECT_EQ(LevelOf(tune, 440, 0.21f, 0.29f), 0);
  EXPECT_NEAR(LevelOf(tune, 220, 0.3f, 0.7f), 1, 0.02f);
  EXPECT_NEAR(LevelOf(tune, 932.33f, 0.3f, 0.7f), 1, 0.02f);
  EXPECT_THROW(PitchOf("H4"), std::runtime_error);
}

TEST(Synthesis, LoopsHaveNoStepAtTheSeam) {
  // Left alone, this wave would be at its crest where the loop ends and at 0 where it starts.
  const Sound wave = Sine(1.5f, 10.25f);
  for (const Sound& loop : {CrossFadeLoop(wave, 0.5f), FoldedLoop(CutOff(wave, 1.5f, 0.2f), 1)}) {
    EXPECT_EQ(loop.Seconds(), 1);
    EXPECT_NEAR(loop.samples.back(), loop.samples.front(), 0.01f);
  }
}

TEST(SoundFiles, WavIsClippedPcm) {
  Sound sound;
  sound.samples = {0.25f, -3};
  const Bytes file = Wav(sound);
  // 0.25 * 32767 rounds to 8192, 0x2000 with its low byte first; -3 is clipped to -1 and gives
  // -32767, 0x8001.
  EXPECT_EQ(Bytes(file.begin() + 36, file.end()), (Bytes{'d', 'a', 't', 'a', 4, 0, 0, 0, 0x00, 0x20, 0x01, 0x80}));
}

TEST(SoundFiles, OggKeepsItsLengthAndItsSides) {
  const TempFolder folder;
  const std::string path = folder.Write("a.ogg", AsText(Ogg(Stereo().Add(Sine(0.5f, 440) * 0.5f, 1))));
  OggVorbis_File file{};
  ASSERT_EQ(ov_fopen(path.c_str(), &file), 0);
  Stereo heard;
  float** channels = nullptr;
  // The decoder owns the channel buffers and reuses them at the next read, so each block is copied
  // at once. Both the end (0) and an error (below 0) stop the loop.
  for (long count = 0; (count = ov_read_float(&file, &channels, 1024, nullptr)) > 0;) {
    heard.left.samples.insert(heard.left.samples.end(), channels[0], channels[0] + count);
    heard.right.samples.insert(heard.right.samples.end(), channels[1], channels[1] + count);
  }
  ov_clear(&file);
  EXPECT_EQ(heard.right.samples.size(), 22050u);
  EXPECT_NEAR(LevelOf(heard.right, 440, 0, 0.5f), 0.5f, 0.03f);
  EXPECT_LT(heard.left.Peak(), 0.03f);
}

}  // namespace
}  // namespace bake
