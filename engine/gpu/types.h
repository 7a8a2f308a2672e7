#pragma once

#include <array>
#include <cstdint>

// The plain values that the device speaks in. It takes the engine's conventions: left-handed space, row vectors, depth
// from 0 to 1, the origin of targets and textures at the top left, and pixel centres on whole numbers.
namespace gpu {

using Vec3 = std::array<float, 3>;
using Vec4 = std::array<float, 4>;   // also a colour: red, green, blue, alpha
using Matrix = std::array<Vec4, 4>;  // four rows; the last is the translation
using Argb = uint32_t;               // 0xAARRGGBB

inline constexpr Matrix kIdentity = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Rect&) const = default;
};

constexpr Vec4 Unpack(Argb color) {
  const auto channel = [color](int shift) { return static_cast<float>(color >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace gpu
