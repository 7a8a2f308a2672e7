/*
 * Turns WAV files into OpenAL buffers and keeps the loaded samples in one list, looked up by
 * title. CreateFromWav tries that list first, then loads the file, checks its chunks and has ALUT
 * decode it. A buffer is given up through Unload, either when its sample is destroyed or earlier,
 * when the device closes.
 */
#include "engine/platform/sound/sample.h"

#include <AL/alut.h>

#include "engine/host/text.h"
#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/platform/sound/device.h"
#include "engine/platform/sound/sound.h"
#include "engine/platform/sound/voice_pool.h"

namespace {

constinit ResList<DS2SAMPLE> gSamples;

// Only the start of the extension counts, so .dsp matches as well as .DS.
bool IsConsoleFormat(std::string_view path) {
  const std::string_view extension = SlFindExt(SlGetFileName(path));
  return StartsWithNoCase(extension, ".BC") || StartsWithNoCase(extension, ".DS");
}

// The bytes for one sample of all channels, or 0 for a format that OpenAL does not play.
size_t FrameSize(ByteSpan formatChunk) {
  constexpr int kPcm = 1;
  constexpr uint32_t kHighestRate = 384000;
  ByteReader format(formatChunk);
  const int encoding = format.U16(), channels = format.U16();
  const uint32_t rate = format.U32();
  format.Skip(sizeof(uint32_t) + sizeof(uint16_t));  // bytes a second, and a block
  const int bits = format.U16();
  const bool playable = encoding == kPcm && (channels == 1 || channels == 2) && (bits == 8 || bits == 16);
  // For 16-bit stereo this gives 2 * 16 / 8 = 4 bytes.
  return playable && rate > 0 && rate <= kHighestRate ? channels * bits / 8 : 0;
}

// ALUT trusts the chunk lengths of a file in memory and would read past its end, so it gets only files that pass this.
bool IsWholePcmWav(ByteSpan file) {
  ByteReader reader(file);
  const auto tag = [&] { return AsText(reader.Take(4)); };
  if (tag() != "RIFF") return false;
  reader.Skip(sizeof(uint32_t));
  if (tag() != "WAVE") return false;

  // Each round reads a name, a length and that many bytes. The format must come before the data,
  // since the frame size is 0 until then. With 4-byte frames, 1000 bytes of data pass and 1002 do
  // not.
  for (size_t frameSize = 0; reader.Ok();) {
    const std::string_view name = tag();
    const ByteSpan chunk = reader.Take(reader.U32());
    if (name == "data") return !chunk.empty() && frameSize != 0 && chunk.size() % frameSize == 0;
    if (name == "fmt ") {
      frameSize = FrameSize(chunk);
      if (frameSize == 0) return false;
    }
    // RIFF pads a chunk of odd length with one byte that its length leaves out, so a 5-byte chunk
    // takes up 6.
    reader.Skip(chunk.size() % 2);
  }
  return false;
}

// Ends the log line that CreateFromWav began and passes the result through, so that each way out
// is one statement.
ResRef<DS2SAMPLE> Concluded(const char* outcome, ResRef<DS2SAMPLE> sample = nullptr) {
  SlLog(SLLOG_GENERAL, "%s", outcome);
  return sample;
}

}  // namespace

ResRef<DS2SAMPLE> DS2SAMPLE::CreateFromWav(std::string_view path) {
  if (!Ds2IsOn()) return nullptr;
  SlLog(SLLOG_GENERAL, "DS2SAMPLE::CreateFromWav(%s)... ", std::string(path).c_str());
  const std::string_view title = SlGetFileTitle(path);
  if (title.empty()) return Concluded("\n");
  if (ResRef<DS2SAMPLE> loaded = Find(title, gSamples)) return Concluded("already loaded.\n", loaded);

  const std::optional<Bytes> file = SlLoadFile(path);
  if (!file || file->empty()) return Concluded("not found.\n");
  const auto sample = ResRef<DS2SAMPLE>::Adopt(new DS2SAMPLE);
  if (IsConsoleFormat(path) || !sample->Decode(*file)) return Concluded("load failed.\n");

  // It is named and linked only after decoding, so a failed load cannot be found by a later call.
  sample->SetName(title);
  sample->Link(gSamples);
  return Concluded("loaded.\n", sample);
}

bool DS2SAMPLE::Decode(ByteSpan file) {
  // ALUT fails when an OpenAL error is already pending, so any such error is taken first. The log
  // below shows this one, not an error from the decoding.
  const int earlierError = TakeSoundError();
  const bool whole = IsWholePcmWav(file);
  if (whole) buffer = alutCreateBufferFromFileImage(file.data(), static_cast<ALsizei>(file.size()));
  // A refused file leaves the buffer at its initial 0, so both kinds of failure arrive here. ALUT
  // was not called for such a file, hence the error text chosen by hand.
  if (buffer == AL_NONE) {
    SlLog(SLLOG_GENERAL, " [%s] ", alutGetErrorString(whole ? alutGetError() : ALUT_ERROR_CORRUPT_OR_TRUNCATED_DATA));
    SlLog(SLLOG_GENERAL, " [alGetError=%i] ", earlierError);
    return false;
  }
  alGetBufferi(buffer, AL_CHANNELS, &channels);
  alGetBufferi(buffer, AL_BITS, &bits);
  alGetBufferi(buffer, AL_FREQUENCY, &frequency);
  alGetBufferi(buffer, AL_SIZE, &byteSize);
  return true;
}

DS2SAMPLE::~DS2SAMPLE() { Unload(); }

void DS2SAMPLE::Unload() {
  // The destructor may run after UnloadAll, when the device is closed. This test then keeps it
  // away from OpenAL.
  if (buffer == AL_NONE) return;
  // This also clears the slots' pointers to the sample, which would otherwise dangle once it is
  // destroyed.
  gVoicePool.StopSample(*this);
  alDeleteBuffers(1, &buffer);
  buffer = AL_NONE;
  active = false;
}

void DS2SAMPLE::UnloadAll() {
  for (DS2SAMPLE& sample : gSamples) sample.Unload();
}
