/*
 * Plays a sine tone through SDL's audio queue and blocks the caller while it sounds. Beep opens a
 * device for the one call, queues all the samples that Tone computes and then sleeps, since
 * queueing does not wait.
 */
#include "engine/host/beep.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/host/clock.h"
#include "engine/host/display.h"

namespace host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kLongestMs = 2000;
constexpr int kLatencyMs = 30;
constexpr double kVolume = 0.2;
constexpr double kFadeSamples = 200;  // an abrupt edge would click

std::vector<float> Tone(int hertz, int milliseconds) {
  // Stays within an int because Beep cuts the length first: 44100 * 2000 is 88,200,000.
  std::vector<float> samples(kSampleRate * milliseconds / 1000);
  for (size_t i = 0; i < samples.size(); ++i) {
    // Rises over the first 200 samples and falls over the last 200, so sample 50 has a quarter of
    // the volume.
    const double fade = std::min(1.0, std::min(i, samples.size() - i) / kFadeSamples);
    samples[i] = static_cast<float>(kVolume * fade * std::sin(2 * std::numbers::pi * hertz * i / kSampleRate));
  }
  return samples;
}

}  // namespace

void Beep(int hertz, int milliseconds) {
  // SDL is started last, so that no early return owes it a quit.
  if (hertz <= 0 || milliseconds <= 0 || IsUnattended() || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  milliseconds = std::min(milliseconds, kLongestMs);
  SDL_AudioSpec format = {};
  format.freq = kSampleRate;
  format.format = AUDIO_F32SYS;
  format.channels = 1;
  format.samples = 512;
  if (const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0)) {
    const std::vector<float> tone = Tone(hertz, milliseconds);
    SDL_QueueAudio(device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(float)));
    // SDL opens a device paused; nothing sounds before this.
    SDL_PauseAudioDevice(device, 0);
    // Closing the device drops what has not been played, hence the wait with some time to spare.
    Sleep(milliseconds + kLatencyMs);
    SDL_CloseAudioDevice(device);
  }
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace host
