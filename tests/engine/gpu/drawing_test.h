#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/kernel/device.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "tests/render_support/color_matchers.h"

// A 64 x 64 frame in pixel space on the real device, drawn with the vertex colour alone. The kernel is only a short way
// to write the device's state here.
class DrawingTest : public testing::Test {
 protected:
  static constexpr int kSide = 64;

  DrawingTest() {
    frame.UsePixelSpace();
    D3dStage(0).ColorAndAlpha(gpu::Select(gpu::Arg::kDiffuse));
  }

  static void Fill(gpu::Texture& texture, const std::vector<uint32_t>& pixels, int level = 0, int face = 0) {
    const auto bytes = std::as_bytes(std::span(pixels));
    std::copy(bytes.begin(), bytes.end(), texture.Pixels(level, face).begin());
    texture.MarkChanged();
  }

  static gpu::TexturePtr MakeTexture(int width, int height, const std::vector<uint32_t>& pixels) {
    gpu::TexturePtr texture = gpu::Texture::Create({width, height});
    Fill(*texture, pixels);
    return texture;
  }

  // Red and green above, blue and white below.
  static gpu::TexturePtr Quarters() { return MakeTexture(2, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF}); }

  static void ShowTexture(const gpu::TexturePtr& texture) {
    D3dBindTexture(0, texture);
    D3dStage(0).Point().ColorAndAlpha(gpu::Select(gpu::Arg::kTexture));
  }

  // The corners have the texture coordinates (0, 0), (1, 0), (1, 1) and (0, 1).
  static void DrawQuad(const std::array<VECTOR3, 4>& corners, uint32_t color = 0xFFFFFFFF,
                       VECTOR3 normal = {0, 0, -1}) {
    const std::array<ColorVertex, 4> vertices = {{{corners[0], normal, color, 0, 0},
                                                  {corners[1], normal, color, 1, 0},
                                                  {corners[2], normal, color, 1, 1},
                                                  {corners[3], normal, color, 0, 1}}};
    ASSERT_TRUE(D3dGetDynamicVB()->Write<ColorVertex>(vertices));
    D3dBindDynamicBuffers();
    ASSERT_EQ(D3dDrawPrimitive(gpu::Primitive::kTriangleFan, 2), 0);
  }

  static void DrawRect(float left, float top, float right, float bottom, uint32_t color = 0xFFFFFFFF, float z = 0) {
    DrawQuad({{{left, top, z}, {right, top, z}, {right, bottom, z}, {left, bottom, z}}}, color);
  }

  // In pixel space.
  static void Cover(uint32_t color = 0xFFFFFFFF, float z = 0) { DrawRect(-0.5f, -0.5f, 63.5f, 63.5f, color, z); }

  // Looks along +Z from the origin, with a right angle of view.
  void UsePerspective() const { frame.UseCamera({}, kAxisZ); }
  // A square of side 2 that faces that camera.
  static void DrawWall(float z, uint32_t color = 0xFFFFFFFF, VECTOR3 normal = {0, 0, -1}) {
    DrawQuad({{{-1, 1, z}, {1, 1, z}, {1, -1, z}, {-1, -1, z}}}, color, normal);
  }

  static uint32_t Centre() { return PixelRgb(kSide / 2, kSide / 2); }
  // One pixel from each quarter of the frame, in reading order.
  static std::array<uint32_t, 4> Corners() {
    return {PixelRgb(8, 8), PixelRgb(56, 8), PixelRgb(8, 56), PixelRgb(56, 56)};
  }

  RenderFixture frame{kSide, kSide};
};
