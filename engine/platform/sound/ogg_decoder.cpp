/*
 * Loads a whole Ogg Vorbis file, wraps its bytes in a memory stream and lets vorbisfile decode
 * from there. Read hands out PCM and rewinds at the end of the data. An object whose stream did
 * not open keeps 0 channels, and that is how Open recognises failure.
 */
#include "engine/platform/sound/ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

#include "engine/platform/files/file.h"

std::unique_ptr<OggDecoder> OggDecoder::Open(std::string_view path) {
  std::optional<Bytes> file = SlLoadFile(path);
  if (!file || file->empty()) return nullptr;
  std::unique_ptr<OggDecoder> decoder(new OggDecoder(std::move(*file)));
  if (decoder->channels != 1 && decoder->channels != 2) return nullptr;
  return decoder;
}

OggDecoder::OggDecoder(Bytes contents) : file(std::move(contents)) {
  // The stream reads straight from the bytes of `file`, so that member must stay unchanged for as
  // long as the stream lives.
  std::FILE* stream = fmemopen(file.data(), file.size(), "rb");
  if (!stream) return;
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_open_callbacks(stream, opened.get(), nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(stream);
    return;
  }
  vorbis = std::move(opened);
  const vorbis_info* info = ov_info(vorbis.get(), -1);
  channels = info->channels;
  rate = static_cast<int>(info->rate);
}

// ov_clear closes the stream too.
OggDecoder::~OggDecoder() {
  if (vorbis) ov_clear(vorbis.get());
}

size_t OggDecoder::Read(std::span<char> block) {
  constexpr int kLittleEndian = 0, kSampleSize = 2, kSigned = 1;
  size_t filled = 0;
  for (bool justRewound = false; filled < block.size();) {
    const long count = ov_read(vorbis.get(), block.data() + filled, static_cast<int>(block.size() - filled),
                               kLittleEndian, kSampleSize, kSigned, nullptr);
    if (count < 0) break;
    // A count of 0 is the end of the data. A second one straight after a rewind means there are no
    // samples, and without this test the loop would never end.
    if (count == 0 && (justRewound || ov_time_seek(vorbis.get(), 0) != 0)) break;
    justRewound = count == 0;
    filled += static_cast<size_t>(count);
  }
  return filled;
}
