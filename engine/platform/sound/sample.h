#pragma once

#include <string_view>

#include "engine/platform/byte_stream.h"
#include "engine/platform/managed_res.h"

// A decoded sound, shared by the title of its file whatever the folder.
class DS2SAMPLE final : public MANAGEDRES {
 public:
  // For 8- or 16-bit PCM. Null when the file is missing or bad, or the sound layer is off.
  static ResRef<DS2SAMPLE> CreateFromWav(std::string_view path);
  // The device is about to close: every sample gives up its buffer and is never found again.
  static void UnloadAll();

  int Channels() const { return channels; }
  int Bits() const { return bits; }
  int Frequency() const { return frequency; }
  int ByteSize() const { return byteSize; }
  // The number of voices that hold it.
  int PlayCount() const { return playCount; }

 private:
  friend class VoicePool;

  DS2SAMPLE() = default;
  ~DS2SAMPLE() override;

  bool Decode(ByteSpan file);
  void Unload();

  int channels = 1;
  int bits = 16;
  int frequency = 44100;
  int byteSize = 0;
  int playCount = 0;
  unsigned buffer = 0;  // OpenAL's name for it
};
