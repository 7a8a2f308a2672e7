#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/byte_stream.h"

struct OggVorbis_File;

// Decodes an Ogg Vorbis file round and round. The file is held in memory, so that no frame waits for the disk.
class OggDecoder {
 public:
  // Null for a file that is missing, bad, or neither mono nor stereo.
  static std::unique_ptr<OggDecoder> Open(std::string_view path);
  ~OggDecoder();

  int Channels() const { return channels; }
  int Rate() const { return rate; }

  // Fills the block with 16-bit samples and gives the number of bytes. It falls short only when decoding fails or the
  // file has no samples.
  size_t Read(std::span<char> block);

 private:
  explicit OggDecoder(Bytes file);

  Bytes file;
  std::unique_ptr<OggVorbis_File> vorbis;  // null unless it is open
  int channels = 0;
  int rate = 0;
};
