#pragma once

#include <memory>
#include <string_view>

// An Ogg Vorbis file that is decoded as it plays, at the listener, and loops for ever. One that could not be opened is
// logged, and does nothing.
class DS2STREAM {
 public:
  DS2STREAM();
  ~DS2STREAM();
  DS2STREAM(const DS2STREAM&) = delete;
  DS2STREAM& operator=(const DS2STREAM&) = delete;

  bool Open(std::string_view path);
  void Close();
  bool IsOpen() const { return playback != nullptr; }

  void Play();
  void SetVolume(float gain);
  float Volume() const { return volume; }

  // For Ds2Update and Ds2Shutdown.
  static void RefillAll();
  static void CloseAll();
  static int OpenCount();

 private:
  class Playback;

  std::unique_ptr<Playback> playback;
  float volume = 1;
};
