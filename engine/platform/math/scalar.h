#pragma once

#include <bit>
#include <cstdint>

// Angles are radians everywhere.
inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 2 * kPi;
inline constexpr float kHalfPi = kPi / 2;

constexpr float ToRadians(float degrees) { return degrees * (kPi / 180); }
constexpr float ToDegrees(float radians) { return radians * (180 / kPi); }

constexpr float FltSquare(float x) { return x * x; }
constexpr float FltLerp(float from, float to, float t) { return from + (to - from) * t; }

// Into [low, high]; NaN gives low. Unlike std::clamp it allows low > high, which files and scripts can bring about.
constexpr float FltClamp(float x, float low, float high) { return x >= low ? (x > high ? high : x) : low; }
constexpr float FltSaturate(float x) { return FltClamp(x, 0, 1); }

// 1 / sqrt(x) for x >= 0, up to 0.2 % low. It is finite at 0, so a zero vector scaled by it stays zero.
constexpr float FltInvSqrt(float x) {
  const float guess = std::bit_cast<float>(0x5f3759dfu - (std::bit_cast<uint32_t>(x) >> 1));
  return guess * (1.5f - guess * (0.5f * x * guess));
}
