/*
 * Crossfades between two streams: a request moves the playing stream to the fading slot and opens
 * a new one at gain 0, and Update then moves both gains by the same real-time step. The two free
 * functions find the entity by name under a root and pass the request on.
 */
#include "engine/scene/sound/music.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/host/text.h"
#include "engine/platform/frame_clock.h"

namespace {

constexpr float kFadeRate = 1;  // gain a second

ENTMUSIC* FindMusic(ENTBASE* root) { return EntFind<ENTMUSIC>(root, "Music"); }

}  // namespace

void ENTMUSIC::RegisterProperties(PropertyList<ENTMUSIC>& props) {
  props.Caption("General:");
  AddName(props);
  props.String("songFile", &Self::songFile, 32);
  props.Float("volume", &Self::volume, 1);
}

int ENTMUSIC::Init() {
  ClearFlags(EF_CASTSHADOW);
  return Super::Init();
}

void ENTMUSIC::FadeToSong(std::string_view path) {
  if (currentStream) {
    if (EqualsNoCase(path, currentSong)) return;
    // The move frees any stream still fading from an earlier change, so no more than two streams
    // exist at once and that older song stops short.
    fadingStream = std::move(currentStream);
    fadingGain = volume;
  }
  currentSong = path;
  currentGain = 0;
  currentStream = std::make_unique<DS2STREAM>();
  currentStream->Open(path);
  currentStream->SetVolume(0);
  currentStream->Play();
}

void ENTMUSIC::SetVolume(float gain) {
  volume = gain;
  if (currentStream) currentStream->SetVolume(gain);
}

int ENTMUSIC::Update(float) {
  const float step = kFadeRate * GameRealFrameTime;
  if (fadingStream) FadeOut(step);
  if (currentStream && volume > currentGain) FadeIn(step);
  return kVisitChildren;
}

void ENTMUSIC::FadeOut(float step) {
  fadingGain -= step;
  if (fadingGain <= 0)
    fadingStream.reset();
  else
    fadingStream->SetVolume(fadingGain);
}

void ENTMUSIC::FadeIn(float step) {
  // The min stops the rise at the target: with volume 0.8, gain 0.7 and a step of 0.2 it gives
  // 0.8, and Update then no longer calls this.
  currentGain = std::min(currentGain + step, volume);
  currentStream->SetVolume(currentGain);
}

ENTMUSIC* EntMusicPlay(ENTBASE* root, std::string_view path) {
  ENTMUSIC* const music = FindMusic(root);
  if (music && !path.empty()) music->FadeToSong(path);
  return music;
}

void EntMusicSetVolume(ENTBASE* root, float volume) {
  if (ENTMUSIC* const music = FindMusic(root)) music->SetVolume(volume);
}
