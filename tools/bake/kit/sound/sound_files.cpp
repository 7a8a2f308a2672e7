/*
 * Encodes finished sounds as WAV or Ogg Vorbis and hands the bytes to the bake's output. Effects
 * and loops go out as mono WAV, music as stereo Ogg. Levels are set before encoding, since the
 * encoders take samples as they come. The Ogg path feeds one encoder in pieces, which collects its
 * pages in memory until it is finished.
 */
#include "tools/bake/kit/sound/sound_files.h"

#include <vorbis/vorbisenc.h>

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/sound/effects.h"

namespace bake {
namespace {

// Runs libvorbis for one stereo stream: construct it, encode any number of pieces, then finish
// once. It can't be copied, because the library's structs own memory that the destructor frees.
class VorbisEncoder {
 public:
  VorbisEncoder() {
    constexpr float kQuality = 0.4f;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) Fail("the Vorbis encoder did not start");
    vorbis_analysis_init(&state, &info);
    vorbis_block_init(&state, &block);
    ogg_stream_init(&stream, 1);
    WriteHeaders();
  }
  ~VorbisEncoder() {
    // Cleared in the reverse order of the setup, as the block refers to the state and the state to
    // the info.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_info_clear(&info);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;

  // Both spans must be equally long and not empty: the left one sets the count for both, and a
  // count of 0 would end the stream.
  void Encode(std::span<const float> left, std::span<const float> right) {
    float** channels = vorbis_analysis_buffer(&state, static_cast<int>(left.size()));
    std::ranges::copy(left, channels[0]);
    std::ranges::copy(right, channels[1]);
    Submit(left.size());
  }

  Bytes Finish() {
    // Zero frames tell libvorbis that the input is over, so it releases the last blocks. The flush
    // then writes out the page that is still partly filled.
    Submit(0);
    WritePages(ogg_stream_flush);
    return file.Written();
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment{};
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Flushed so that the audio begins on a page of its own, as Vorbis in Ogg requires.
    WritePages(ogg_stream_flush);
  }

  void Submit(size_t frames) {
    vorbis_analysis_wrote(&state, static_cast<int>(frames));
    // One submission may complete no block or several, so blocks are drained until none is ready,
    // and likewise the packets of each.
    while (vorbis_analysis_blockout(&state, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet{}; vorbis_bitrate_flushpacket(&state, &packet);) ogg_stream_packetin(&stream, &packet);
    }
    WritePages(ogg_stream_pageout);
  }

  void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
    // A page only points into the stream's memory, so it is appended before the next one is
    // requested.
    for (ogg_page page{}; nextPage(&stream, &page);) {
      file.Append({page.header, static_cast<size_t>(page.header_len)});
      file.Append({page.body, static_cast<size_t>(page.body_len)});
    }
  }

  vorbis_info info{};
  vorbis_dsp_state state{};
  vorbis_block block{};
  ogg_stream_state stream{};
  ByteWriter file;
};

}  // namespace

Bytes Wav(const Sound& sound) {
  constexpr uint32_t kFormatSize = 16, kSampleSize = 2, kHeaderRest = 36, kPcm = 1;
  const uint32_t dataSize = sound.samples.size() * kSampleSize;
  ByteWriter file;
  file.Append(AsBytes("RIFF"));
  // Counts everything after this field: one second has 88200 bytes of data, which gives 88236.
  file.U32(kHeaderRest + dataSize);
  file.Append(AsBytes("WAVEfmt "));
  file.U32(kFormatSize);
  file.U16(kPcm);
  file.U16(1);  // channel
  file.U32(kSampleRate);
  file.U32(kSampleRate * kSampleSize);
  file.U16(kSampleSize);
  file.U16(8 * kSampleSize);
  file.Append(AsBytes("data"));
  file.U32(dataSize);
  for (const float sample : sound.samples) {
    // Checked before clamping, which would let a NaN through to the rounding and turn an infinity
    // into full scale.
    if (!std::isfinite(sample)) Fail("the sound has a sample that is no number");
    file.I16(std::lround(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
  }
  return file.Written();
}

Bytes Ogg(const Stereo& sound) {
  constexpr size_t kChunk = 4096;
  // The longer channel is cut to the shorter, so that each piece has both sides.
  const size_t frames = std::min(sound.left.samples.size(), sound.right.samples.size());
  VorbisEncoder encoder;
  for (size_t start = 0; start < frames; start += kChunk) {
    const size_t count = std::min(kChunk, frames - start);
    encoder.Encode({&sound.left.samples[start], count}, {&sound.right.samples[start], count});
  }
  return encoder.Finish();
}

void WriteSound(Output& out, std::string_view path, const Sound& sound, float peak) {
  constexpr float kLowestHeard = 20, kFaintest = 0.001f, kFade = 0.01f;
  // Filtered first, so that rumble too low to hear does not count towards the peak. The trimming
  // below measures against that peak: at 0.9 it drops end samples under 0.0009.
  Sound shot = Normalized(HighPass(sound, kLowestHeard), peak);
  while (!shot.samples.empty() && std::abs(shot.samples.back()) < kFaintest * peak) shot.samples.pop_back();
  // The length stays as trimmed; this only adds the fade, so that the new end does not click.
  out.Write(path, Wav(CutOff(shot, shot.Seconds(), kFade)));
}

// Does no filtering, trimming or fading, as a changed end would be heard at the seam.
void WriteLoop(Output& out, std::string_view path, const Sound& loop, float peak) {
  out.Write(path, Wav(Normalized(loop, peak)));
}

void WriteMusic(Output& out, std::string_view path, const Stereo& music, float peak) {
  // One gain for both sides keeps the balance: peaks of 0.4 and 0.2 become 0.8 and 0.4.
  const float gain = peak / std::max(music.left.Peak(), music.right.Peak());
  out.Write(path, Ogg({music.left * gain, music.right * gain}));
}

}  // namespace bake
