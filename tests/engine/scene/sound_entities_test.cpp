/*
 * Renders music and placed sounds into sample buffers and judges them by their loudness or by
 * comparing one recording with another. Record drives everything: it steps the entities, updates
 * the sound system and collects the matching stretch of the mix. The listener and the playing song
 * outlive a single call, so the order of calls matters, and some recordings are thrown away just
 * to let a change settle.
 */
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"
#include "engine/platform/sound/offline_mix.h"
#include "engine/platform/sound/sound.h"
#include "engine/scene/sound/music.h"
#include "engine/scene/sound/positional_sound.h"
#include "tests/engine/scene/scene_fixture.h"

namespace {

struct OfflineMixing {
  OfflineMixing() { Ds2SetOfflineMixing(true); }
  ~OfflineMixing() { Ds2SetOfflineMixing(false); }
};

// Bases are built in the order listed and destroyed in reverse, so offline mixing is on before the
// harness starts and goes off after it has ended.
class RecordedMix : private OfflineMixing, public SceneTest {
 protected:
  static constexpr float kStep = 0.05f;
  static constexpr float kSilence = 1e-4f;

  // Runs the entities for that long, and gives the mix of the left side.
  static std::vector<float> Record(float seconds) {
    std::vector<float> mix;
    // The division by 20 yields the frames of one kStep of 0.05 seconds, so both must change
    // together to keep entities and samples in time. Rounding keeps a quotient just under a whole
    // number from losing a step.
    for (long step = 0; step < std::lround(seconds / kStep); ++step) {
      GameRealFrameTime = kStep;
      EntUpdateTree(gEngine.root, kStep);
      Ds2Update();
      for (const StereoFrame frame : Ds2MixOffline(kOfflineMixRate / 20)) mix.push_back(frame.left);
    }
    return mix;
  }

  // The root mean square of the samples. The time must round to at least one step, or this divides
  // by zero.
  static float Level(float seconds) {
    const std::vector<float> mix = Record(seconds);
    double energy = 0;
    for (const float sample : mix) energy += sample * sample;
    return static_cast<float>(std::sqrt(energy / static_cast<double>(mix.size())));
  }

  static void Play(std::string_view song) { EntMusicPlay(gEngine.root, gEngine.dataPath + std::string(song)); }

  ENTSOUND& LoadSound(const char* keys) {
    LoadWorld(Format("[Entities]\nAmbience Sound\n[Ambience]\nname=Ambience\n%s\n", keys));
    return game.Find<ENTSOUND>("Ambience");
  }
};

TEST_F(RecordedMix, SongsCrossFade) {
  constexpr auto kFirst = "Music\\Kvt1MenuSong.ogg", kSecond = "Music\\Kvt1SecondSong.ogg";
  // The two and a half seconds from the second of two requests on, starting from silence.
  const auto change = [](std::string_view from, std::string_view to) {
    // Two seconds of silence let the song of the previous call fade out, so that each recording
    // starts from the same state.
    Play("Silence.ogg");
    Record(2);
    Play(from);
    Record(2);
    Play(to);
    return Record(2.5f);
  };
  // A missing file leaves one side of the change empty, which isolates a single fade. The last
  // request names the playing song in other letter case, so it plays on unfaded and serves as the
  // reference.
  const std::vector<float> fadingOut = change(kFirst, "Missing.ogg");
  const std::vector<float> fadingIn = change("Missing.ogg", kSecond);
  const std::vector<float> both = change(kFirst, kSecond);
  const std::vector<float> unfaded = change(kFirst, "MUSIC\\kvt1menusong.OGG");

  // How loud one recording is in another, over the step from that time.
  const auto gain = [](const std::vector<float>& mix, const std::vector<float>& part, float time) {
    // Projects the mix onto the part: a mix of 0.75 times the part gives 0.75. The part must not
    // be silent in that step.
    double shared = 0, whole = 0;
    for (auto i = static_cast<size_t>(time * kOfflineMixRate); i < (time + kStep) * kOfflineMixRate; ++i) {
      shared += mix[i] * part[i];
      whole += part[i] * part[i];
    }
    return shared / whole;
  };
  // The gain drops by half in half a second, so the fade takes about one second and is over by
  // 1.2.
  EXPECT_NEAR(gain(fadingOut, unfaded, 0.2f), 0.75, 0.03);
  EXPECT_NEAR(gain(fadingOut, unfaded, 0.7f), 0.25, 0.03);
  EXPECT_NEAR(gain(fadingOut, unfaded, 1.2f), 0, 0.001);

  Play(kSecond);
  Record(2);
  Play("Silence.ogg");
  EntMusicSetVolume(gEngine.root, 0);
  EXPECT_GT(Level(0.5f), kSilence) << "a song that is fading out finishes its fade";

  float worst = 0;
  // A cross-fade has to be the plain sum of the two separate fades, sample by sample.
  for (size_t i = 0; i < both.size(); ++i) worst = std::max(worst, std::abs(both[i] - fadingOut[i] - fadingIn[i]));
  EXPECT_LT(worst, 0.01f);
  EXPECT_NEAR(gain(both, fadingIn, 2), 1, 0.01);
}

TEST_F(RecordedMix, AnAmbientLoopFallsOffWithDistance) {
  const auto levelAt = [&](float distance) {
    LoadSound("soundFile=Sound\\Environment\\Brook1.wav\nminDist=10\nmaxDist=50");
    Ds2SetListenerPos({0, 0, distance});
    Record(0.1f);
    return Level(0.5f);
  };
  const float near = levelAt(5);
  EXPECT_GT(near, kSilence);
  // Between minDist and maxDist the level falls in a straight line: (50 - 30) / 40 = 0.5 and (50 -
  // 40) / 40 = 0.25.
  EXPECT_NEAR(levelAt(30) / near, 0.5f, 0.03f);
  EXPECT_NEAR(levelAt(40) / near, 0.25f, 0.03f);
  EXPECT_LT(levelAt(60), kSilence);
}

TEST_F(RecordedMix, OneShotsWaitForTheirTimeATriggerAndTheListener) {
  ENTSOUND& sound = LoadSound(
      "soundFile=Sound\\Weapons\\GunDry1.wav\nnumSounds=-3\nintermittent=1\nminDelay=5\nmaxDelay=5\n"
      "testBox=1\nsoundBoxMax.z=2");
  EXPECT_LT(Level(4.9f), kSilence);
  EXPECT_GT(Level(2), kSilence);

  // About 6.9 seconds have passed and the next timed shot is not due before 10, so what is heard
  // here comes from the trigger. The Recalc after it must not cut it off.
  sound.RunCommand("Trigger");
  sound.RunCommand("Recalc");
  EXPECT_GT(Level(2), kSilence);

  // The listener at z=3 is outside the box, which ends at z=2, so even a trigger stays silent.
  Ds2SetListenerPos({0, 0, 3});
  sound.RunCommand("Trigger");
  EXPECT_LT(Level(1), kSilence);
}

TEST_F(RecordedMix, ASoundWithoutFilesStaysSilentAndStillFollows) {
  game.Create<ENTSOUND>("Leader").pos = {1, 2, 3};
  const ENTSOUND& sound = LoadSound(
      "soundFile=Nothing.wav\nnumSounds=9999\nintermittent=1\nminDelay=0\nmaxDelay=0\nattachToEnt=1\n"
      "entAttachName=Leader");
  EXPECT_LT(Level(1), kSilence);
  EXPECT_EQ(sound.pos, (VECTOR3{1, 2, 3}));
  EXPECT_THAT(game.Log(), testing::HasSubstr("not found."));
}

}  // namespace
