#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/entity/ent_typical.h"
#include "engine/platform/sound/stream.h"

// The background music: one looping song at a time, each fading into the next in real time. The tree has one, named
// "Music", which others reach through the two functions below.
class ENTMUSIC : public ENTTYPICAL {
  ENT_CLASS(ENTMUSIC, ENTTYPICAL, "Music");

 public:
  int Init() override;
  int Update(float dt) override;

  // A full path. Asking for the current song again changes nothing.
  void FadeToSong(std::string_view path);
  // At once, but a song that is fading out finishes its fade.
  void SetVolume(float gain);

  const std::string& CurrentSong() const { return currentSong; }

 private:
  static void RegisterProperties(PropertyList<ENTMUSIC>& props);
  void FadeOut(float step);
  void FadeIn(float step);

  std::string currentSong;
  std::string songFile;  // stored only
  float volume = 1;
  std::unique_ptr<DS2STREAM> currentStream;
  std::unique_ptr<DS2STREAM> fadingStream;
  float currentGain = 0;
  float fadingGain = 0;
};

// Both do nothing where the root has no "Music". An empty path changes nothing.
ENTMUSIC* EntMusicPlay(ENTBASE* root, std::string_view path);
void EntMusicSetVolume(ENTBASE* root, float volume);
