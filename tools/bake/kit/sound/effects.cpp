/*
 * Reworks whole sounds: filters, distortion, changes of speed, echoes, reverberation and seamless
 * loops. Most functions take a sound by value and return the changed one, so callers can move a
 * sound through a chain. Filter is the core of the three pass functions, which Resonated and
 * Echoed build on, and Tail makes the reverberation for both mono and stereo.
 */
#include "tools/bake/kit/sound/effects.h"

#include <array>
#include <numeric>

namespace bake {
namespace {

// Keeps feedback loops away from the tiniest floats, on which arithmetic is slow.
constexpr float kFloor = 1e-15f;

enum class Band { kLow, kMiddle, kHigh };

// A state-variable filter, which stays stable while its pitch moves.
Sound Filter(Sound sound, const Curve& pitch, float q, Band band) {
  constexpr size_t kRetuneEvery = 16;
  float gain = 0, first = 0, second = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    // The tangent is costly, so the pitch is followed only every 16 samples. The clamp keeps it
    // below half the sample rate, where the tangent would run off to infinity.
    if (i % kRetuneEvery == 0) gain = std::tan(kTurn / 2 * std::clamp(pitch(TimeOf(i)) / kSampleRate, 1e-4f, 0.49f));
    // Solves for the high band with this sample's feedback already included. The other two bands
    // follow from it, and only then may the two memories be updated.
    const float high = (sound.samples[i] + kFloor - (1 / q + gain) * first - second) / (1 + gain * (gain + 1 / q));
    const float middle = gain * high + first, low = gain * middle + second;
    first = gain * high + middle + kFloor;
    second = gain * middle + low;
    // Dividing by q brings the middle band to the same level at its centre whatever the q.
    sound.samples[i] = band == Band::kLow ? low : band == Band::kHigh ? high : middle / q;
  }
  return sound;
}

// Smears clicks without colouring them.
void Diffuse(Sound& sound, size_t delay) {
  constexpr float kGain = 0.65f;
  std::vector<float> line(delay);
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    // This slot was last written `delay` samples ago; it is read before it is overwritten.
    const float delayed = line[i % delay];
    line[i % delay] = sound.samples[i] + kGain * delayed + kFloor;
    sound.samples[i] = delayed - kGain * line[i % delay];
  }
}

// Eight delay lines that each feed all the others. Another `stretch` gives an unrelated tail, for the other ear.
Sound Tail(Sound sound, const Room& room, size_t stretch) {
  constexpr std::array<size_t, 8> kDelays = {1171, 1453, 1721, 1999, 2333, 2687, 3079, 3511};
  // Adds silence for the tail to ring out in.
  sound.samples.resize(sound.samples.size() + SampleCount(room.fall));
  for (const size_t delay : {149, 211, 379, 557}) Diffuse(sound, delay + stretch);

  std::array<std::vector<float>, kDelays.size()> lines;
  std::array<float, kDelays.size()> losses{}, outputs{};
  for (size_t n = 0; n < lines.size(); ++n) {
    lines[n].resize(kDelays[n] + stretch * n);
    // Sets each line's loss by its length, so that all fall to a thousandth in the same time. With
    // a fall of 2 seconds, a line of 0.05 seconds keeps 0.841 a pass, and 40 passes leave 0.001.
    losses[n] = std::pow(0.001f, TimeOf(lines[n].size()) / room.fall);
  }
  // The share of the way each output moves towards its new value per sample; a lower treble dulls
  // the tail more with every pass.
  const float smoothing = 1 - std::exp(-kTurn * room.treble / kSampleRate);
  std::array<size_t, kDelays.size()> heads{};
  for (float& sample : sound.samples) {
    // All outputs are taken before any line is written, because each line is fed from the others.
    for (size_t n = 0; n < lines.size(); ++n) outputs[n] += smoothing * (losses[n] * lines[n][heads[n]] - outputs[n]);
    // A quarter of the sum for eight lines. Taking it off each output below mixes them without
    // changing their total energy, so the losses and the smoothing alone make the tail die away.
    const float reflected = std::accumulate(outputs.begin(), outputs.end(), 0.0f) * 2 / lines.size();
    for (size_t n = 0; n < lines.size(); ++n) {
      lines[n][heads[n]] = (n % 2 ? sample : -sample) + outputs[(n + 3) % lines.size()] - reflected + kFloor;
      if (++heads[n] == lines[n].size()) heads[n] = 0;
    }
    // Overwrites the input, so the result is the reverberation alone; the callers add the dry
    // sound.
    sample = reflected * 1.5f * room.wet;
  }
  return sound;
}

}  // namespace

Sound LowPass(Sound sound, const Curve& cutoff, float q) { return Filter(std::move(sound), cutoff, q, Band::kLow); }

Sound HighPass(Sound sound, const Curve& cutoff, float q) { return Filter(std::move(sound), cutoff, q, Band::kHigh); }

Sound BandPass(Sound sound, const Curve& centre, float q) { return Filter(std::move(sound), centre, q, Band::kMiddle); }

Sound Resonated(const Sound& sound, const std::vector<Formant>& formants) {
  Sound result;
  // Each formant filters the original, not the result of the one before.
  for (const Formant& formant : formants) result.Add(BandPass(sound, formant.centre, formant.q), 0, formant.gain);
  return result;
}

Sound Overdriven(Sound sound, float drive) {
  const float peak = sound.Peak();
  sound = Normalized(std::move(sound), drive);
  // With a drive of 3, the peak reaches tanh(3) = 0.995 and a sample a third as high tanh(1) =
  // 0.762, so quiet parts come out much closer to the peak, which is then restored.
  for (float& sample : sound.samples) sample = std::tanh(sample);
  return Normalized(std::move(sound), peak);
}

Sound Pitched(const Sound& sound, float speed) {
  Sound result;
  // Speed 2 halves the length and raises the pitch an octave. It must be above 0, or the loop
  // would not end. The place is a double because a float would lose its fraction far into a long
  // sound.
  for (double place = 0; place + 1 < sound.samples.size(); place += speed) {
    const auto i = static_cast<size_t>(place);
    result.samples.push_back(Mix(sound.samples[i], sound.samples[i + 1], static_cast<float>(place - i)));
  }
  return result;
}

Sound Normalized(Sound sound, float peak) {
  const float loudest = sound.Peak();
  // Silence has no peak to scale by and comes back as it is.
  return loudest > 0 ? std::move(sound) * (peak / loudest) : sound;
}

Sound CutOff(Sound sound, float seconds, float fade) {
  // Also lengthens a shorter sound with silence.
  sound.samples.resize(SampleCount(seconds));
  return std::move(sound) * Contour({{seconds - fade, 1}, {seconds, 0}});
}

Sound Echoed(Sound sound, float delay, float gain, int repeats) {
  Sound echo = sound;
  for (int repeat = 1; repeat <= repeats; ++repeat) {
    // Each echo is made from the last, so they get duller and fainter: with a gain of 0.5 the
    // third has 0.125 of the level and has been through cutoffs of 2500, 1250 and 833.
    echo = LowPass(std::move(echo), 2500.0f / repeat) * gain;
    sound.Add(echo, delay * repeat);
  }
  return sound;
}

Sound Reverberated(const Sound& sound, const Room& room) { return Tail(sound, room, 0) + sound; }

Stereo Reverberated(const Stereo& sound, const Room& room) {
  const Sound both = (sound.left + sound.right) * 0.5f;
  // Both ears share one mixed input but have tails from lines of different lengths, while each
  // keeps its own dry sound.
  return {Tail(both, room, 0) + sound.left, Tail(both, room, 23) + sound.right};
}

Sound CrossFadeLoop(Sound sound, float overlap) {
  // The sound must be longer than the overlap, as the unsigned subtraction would wrap below 0.
  const size_t count = SampleCount(overlap), length = sound.samples.size() - count;
  for (size_t i = 0; i < count; ++i) {
    const float angle = kTurn / 4 * i / count;
    // At i = 0 this is wholly the sample that followed the new end, so the jump back to the start
    // is not heard. Sine and cosine keep the power even where the two parts are unrelated.
    sound.samples[i] = sound.samples[i] * std::sin(angle) + sound.samples[length + i] * std::cos(angle);
  }
  sound.samples.resize(length);
  return sound;
}

Sound FoldedLoop(const Sound& sound, float seconds) {
  Sound loop(seconds);
  // What runs past the end is added from the start again: 2.5 seconds folded into 2 lay the last
  // half second over the first. The loop must hold at least one sample.
  for (size_t i = 0; i < sound.samples.size(); ++i) loop.samples[i % loop.samples.size()] += sound.samples[i];
  return loop;
}

Stereo FoldedLoop(const Stereo& sound, float seconds) {
  return {FoldedLoop(sound.left, seconds), FoldedLoop(sound.right, seconds)};
}

}  // namespace bake
