#pragma once

#include <cstdint>

#include "engine/platform/convert.h"
#include "engine/platform/math/vector.h"

// Packed colours are 0xAARRGGBB. As vectors they are red, green, blue (and alpha), each from 0 to 1.

inline constexpr VECTOR4 kColorBlack = {0, 0, 0, 0};
inline constexpr VECTOR4 kColorWhite = {1, 1, 1, 1};

// Each channel is truncated: 0.5 gives 0x7F. What lies outside 0..1 is clamped.
constexpr uint32_t PackArgb(VECTOR4 color) {
  const auto channel = [](float value) { return static_cast<uint32_t>(FltSaturate(value) * 255); };
  return channel(color.w) << 24 | channel(color.x) << 16 | channel(color.y) << 8 | channel(color.z);
}
constexpr uint32_t PackRgb(VECTOR3 color) { return PackArgb({color.x, color.y, color.z, 1}); }

constexpr VECTOR4 UnpackArgb(uint32_t color) {
  const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

// Blends all four channels in steps of 1/256, so t = 1 stops one step short of a brighter b.
constexpr uint32_t Color4bLerp(uint32_t a, uint32_t b, float t) {
  const int64_t weight = ToInt(t * 255);
  uint32_t blend = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int64_t from = a >> shift & 0xFF;
    const int64_t to = b >> shift & 0xFF;
    blend |= static_cast<uint32_t>((from + ((to - from) * weight >> 8)) & 0xFF) << shift;
  }
  return blend;
}
