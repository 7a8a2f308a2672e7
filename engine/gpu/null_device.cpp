/*
 * Clears and draws take effect only while the device is ready, but a read fills the whole span
 * with the last clear colour even when it then returns false.
 */
#include "engine/gpu/null_device.h"

#include <algorithm>

namespace gpu {

void NullDevice::Clear(const Rect& area, const ClearValues& values) {
  if (IsReady() && values.color) clearColor = *values.color;
}

void NullDevice::Draw(const State& state, const Geometry& geometry) {
  if (IsReady() && onDraw) onDraw(state, geometry);
}

bool NullDevice::ReadPixels(const Rect& area, std::span<Argb> pixels) {
  std::fill(pixels.begin(), pixels.end(), clearColor);
  return IsReady();
}

}  // namespace gpu
