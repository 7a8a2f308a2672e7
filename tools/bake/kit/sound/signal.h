#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "tools/bake/kit/scalar.h"

// Times are in seconds and pitches in hertz. Sounds add up and are shaped by curves:
//
//   Sound knock = Sine(0.3f, Glide(220, 90, 0.05f)) * Decay(0.2f) + HighPass(Noise(0.05f), 2000) * Decay(0.02f) * 0.3f;

namespace bake {

inline constexpr int kSampleRate = 44100;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): durations are not negative, and std::llround is not constexpr
constexpr size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * double{kSampleRate} + 0.5); }
constexpr float TimeOf(size_t sample) { return static_cast<float>(sample) / kSampleRate; }

// A value that may change with time: a number, or a function of the seconds since the sound began.
class Curve {
 public:
  Curve(float value) : function([value](float) { return value; }) {}
  template <std::invocable<float> Function>
  Curve(Function function) : function(std::move(function)) {}

  float operator()(float time) const { return function(time); }

 private:
  std::function<float(float)> function;
};

Curve operator*(const Curve& a, const Curve& b);

struct Knot {
  float time = 0;
  float value = 0;
};
// Eases from knot to knot, and is flat before and after them.
Curve Contour(std::vector<Knot> knots);
// Rises to 1 during the attack, then falls by 60 dB in every `fall`.
Curve Decay(float fall, float attack = 0.0005f);
// Up from 0 and down again within that time.
Curve Swell(float seconds);
// From one pitch to another, evenly to the ear.
Curve Glide(float from, float to, float seconds);
// Swings about 1.
Curve Vibrato(float rate, float depth);
// Drifts at random, turning about `rate` times a second.
Curve Wander(float rate, float low, float high, uint32_t seed = 0);

// One channel; full scale is -1 to 1.
struct Sound {
  Sound() = default;
  explicit Sound(float seconds) : samples(SampleCount(seconds)) {}

  float Seconds() const { return TimeOf(samples.size()); }
  float Peak() const;
  // Mixes another sound in, growing as far as that needs.
  Sound& Add(const Sound& other, float at = 0, float gain = 1);

  std::vector<float> samples;
};

Sound operator+(Sound a, const Sound& b);
Sound operator*(Sound sound, const Curve& gain);

struct Stereo {
  // The pan goes from -1 (left) to 1.
  Stereo& Add(const Sound& sound, float pan, float at = 0, float gain = 1);

  Sound left;
  Sound right;
};

}  // namespace bake
