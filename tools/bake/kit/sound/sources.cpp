/*
 * Generates raw sounds: periodic waves, noises, struck bodies and plucked strings. The periodic
 * waves share one oscillator and differ only in the function that maps phase to level. The random
 * sources draw from dice seeded by the caller, so a seed gives the same sound again. Struck bodies
 * sum decaying sines, while a string feeds its own output back through a delay.
 */
#include "tools/bake/kit/sound/sources.h"

#include <complex>

namespace bake {
namespace {

// The wave gets the phase from 0 to 1 and its step per sample.
template <class Wave>
Sound Oscillate(float seconds, const Curve& pitch, Wave wave) {
  Sound sound(seconds);
  double phase = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    const float step = pitch(TimeOf(i)) / kSampleRate;
    sound.samples[i] = wave(static_cast<float>(phase), step);
    // The phase is summed up rather than computed from the time, so a changing pitch bends the
    // wave without a jump.
    phase += step;
    phase -= std::floor(phase);
  }
  return sound;
}

// The jump is rounded off over two samples, or its overtones would fold back as a whine.
float SawAt(float phase, float step) {
  // Each term is above 0 only within one step of the jump. With a step of 0.01, phase 0.995 gives
  // 0.99 - 0.25 = 0.74, and phase 0 gives exactly 0.
  const float after = std::max(1 - phase / step, 0.0f), before = std::max(1 - (1 - phase) / step, 0.0f);
  return 2 * phase - 1 + after * after - before * before;
}

// One period of a string pulled aside near its end, roughened by the pick.
std::vector<float> PluckedShape(size_t length, float brightness, uint32_t seed) {
  const float pickAt = Mix(0.3f, 0.1f, brightness);
  Dice dice(seed);
  std::vector<float> shape(length);
  float smoothed = 0, sum = 0;
  for (size_t i = 0; i < length; ++i) {
    const float force = 1.0f * i / length < pickAt ? 1 : 0;
    smoothed += Mix(0.03f, 0.6f, brightness * brightness) * (force + dice.Between(-0.5f, 0.5f) - smoothed);
    sum += shape[i] = smoothed;
  }
  // A constant offset would pass the string's treble damping untouched and linger, so the mean is
  // removed.
  for (float& sample : shape) sample -= sum / length;
  return shape;
}

}  // namespace

Sound Sine(float seconds, const Curve& pitch) {
  return Oscillate(seconds, pitch, [](float phase, float) { return std::sin(kTurn * phase); });
}

Sound TriangleWave(float seconds, const Curve& pitch) {
  return Oscillate(seconds, pitch, [](float phase, float) { return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f); });
}

Sound Saw(float seconds, const Curve& pitch) { return Oscillate(seconds, pitch, SawAt); }

Sound Square(float seconds, const Curve& pitch) {
  // Two saws half a period apart: their slopes cancel and leave 1 in the first half and -1 in the
  // second, with both jumps already rounded off.
  return Oscillate(seconds, pitch,
                   [](float phase, float step) { return SawAt(Fraction(phase + 0.5f), step) - SawAt(phase, step); });
}

Sound Noise(float seconds, uint32_t seed) {
  Sound sound(seconds);
  Dice dice(seed);
  for (float& sample : sound.samples) sample = dice.Between(-1, 1);
  return sound;
}

Sound PinkNoise(float seconds, uint32_t seed) {
  Sound sound = Noise(seconds, seed);
  // Three leaky sums with different memories add up to a spectrum that falls by about 3 dB an
  // octave.
  float low = 0, middle = 0, high = 0;
  for (float& sample : sound.samples) {
    low = 0.9977f * low + 0.099f * sample;
    middle = 0.963f * middle + 0.297f * sample;
    high = 0.57f * high + 1.053f * sample;
    sample = 0.2f * (low + middle + high + 0.185f * sample);
  }
  return sound;
}

// The rate becomes a chance per sample: 441 a second is 1 in 100. Cubing keeps the sign but makes
// most clicks weak, as 0.5 becomes 0.125.
Sound Crackle(float seconds, const Curve& rate, uint32_t seed) {
  Sound sound(seconds);
  Dice dice(seed);
  for (size_t i = 0; i < sound.samples.size(); ++i)
    if (dice.Chance(rate(TimeOf(i)) / kSampleRate)) sound.samples[i] = std::pow(dice.Between(-1, 1), 3.0f);
  return sound;
}

Sound Struck(const std::vector<Mode>& modes, float tuning) {
  // As long as the slowest mode rings, so every mode fits. There must be at least one mode.
  Sound sound(std::ranges::max(modes, {}, &Mode::fall).fall);
  for (const Mode& mode : modes) {
    const double step = double{mode.pitch} * tuning / kSampleRate;
    // At half the sample rate or above, a mode would fold back as a wrong, lower pitch.
    if (step >= 0.5) continue;
    // One multiplication per sample both turns and shrinks the swing, down to 0.001 at the end of
    // its fall. The imaginary part starts at 0, so there is no click.
    const std::complex<double> turn = std::polar(std::pow(0.001, 1.0 / SampleCount(mode.fall)), kTurn * step);
    std::complex<double> swing = mode.gain;
    for (size_t i = 0; i < SampleCount(mode.fall); ++i, swing *= turn)
      sound.samples[i] += static_cast<float>(swing.imag());
  }
  return sound;
}

// A wave goes round a delay line, losing a little treble each time. An all-pass filter supplies the fraction of a
// sample that the period needs to be in tune.
Sound Pluck(float seconds, float pitch, float brightness, uint32_t seed) {
  // The damping filter itself delays by about that many samples, so the line must be shorter by as
  // much.
  const float damping = Mix(0.5f, 0.2f, brightness), delay = kSampleRate / pitch - damping;
  // Taking off 0.1 keeps the rest between 0.1 and 1.1, away from 0, where the all-pass would
  // settle very slowly. At 440 Hz and medium brightness the delay is 99.88: 99 samples and a rest
  // of 0.88.
  std::vector<float> line = PluckedShape(static_cast<size_t>(delay - 0.1f), brightness, seed);
  const float rest = delay - line.size(), allPass = (1 - rest) / (1 + rest);
  // The loss of one round: 2 seconds at 440 Hz are 880 rounds of 0.992, which together make 0.001.
  const float loss = std::pow(0.001f, 1 / (seconds * pitch));

  Sound sound(seconds);
  float previous = 0, lastIn = 0, lastOut = 0;
  for (size_t i = 0; i < sound.samples.size(); ++i) {
    float& slot = line[i % line.size()];
    const float damped = loss * Mix(slot, previous, damping);
    // The old value must be read out before the slot is overwritten for the next round.
    sound.samples[i] = previous = slot;
    slot = lastOut = allPass * (damped - lastOut) + lastIn;
    lastIn = damped;
  }
  return sound;
}

}  // namespace bake
