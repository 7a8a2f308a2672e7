/*
 * Plays Ogg Vorbis files block by block, so that the decoded sound is never in memory as a whole.
 * Open gives the stream a Playback, with a decoder, a source and two buffers of its own, and puts
 * the stream on a list. Play fills both buffers and starts the source, and RefillAll must then run
 * often enough to refill each buffer once it has been heard. A stream is on the list exactly while
 * it has a Playback, which RefillAll relies on.
 */
#include "engine/platform/sound/stream.h"

#include <AL/al.h>

#include <array>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "engine/platform/sound/device.h"
#include "engine/platform/sound/ogg_decoder.h"
#include "engine/platform/sound/sound.h"

namespace {

// In bytes: 8192 stereo frames, or about 0.19 s at 44100 Hz. The two buffers then bridge about
// 0.37 s between refills.
constexpr size_t kBlockSize = 32768;

// These are plain pointers, so a stream must take itself off before it dies, which its destructor
// does through Close.
std::vector<DS2STREAM*> gOpenStreams;

}  // namespace

// A source that plays one buffer while the other is refilled.
class DS2STREAM::Playback {
 public:
  explicit Playback(std::unique_ptr<OggDecoder> decoder) : decoder(std::move(decoder)) {
    alGenBuffers(buffers.size(), buffers.data());
    alGenSources(1, &source);
    PlaceAtListener(source);
  }

  ~Playback() {
    EmptyQueue();
    alDeleteSources(1, &source);
    alDeleteBuffers(buffers.size(), buffers.data());
  }

  void SetGain(float gain) const { SetSourceGain(source, gain); }

  // Goes on from where the decoder is.
  void Start() {
    EmptyQueue();
    // Nothing sounds unless both buffers fill, so a file without samples stays silent.
    if (!Fill(buffers[0]) || !Fill(buffers[1])) return;
    alSourceQueueBuffers(source, buffers.size(), buffers.data());
    alSourcePlay(source);
  }

  void Refill() {
    // The count first: were the source to run dry between the two questions, both buffers would be queued again on a
    // stopped source, and dropped by the restart.
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    // A source stops by itself when both buffers run out before a refill. One that was never
    // started is in its initial state instead, so an opened stream waits for Play.
    if (SourceState(source) == AL_STOPPED) {
      Start();
      return;
    }
    for (; played > 0; --played) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source, 1, &buffer);
      if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
    }
  }

 private:
  void EmptyQueue() const {
    // OpenAL lets the queue be detached only from a source that is not playing, so the stop comes
    // first.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, AL_NONE);
  }

  bool Fill(ALuint buffer) {
    std::array<char, kBlockSize> block;
    const size_t size = decoder->Read(block);
    if (size == 0) return false;
    // OggDecoder::Open accepts only mono and stereo, so these two formats cover every decoder.
    alBufferData(buffer, decoder->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, block.data(),
                 static_cast<ALsizei>(size), decoder->Rate());
    return true;
  }

  std::unique_ptr<OggDecoder> decoder;
  std::array<ALuint, 2> buffers{};
  ALuint source = 0;
};

DS2STREAM::DS2STREAM() = default;

DS2STREAM::~DS2STREAM() { Close(); }

bool DS2STREAM::Open(std::string_view path) {
  // Closing first keeps a reopened stream from being listed twice. It also means that a failed
  // Open leaves the stream closed.
  Close();
  if (!Ds2IsOn()) return false;
  std::unique_ptr<OggDecoder> decoder = OggDecoder::Open(path);
  if (!decoder) {
    SlLog(SLLOG_GENERAL, "(WARN) DS2STREAM::Open(%s): missing, damaged or unsupported file!\n",
          std::string(path).c_str());
    return false;
  }
  playback = std::make_unique<Playback>(std::move(decoder));
  // This matches the new source, which OpenAL creates with a gain of 1.
  volume = 1;
  gOpenStreams.push_back(this);
  return true;
}

void DS2STREAM::Close() {
  if (!playback) return;
  std::erase(gOpenStreams, this);
  playback.reset();
}

void DS2STREAM::Play() {
  if (playback) playback->Start();
}

void DS2STREAM::SetVolume(float gain) {
  if (!playback) return;
  volume = gain;
  playback->SetGain(gain);
}

void DS2STREAM::RefillAll() {
  for (DS2STREAM* stream : gOpenStreams) stream->playback->Refill();
}

int DS2STREAM::OpenCount() { return static_cast<int>(gOpenStreams.size()); }

// Close shortens the list, so this takes the last stream until none is left instead of iterating
// over it.
void DS2STREAM::CloseAll() {
  while (!gOpenStreams.empty()) gOpenStreams.back()->Close();
}
