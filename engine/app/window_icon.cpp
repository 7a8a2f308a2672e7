/*
 * Computes the icon row by row from each pixel's distance to the middle, so no image file is
 * needed.
 */
#include "engine/app/window_icon.h"

#include <algorithm>
#include <array>
#include <cmath>

std::vector<uint32_t> DrawWindowIcon() {
  constexpr std::array<uint32_t, 4> kRings = {0xF6C945, 0xD8432F, 0xF3EEDF, 0x2F6B3C};  // from the middle
  constexpr float kRadius = kWindowIconSide / 2.0f;
  std::vector<uint32_t> pixels;
  for (int y = 0; y < kWindowIconSide; ++y) {
    for (int x = 0; x < kWindowIconSide; ++x) {
      // The added 0.5 measures from the centre of the pixel.
      const float distance = std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius);
      // With a radius of 32 each ring is 8 pixels wide: distance 20 gives 2.5, so ring 2. The
      // corners, about 44.5 away, would give 5 and are held to ring 3.
      const size_t ring = std::min(static_cast<size_t>(distance / kRadius * kRings.size()), kRings.size() - 1);
      // Fades the rim over its last pixel: distance 31.5 gives alpha 127, and from 32 on the pixel
      // is transparent.
      const auto alpha = static_cast<uint32_t>(255 * std::clamp(kRadius - distance, 0.0f, 1.0f));
      pixels.push_back(alpha << 24 | kRings[ring]);
    }
  }
  return pixels;
}
