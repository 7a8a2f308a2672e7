#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gpu/null_device.h"
#include "engine/host/window.h"
#include "engine/render/kernel/buffers.h"

// A picture read back from the current target: packed ARGB, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  // Red, green and blue only.
  uint32_t Rgb(int x, int y) const { return pixels.at(static_cast<size_t>(y) * width + x) & 0xFFFFFF; }
  int CountOf(uint32_t rgb, int tolerance = 0) const;
  bool SavePng(const std::filesystem::path& file) const;
};

// These work with any running kernel, the game's too.
Picture ReadPicture();
// Red, green and blue of one pixel.
uint32_t PixelRgb(int x, int y);
// Saves the frame as <name>.png in the folder that $FERNHOLLOW_SHOTS names; does nothing when it is not set.
void SaveScreenshot(std::string_view name);

// The largest difference between the red, green or blue of two packed colours.
int RgbDistance(uint32_t a, uint32_t b);

// Runs the renderer's kernel off screen while it lives, as the application frame would: with the shared dynamic
// buffers, linear filters, normalised normals and a black frame. Throws when there is no device to be had.
class RenderFixture {
 public:
  enum class Device { kReal, kNull };

  // A window of that size, with a back buffer as large or, as that of a window which may grow, larger.
  explicit RenderFixture(int width = 64, int height = 64, Device device = Device::kReal, host::Size backBuffer = {});
  ~RenderFixture();

  // Only for Device::kNull.
  gpu::NullDevice& Null() const;

  // Clears colour and depth.
  void Clear(uint32_t rgb = 0) const;
  // Sets all three matrices: so that x and y are pixels, with z from 0 to 1, or so that an eye looks at a target.
  void UsePixelSpace() const;
  void UseCamera(VECTOR3 eye, VECTOR3 target, float fovY = kHalfPi, float zNear = 0.1f, float zFar = 1000) const;

 private:
  host::Window window;
  VTXBUFFER vertices;
  IDXBUFFER indices;
};
