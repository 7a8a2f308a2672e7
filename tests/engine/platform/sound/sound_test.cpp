/*
 * Plays sounds through the whole sound layer and checks the samples it mixes, without needing a
 * sound device. The fixture switches to offline mixing, starts the layer with a small pool of
 * voices and loads a square wave. Record then alternates Ds2Update, which does the per-frame work,
 * with Ds2MixOffline, which yields the audio; tests that skip the update do so to let voices or
 * streams run out unnoticed. AudibleLength, Level and Mismatch reduce the mix to numbers. The last
 * test runs without the fixture, in a child process where no device can be opened.
 */
#include "engine/platform/sound/sound.h"

#include <gmock/gmock.h>

#include "engine/host/debugger.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/emitter.h"
#include "engine/platform/sound/offline_mix.h"
#include "engine/platform/sound/ogg_decoder.h"
#include "engine/platform/sound/stream.h"
#include "tests/support/folders.h"

namespace {

using Mix = std::vector<StereoFrame>;

constexpr int kVoices = 4;
// At 44100 samples a second a frame is 441 samples, a hundredth of a second, and the tone lasts
// ten frames or 4410 samples.
constexpr int kFrameLength = kOfflineMixRate / 100;
constexpr int kToneLength = 10 * kFrameLength;
// Stereo at the mix's own rate, and shorter than a stream's two buffers. From Debian's sound-theme-freedesktop.
constexpr char kOggFile[] = "/usr/share/sounds/freedesktop/stereo/bell.oga";

// A mono square wave.
std::string WavFile(int length) {
  ByteWriter file;
  file.Append(AsBytes("RIFF"));
  // The RIFF size leaves out the first 8 bytes of the 44-byte header.
  file.U32(36 + 2 * length);
  file.Append(AsBytes("WAVEfmt "));
  // Two of these fields pack a pair of 16-bit values, low half first: PCM format 1 with 1 channel,
  // then 2 bytes per sample frame with 16 bits.
  for (const int field : {16, 0x00010001, kOfflineMixRate, 2 * kOfflineMixRate, 0x00100002}) file.I32(field);
  file.Append(AsBytes("data"));
  file.U32(2 * length);
  // The sign flips every 50 samples but the magnitude stays at 8000 / 32768, about 0.24. Counting
  // loud samples and averaging levels therefore work at any point of the tone.
  for (int i = 0; i < length; ++i) file.I16(i / 50 % 2 ? 8000 : -8000);
  return std::string(AsText(file.Written()));
}

// Runs so many frames of the game and gives what was heard.
Mix Record(int frames) {
  Mix mix;
  for (int frame = 0; frame < frames; ++frame) {
    Ds2Update();
    const Mix more = Ds2MixOffline(kFrameLength);
    mix.insert(mix.end(), more.begin(), more.end());
  }
  return mix;
}

int AudibleLength(const Mix& mix) {
  // This counts loud samples rather than measuring from first to last, so gaps of silence are left
  // out.
  return std::count_if(mix.begin(), mix.end(), [](StereoFrame frame) { return std::abs(frame.left) > 0.02f; });
}

// The mean level of each side, once changes of gain have faded in.
StereoFrame Level() {
  // These two frames are thrown away because a new gain or position is still fading in.
  Record(2);
  const Mix mix = Record(2);
  StereoFrame level;
  for (const StereoFrame frame : mix) {
    level.left += std::abs(frame.left) / mix.size();
    level.right += std::abs(frame.right) / mix.size();
  }
  return level;
}

class Sound : public testing::Test {
 protected:
  // Offline mixing has to be chosen before Ds2Init. The log goes to the debugger so that the
  // recorder can read it back.
  void SetUp() override {
    SlLogSetOutput(SLLOG_TODEBUGGER);
    SlLogSetMask(kLogEverything);
    Ds2SetOfflineMixing(true);
    ASSERT_EQ(Ds2Init(kVoices), 0);
    tone = Load("Tone.wav");
    ASSERT_TRUE(tone);
  }

  // The tone is still referenced when the layer shuts down and is released only when the fixture
  // is destroyed, so a sample must survive the shutdown.
  void TearDown() override {
    Ds2Shutdown();
    Ds2SetOfflineMixing(false);
  }

  std::string Write(std::string_view name) const { return folder.Write(name, WavFile(kToneLength)); }
  ResRef<DS2SAMPLE> Load(std::string_view name) const { return DS2SAMPLE::CreateFromWav(Write(name)); }

  host::DebuggerRecorder log;
  TempFolder folder;
  ResRef<DS2SAMPLE> tone;
};

TEST_F(Sound, SamplesAreSharedByTitle) {
  EXPECT_EQ(std::tuple(tone->Channels(), tone->Bits(), tone->Frequency(), tone->ByteSize()),
            std::tuple(1, 16, 44100, 2 * kToneLength));
  log.Clear();
  // No such file was written. The match uses the title alone, ignoring folder and case, so the
  // loaded sample is returned with a second reference.
  const ResRef<DS2SAMPLE> again = DS2SAMPLE::CreateFromWav("Other\\TONE.wav");
  EXPECT_EQ(again, tone);
  EXPECT_EQ(tone->RefCount(), 2);
  EXPECT_EQ(log.Text(), "DS2SAMPLE::CreateFromWav(Other\\TONE.wav)... already loaded.\n");
}

TEST_F(Sound, BadFilesGiveNoSampleAndALogLine) {
  const std::string good = WavFile(100);
  const auto patched = [&](size_t offset, size_t length, char byte) {
    // Works on a copy, so the good file stays intact for the next case. The offsets follow
    // WavFile: channels at 22, rate at 24, bits at 34 and data size at 40.
    return std::string(good).replace(offset, length, length, byte);
  };
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"empty.wav", "", "not found.\n"},
      {"console.dsp", good, "load failed.\n"},
      {"text.wav", "no sound at all", "load failed.\n"},
      {"cut header.wav", good.substr(0, 30), "load failed.\n"},
      {"cut data.wav", good.substr(0, good.size() - 2), "load failed.\n"},
      {"no channels.wav", patched(22, 2, 0), "load failed.\n"},
      {"no rate.wav", patched(24, 4, 0), "load failed.\n"},
      {"no bits.wav", patched(34, 2, 0), "load failed.\n"},
      {"endless.wav", patched(40, 4, '\xff'), "load failed.\n"},
  };
  for (const auto& [name, contents, outcome] : cases) {
    EXPECT_FALSE(DS2SAMPLE::CreateFromWav(folder.Write(name, contents))) << name;
    // The log is not cleared between cases, so only its end is compared.
    EXPECT_THAT(log.Text(), testing::EndsWith(outcome)) << name;
  }
  // The extra chunk holds 1 byte and a padding byte, 10 bytes with its header. A reader that
  // ignores the padding would miss the data chunk. The RIFF size stays 10 too small, and loading
  // must succeed regardless.
  const std::string withOddChunk = std::string(good).insert(36, "note\1\0\0\0!\0", 10);
  EXPECT_TRUE(DS2SAMPLE::CreateFromWav(folder.Write("good.wav", withOddChunk)));
}

TEST_F(Sound, ASourceToTheRightIsLouderOnTheRight) {
  // As a scene view sets it for a camera that faces +Z.
  Ds2SetListenerOrientation(kUp, kAxisZ);
  Ds2SetListenerPos({100, 0, 0});
  // The source sits 10 away, at the inner distance, and so plays at full gain.
  const DS2VOICE voice = Ds2Play3d(0, tone, DS2_INFINITE, 1, {110, 0, 0}, 10, 50);
  const StereoFrame near = Level();
  EXPECT_GT(near.right, 2 * near.left);
  voice.SetPosition({70, 0, 0});
  const StereoFrame halfWayOut = Level();
  // At distance 30 the gain is (50 - 30) / (50 - 10) = 0.5. The source is now on the left, so the
  // left side is compared with the earlier right one.
  EXPECT_NEAR(halfWayOut.left / near.right, 0.5f, 0.01f);

  voice.Stop();
  Ds2Play(0, tone, DS2_INFINITE);
  const StereoFrame plain = Level();
  EXPECT_GT(plain.left, 0.1f);
  EXPECT_NEAR(plain.left, plain.right, 1e-3f);
}

TEST_F(Sound, ThreeLoopsLastThreeLengths) {
  const DS2VOICE voice = Ds2Play(0, tone, 3);
  // 50 frames are 22050 samples, room for five tones: three loops fill 13230 of them, and the
  // endless sound below fills them all.
  EXPECT_NEAR(AudibleLength(Record(50)), 3 * kToneLength, 50);
  EXPECT_FALSE(voice);
  EXPECT_EQ(tone->PlayCount(), 0);
  Ds2Play(0, tone, DS2_INFINITE);
  EXPECT_NEAR(AudibleLength(Record(50)), 5 * kToneLength, 50);
}

TEST_F(Sound, GainIsVoiceTimesGroupTimesMaster) {
  const DS2VOICE voice = Ds2Play(3, tone, DS2_INFINITE);
  const float full = Level().left;
  Ds2SetGroupVolume(3, 0.5f);
  // Silencing other groups must not reach group 3.
  Ds2SetGroupVolume(4, 0);
  Ds2SetGroupVolume(99, 0);
  EXPECT_NEAR(Level().left / full, 0.5f, 0.01f);
  voice.Stop();
  Ds2Play(3, tone, DS2_INFINITE, 0.5f);
  Ds2SetMasterVolume(0.4f);
  // The group volume still applies to the new voice: 0.5 * 0.5 * 0.4 = 0.1.
  EXPECT_NEAR(Level().left / full, 0.1f, 0.01f);
}

TEST_F(Sound, AKeptVoiceCannotTouchTheNextSoundInItsPlace) {
  const ResRef<DS2SAMPLE> other = Load("Other.wav");
  const DS2VOICE old = Ds2Play(0, tone, DS2_ONCE, 1, DS2_CENTER, 2);
  Ds2MixOffline(kToneLength);  // it runs out, and no update notices
  const DS2VOICE next = Ds2Play3d(0, other, DS2_INFINITE, 1, {}, 10, 50);
  // Starting the next sound reclaims the finished voice, which also takes back the play count of
  // its sample.
  EXPECT_EQ(tone->PlayCount(), 0);

  old.SetVolume(0);
  old.SetPitch(3);
  // Stop returns the sample it stopped, or null once the handle no longer owns its voice. The 0
  // and 3 set through the old handle must not show up in the voice's info.
  EXPECT_EQ(old.Stop(), nullptr);
  EXPECT_THAT(Ds2GetVoiceInfo(0), testing::FieldsAre(DS2_PLAYING, 1, 1, other.Get()));
  EXPECT_EQ(next.Stop(), other.Get());
  EXPECT_EQ(next.Stop(), nullptr);
  EXPECT_EQ(other->PlayCount(), 0);
}

TEST_F(Sound, AFullPoolSkipsSoundsUntilASampleIsDestroyed) {
  for (int i = 0; i < kVoices; ++i) EXPECT_TRUE(Ds2Play(0, tone, DS2_INFINITE));
  EXPECT_FALSE(Ds2Play(0, tone));
  EXPECT_EQ(tone->PlayCount(), kVoices);
  // Playing voices hold no reference, so this destroys the sample, silences all four voices and
  // frees the pool.
  tone.Reset();
  EXPECT_EQ(Level().left, 0);
  tone = Load("Tone.wav");
  EXPECT_TRUE(Ds2Play(0, tone));
}

TEST_F(Sound, AVoiceOverWaitsItsTurnUnlessItInterrupts) {
  const std::string first = Write("First.wav"), second = Write("Second.wav");
  const DS2VOICE speaking = Ds2PlayVoice(6, first, 1, false);
  EXPECT_FALSE(Ds2PlayVoice(6, second, 1, false));
  EXPECT_TRUE(speaking);
  EXPECT_TRUE(Ds2PlayVoice(6, first, 1, true));
  EXPECT_FALSE(speaking);
  // Twelve frames are 5292 samples, enough for the 4410 of the interrupting voice-over to end.
  Record(12);
  EXPECT_TRUE(Ds2PlayVoice(6, second, 1, false));
}

TEST_F(Sound, AnEmitterPlaysWithinItsRadiusAndZone) {
  DS2EMITTER emitter;
  emitter.SetSample(tone);
  // Moves the listener along X and lets one update decide. The play count shows that re-entering
  // does not stack a second voice.
  const auto playsAt = [&](float x) {
    Ds2SetListenerPos({x, 0, 0});
    Ds2Update();
    EXPECT_EQ(tone->PlayCount(), emitter.State() == DS2_EPLAYING ? 1 : 0);
    return emitter.State() == DS2_EPLAYING;
  };
  EXPECT_TRUE(playsAt(99));
  // The radius is exclusive, so 100 is already outside, whereas the zone below includes its edge
  // at 20.
  EXPECT_FALSE(playsAt(100));
  emitter.zoneTest = true;
  emitter.zone = BoxSetHalfSize(20);
  EXPECT_TRUE(playsAt(20));
  EXPECT_FALSE(playsAt(21));
  EXPECT_TRUE(playsAt(0));
  emitter.Disable();
  EXPECT_FALSE(playsAt(0));
  emitter.Enable();
  EXPECT_TRUE(playsAt(0));

  const ResRef<DS2SAMPLE> other = Load("Other.wav");
  emitter.SetSample(other);
  // Swapping the sample takes effect at once, with no update in between.
  EXPECT_EQ(std::pair(tone->PlayCount(), other->PlayCount()), std::pair(0, 1));
  EXPECT_GT(Level().left, 0.1f);
}

TEST_F(Sound, AnEmitterLetsGoOfAVoiceThatHasEnded) {
  auto emitter = std::make_unique<DS2EMITTER>();
  emitter->loops = DS2_ONCE;
  emitter->SetSample(tone);
  // 25 frames would hold two tones, so this also shows that the emitter does not start again.
  EXPECT_NEAR(AudibleLength(Record(25)), kToneLength, 50);
  const DS2VOICE next = Ds2Play(0, tone, DS2_INFINITE);
  // Neither a volume change nor the emitter's destruction may affect the newer sound, which may be
  // using the voice the emitter had.
  emitter->SetVolume(0);
  emitter.reset();
  EXPECT_TRUE(next);
  EXPECT_GT(Level().left, 0.1f);
}

// The left side of the file, played round and round for so many samples.
std::vector<float> LoopedOgg(size_t length) {
  // The decoder writes interleaved 16-bit stereo, so the left side is at the even indices.
  // Dividing by 32768 gives the mixer's scale.
  std::vector<int16_t> samples(2 * length);
  OggDecoder::Open(kOggFile)->Read({reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(int16_t)});
  std::vector<float> left(length);
  for (size_t i = 0; i < length; ++i) left[i] = samples[2 * i] / 32768.0f;
  return left;
}

// The largest difference, past the samples over which the mixer fades a sound in.
float Mismatch(std::span<const StereoFrame> mix, std::span<const float> expected, float gain = 1) {
  // The expected samples must be at least as many as the mixed ones, since both are read at the
  // same index.
  float largest = 0;
  for (size_t i = kFrameLength; i < mix.size(); ++i)
    largest = std::max(largest, std::abs(mix[i].left - gain * expected[i]));
  return largest;
}

TEST_F(Sound, AStreamLoopsWithoutAGap) {
  constexpr size_t kOggLength = 6151;
  const std::vector<float> looped = LoopedOgg(100 * kFrameLength);
  std::vector<float> repeated(looped.size());
  // Repeating the first pass by index avoids relying on the decoder's own looping. The 44100
  // recorded samples cross the seam seven times.
  for (size_t i = 0; i < repeated.size(); ++i) repeated[i] = looped[i % kOggLength];
  // Without this check a silent decode would match a silent mix.
  ASSERT_GT(*std::max_element(repeated.begin(), repeated.end()), 0.1f);

  DS2STREAM stream;
  ASSERT_TRUE(stream.Open(kOggFile));
  EXPECT_EQ(AudibleLength(Record(2)), 0);
  stream.Play();
  stream.SetVolume(0.5f);
  EXPECT_LT(Mismatch(Record(100), repeated, 0.5f), 1e-3f);
  stream.Close();
  stream.Play();
  EXPECT_EQ(Level().left, 0);
}

TEST_F(Sound, AStreamThatRanDryGoesOnWithNewAudio) {
  // Two buffers of 32768 bytes at 4 bytes per stereo frame hold 16384 frames, less than the 44100
  // mixed below without an update.
  constexpr size_t kQueued = 2 * 32768 / 4;
  DS2STREAM stream;
  ASSERT_TRUE(stream.Open(kOggFile));
  stream.Play();
  Ds2MixOffline(kOfflineMixRate);
  const std::vector<float> looped = LoopedOgg(kQueued + kToneLength);
  // Playback must resume at frame 16384 of the looped sound, neither at the beginning nor where an
  // uninterrupted stream would be.
  EXPECT_LT(Mismatch(Record(10), std::span(looped).subspan(kQueued)), 1e-3f);
}

TEST_F(Sound, ABadOrCutStreamIsHarmless) {
  const std::string ogg = ReadWholeFile(kOggFile);
  DS2STREAM stream;
  for (const std::string& contents : {std::string(), WavFile(100), ogg.substr(0, 100)}) {
    log.Clear();
    EXPECT_FALSE(stream.Open(folder.Write("bad.ogg", contents)));
    EXPECT_THAT(log.Text(), testing::HasSubstr("bad.ogg): missing, damaged or unsupported file!\n"));
  }
  for (size_t length = 500; length < ogg.size(); length += 500) {
    // The result is ignored, because a cut file may or may not still open; playing it must simply
    // do no harm.
    stream.Open(folder.Write("cut.ogg", ogg.substr(0, length)));
    stream.Play();
    Record(2);
  }
}

TEST_F(Sound, TheBeepLastsAsLongAsAsked) {
  // 100 milliseconds are 4410 samples, and twice that is recorded so that an overlong beep would
  // be noticed.
  SlBeep(440, 100);
  // A sine is near zero for a little of its time.
  EXPECT_NEAR(AudibleLength(Record(20)), 0.92 * kToneLength, 0.05 * kToneLength);
}

TEST_F(Sound, WhatOutlivesTheLayerStaysSilentAfterARestart) {
  DS2STREAM stream;
  stream.Open(kOggFile);
  const DS2VOICE old = Ds2Play(0, tone);
  Ds2Shutdown();
  ASSERT_EQ(Ds2Init(kVoices), 0);

  // The old sample has the same title, yet it must not be shared, since it can no longer play.
  const ResRef<DS2SAMPLE> fresh = Load("Tone.wav");
  EXPECT_FALSE(Ds2Play(0, tone));
  EXPECT_TRUE(Ds2Play(0, fresh, DS2_INFINITE));
  // Releasing these leftovers must not disturb the voice that now plays the fresh sample.
  old.Stop();
  tone.Reset();
  stream.Close();
  EXPECT_GT(Level().left, 0.1f);
}

// OpenAL reads its settings once, so this needs a process of its own.
TEST(SoundWithoutADevice, DoesNothing) {
  const auto runsSilent = [] {
    // Naming a driver that does not exist leaves OpenAL without a device, so Ds2Init returns -1.
    // It must be set before that call.
    setenv("ALSOFT_DRIVERS", "none-such", 1);
    SlLogSetOutput(0);
    const bool refused = Ds2Init(kVoices) == -1;
    DS2STREAM stream;
    // The second load runs only because the first fails. The temporary folder lives to the end of
    // this statement, so the file exists while it is tried.
    const bool loaded = stream.Open(kOggFile) || Ds2PlayVoice(0, TempFolder().Write("a.wav", WavFile(100)), 1, true);
    stream.Play();
    Ds2SetListenerPos(kUp);
    SlBeep(440, 100);
    Ds2Update();
    Ds2Shutdown();
    return refused && !loaded && Ds2GetVoiceCount() == 0;
  };
  // This style starts the test program anew for the child instead of only forking, so OpenAL has
  // read nothing yet.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(runsSilent() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
