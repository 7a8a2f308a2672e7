#pragma once

#include <initializer_list>
#include <vector>

#include "tools/bake/kit/scalar.h"

namespace bake {

// Channels from 0 to 1, as the screen shows them. The colour is not multiplied by its alpha.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr float Brightness() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 0xFF) / 255.0f, (hex >> 8 & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
}
constexpr Color Grey(float level, float alpha = 1) { return {level, level, level, alpha}; }

inline constexpr Color kWhite = Grey(1);
inline constexpr Color kBlack = Grey(0);
inline constexpr Color kClear = Grey(0, 0);

// Lighter or darker; the alpha stays.
constexpr Color operator*(Color c, float gain) { return {c.r * gain, c.g * gain, c.b * gain, c.a}; }
constexpr Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
constexpr Color Mix(Color c, Color d, float t) {
  return {Mix(c.r, d.r, t), Mix(c.g, d.g, t), Mix(c.b, d.b, t), Mix(c.a, d.a, t)};
}

enum class Blend {
  kOver,
  kUnder,
  kAdd,
  kMultiply,  // the alpha below stays
  kAtop,      // over, but only where there is paint already
  kErase,
};
Color Blended(Color below, Color paint, Blend blend);

// Colours along a line: Ramp({{0, Rgb(0x203010)}, {0.7f, Rgb(0x608030)}, {1, kWhite}})(t).
class Ramp {
 public:
  struct Stop {
    float at = 0;
    Color color;
  };

  Ramp(std::initializer_list<Stop> rising) : stops(rising) {}
  Ramp(Color from, Color to) : stops{{0, from}, {1, to}} {}
  Color operator()(float t) const;

 private:
  std::vector<Stop> stops;
};

}  // namespace bake
