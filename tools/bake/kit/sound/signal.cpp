/*
 * Builds the curves that shape sounds, and mixes sounds sample by sample. A curve is a closure
 * that holds copies of its inputs, so it can outlive them. Mixing places a sound by its start time
 * and lengthens the target where needed; stereo mixing does this once per channel.
 */
#include "tools/bake/kit/sound/signal.h"

namespace bake {

Curve operator*(const Curve& a, const Curve& b) {
  return [a, b](float time) { return a(time) * b(time); };
}

// Needs at least one knot, in order of time. Of two knots at the same time the later one counts
// from then on, which makes a jump.
Curve Contour(std::vector<Knot> knots) {
  return [knots = std::move(knots)](float time) {
    const auto next = std::ranges::upper_bound(knots, time, {}, &Knot::time);
    if (next == knots.begin()) return next->value;
    const Knot& last = next[-1];
    return next == knots.end() ? last.value : Mix(last.value, next->value, SmoothStep(last.time, next->time, time));
  };
}

Curve Decay(float fall, float attack) {
  constexpr float kSixtyDecibels = 6.9078f;  // ln 1000
  // Levels far below hearing become 0: arithmetic on the tiniest floats is slow.
  return [=](float time) {
    if (time < attack) return time / attack;
    // The cut at three falls is 180 dB down, a level of one in a billion.
    return time - attack > 3 * fall ? 0 : std::exp(-kSixtyDecibels * (time - attack) / fall);
  };
}

Curve Swell(float seconds) { return Contour({{0, 0}, {seconds / 2, 1}, {seconds, 0}}); }

Curve Glide(float from, float to, float seconds) {
  // Equal times give equal ratios, so both pitches must be above 0: halfway from 220 to 90 it is
  // at 141.
  return [=](float time) { return time < seconds ? from * std::pow(to / from, time / seconds) : to; };
}

Curve Vibrato(float rate, float depth) {
  return [=](float time) { return 1 + depth * std::sin(kTurn * rate * time); };
}

Curve Wander(float rate, float low, float high, uint32_t seed) {
  return [=, salt = Hash(seed + 1)](float time) {
    const auto turn = static_cast<uint32_t>(time * rate);
    const float eased = SmoothStep(0, 1, time * rate - turn);
    // The value that ends one turn begins the next, so the curve has no jumps.
    return Mix(low, high, Mix(UnitOf(Hash(salt + turn)), UnitOf(Hash(salt + turn + 1)), eased));
  };
}

float Sound::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
  const size_t start = SampleCount(std::max(at, 0.0f));
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += gain * other.samples[i];
  return *this;
}

Sound operator+(Sound a, const Sound& b) { return std::move(a.Add(b)); }

Sound operator*(Sound sound, const Curve& gain) {
  for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] *= gain(TimeOf(i));
  return sound;
}

Stereo& Stereo::Add(const Sound& sound, float pan, float at, float gain) {
  // The angle runs from 0 to a quarter turn, which keeps the summed power the same: in the middle
  // both sides get 0.707.
  const float angle = (pan + 1) * kTurn / 8;
  left.Add(sound, at, gain * std::cos(angle));
  right.Add(sound, at, gain * std::sin(angle));
  return *this;
}

}  // namespace bake
