/*
 * Starts the renderer's kernel for a test and reads back what was drawn. The fixture brings up the
 * window, the kernel, the device and the shared dynamic buffers in that order, then sets the state
 * that drawing expects. The functions that read the picture go through the kernel's globals, so
 * they need no fixture, only a running kernel. Colour comparisons leave alpha out.
 */
#include "tests/render_support/render_fixture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/render/kernel/device.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

namespace {

constexpr int kLinearStages = 4;

host::Window::Kind PrepareWindow(RenderFixture::Device device) {
  // This function is called from the initialiser of window, so the call takes effect before the
  // window exists.
  host::RunUnattended();
  return device == RenderFixture::Device::kNull ? host::Window::Kind::kImaginary : host::Window::Kind::kSystem;
}

}  // namespace

// For example, 0xFF8000 and 0xFE8403 differ by 1, 4 and 3, which gives 4.
int RgbDistance(uint32_t a, uint32_t b) {
  int distance = 0;
  for (const int shift : {0, 8, 16})
    distance = std::max(distance, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
  return distance;
}

int Picture::CountOf(uint32_t rgb, int tolerance) const {
  return static_cast<int>(std::count_if(pixels.begin(), pixels.end(),
                                        [=](uint32_t pixel) { return RgbDistance(pixel, rgb) <= tolerance; }));
}

bool Picture::SavePng(const std::filesystem::path& file) const {
  std::vector<uint8_t> bytes;
  for (const uint32_t pixel : pixels)
    for (const int shift : {16, 8, 0}) bytes.push_back(static_cast<uint8_t>(pixel >> shift));
  return stbi_write_png(file.c_str(), width, height, 3, bytes.data(), 3 * width) != 0;
}

Picture ReadPicture() {
  const gpu::TexturePtr& target = D3dDevice().Target();
  // Without a target, the render size and the back buffer's size may differ; the lesser of the two
  // keeps the read inside both.
  Picture picture = {target ? target->Width() : std::min(gD3d.renderWidth, gD3d.backBufferWidth),
                     target ? target->Height() : std::min(gD3d.renderHeight, gD3d.backBufferHeight)};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  D3dDevice().ReadPixels({0, 0, picture.width, picture.height}, picture.pixels);
  return picture;
}

uint32_t PixelRgb(int x, int y) { return D3dReadRenderTargetPixel(x, y) & 0xFFFFFF; }

void SaveScreenshot(std::string_view name) {
  if (const char* folder = std::getenv("FERNHOLLOW_SHOTS"))
    ReadPicture().SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

RenderFixture::RenderFixture(int width, int height, Device device, host::Size backBuffer)
    : window("Test", {width, height}, PrepareWindow(device)) {
  if (D3dInit() != 0) throw std::runtime_error("The kernel is running already");
  const host::Size buffer = {std::max(backBuffer.width, width), std::max(backBuffer.height, height)};
  if (D3dCreateDevice(0, window, true, buffer.width, buffer.height, 0) != 0) {
    // The destructor does not run for a constructor that throws, so the kernel has to be shut down
    // here. A failed D3dInit above gets no shutdown, since the running kernel belongs to someone
    // else.
    D3dShutdown();
    throw std::runtime_error("There is no graphics device");
  }
  vertices.Create(true, ColorVertex::kFlags, kDynamicVertexCount);
  indices.Create(true, kDynamicIndexCount);
  D3dSetDynamicVB(&vertices);
  D3dSetDynamicIB(&indices);
  for (int stage = 0; stage < kLinearStages; ++stage) D3dStage(stage).Linear();
  D3dSetNormalizeNormals(true);
  Clear();
}

// Runs before the members are destroyed, so the kernel stops while the window and the buffers it
// was given still exist.
RenderFixture::~RenderFixture() { D3dShutdown(); }

// The cast to a reference throws std::bad_cast when the device is of another kind.
gpu::NullDevice& RenderFixture::Null() const { return dynamic_cast<gpu::NullDevice&>(D3dDevice()); }

void RenderFixture::Clear(uint32_t rgb) const {
  gRenderState.clearColor = 0xFF000000 | rgb;
  D3dClear(kClearAll);
}

void RenderFixture::UsePixelSpace() const {
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4Identity());
  D3dSetProjection(D3dOrtho(static_cast<float>(gView.width), static_cast<float>(gView.height), 0, 1));
}

void RenderFixture::UseCamera(VECTOR3 eye, VECTOR3 target, float fovY, float zNear, float zFar) const {
  D3dSetWorld(Mat4Identity());
  D3dSetView(Mat4LookAtLH(eye, target));
  D3dSetProjection(D3dPerspective(fovY, D3dGetAspect(), zNear, zFar));
  D3dSetCameraPos(eye);
}
