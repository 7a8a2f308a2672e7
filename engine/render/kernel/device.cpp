/*
 * Owns the graphics device and the state around it, from start-up through frames to shutdown.
 * D3dInit must come before D3dCreateDevice, which opens the device, records its sizes in gD3d and
 * sets the first render state from them. A frame then runs from D3dBeginScene through clears and
 * draws to D3dEndScene and D3dPresent. Calls reach the device through D3dDevice(), which falls
 * back to a null device when there is none. Render targets are switched with a single saved slot
 * for the way back.
 */
#include "engine/render/kernel/device.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/gpu/gl_device.h"
#include "engine/gpu/null_device.h"
#include "engine/host/message_box.h"
#include "engine/host/window.h"
#include "engine/platform/log.h"
#include "engine/render/kernel/buffers.h"
#include "engine/render/kernel/color.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"

D3DDEVICESTATE gD3d;
D3DCOUNTERS gD3dCounters;

namespace {

// The first stages carry the surface's own maps: they are mip-mapped, and kept one level sharper.
constexpr int kMipmappedStages = 3;
constexpr int8_t kSharperMipmaps = -1;

struct Kernel {
  bool initialised = false;
  std::unique_ptr<gpu::Device> device;
  gpu::TexturePtr savedTarget;
};
Kernel gKernel;

// Puts the kernel's global state back to its defaults and drops the device last. It also clears
// the initialised flag, so D3dInit sets that flag only after this call.
void ResetKernel() {
  gRenderState = {};
  gTransforms = {};
  gMirrorSourceView = Mat4Identity();
  gView = {};
  gLights = {};
  gD3d = {};
  gD3dCounters = {};
  D3dSetDynamicVB(nullptr);
  D3dSetDynamicIB(nullptr);
  gKernel = {};
}

std::unique_ptr<gpu::Device> OpenDevice(host::Window& window, int width, int height) {
  // An imaginary window gets a device at once, without OpenGL and with no error to report.
  if (window.IsImaginary()) return std::make_unique<gpu::NullDevice>();
  std::string error;
  std::unique_ptr<gpu::Device> device = gpu::CreateGlDevice(window, width, height, error);
  if (!device) {
    SlLog(SLLOG_GENERAL, "** ERROR ** the device could not be made: %s\n", error.c_str());
    host::ShowMessageBox(error, "D3D8 Error");
  }
  return device;
}

void SetInitialState() {
  // Reads the sizes in gD3d, which must be filled in before this runs.
  D3dSetViewport(0, 0, gD3d.renderWidth, gD3d.renderHeight);
  gRenderState.pipeline.lighting.material = {};
  D3dSetFillMode(gpu::Fill::kSolid);
  for (int stage = 0; stage < kMipmappedStages; ++stage) {
    D3dSetTexTransformFlags(stage, gpu::TexTransform::kCount2);
    D3dStageSettings(stage).sampler.mipmaps = true;
    D3dStageSettings(stage).sampler.lodBias = kSharperMipmaps;
  }
}

void ShowBlackFrame() {
  D3dSetClearColor({});
  D3dClear(kClearTarget);
  D3dPresent();
}

gpu::Rect RenderArea() { return {0, 0, gD3d.renderWidth, gD3d.renderHeight}; }
gpu::Rect BackBufferArea() { return {0, 0, gD3d.backBufferWidth, gD3d.backBufferHeight}; }
bool HasRenderArea() { return gD3d.renderWidth > 0 && gD3d.renderHeight > 0; }

// A window shows only a corner of a desktop-sized back buffer. Clearing all of it is much quicker than clearing that.
gpu::Rect AreaToClear() {
  const gpu::Rect& viewport = gRenderState.pipeline.viewport.rect;
  const std::optional<gpu::Rect>& scissor = gRenderState.pipeline.scissor;
  // The shortcut holds only for the back buffer, with no scissor and a viewport that covers the
  // whole render area. In any other case it would wipe pixels outside the viewport.
  if (!scissor) return !D3dDevice().Target() && viewport == RenderArea() ? BackBufferArea() : viewport;
  const int left = std::max(viewport.x, scissor->x), top = std::max(viewport.y, scissor->y);
  const int right = std::min(viewport.x + viewport.width, scissor->x + scissor->width);
  const int bottom = std::min(viewport.y + viewport.height, scissor->y + scissor->height);
  // Where viewport and scissor do not meet, the size becomes 0 and not negative. A viewport 640
  // wide from 0 and a scissor from 600, 100 wide, leave 40 columns from 600.
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

}  // namespace

int D3dInit() {
  if (gKernel.initialised) return -1;
  ResetKernel();
  gKernel.initialised = true;
  return 0;
}

int D3dCreateDevice(int adapter, host::Window& window, bool windowed, int width, int height, int flags) {
  // One device at a time. After a failed attempt the pointer is still null, so the call can be
  // repeated.
  if (!gKernel.initialised || gKernel.device) return -1;
  gKernel.device = OpenDevice(window, width, height);
  if (!gKernel.device) return -1;
  if (!windowed) window.SetFullScreen(adapter, {width, height});
  window.SetVsync(flags & DCF_VSYNC);

  // Measured after the switch to full screen, so the render size is that of the window as it now
  // stands. The back buffer keeps the requested size, which may differ.
  const host::Size shown = window.ClientSize();
  gD3d = {.windowed = windowed,
          .renderWidth = shown.width,
          .renderHeight = shown.height,
          .backBufferWidth = width,
          .backBufferHeight = height,
          .anisotropicFilter = gKernel.device->Caps().anisotropicFilter};
  SetInitialState();
  if (!windowed) ShowBlackFrame();
  return 0;
}

int D3dShutdown() {
  if (!gKernel.initialised) return -1;
  ResetKernel();
  return 0;
}

gpu::Device& D3dDevice() {
  // Lets callers use the device without a null check, before it is made and after shutdown.
  static gpu::NullDevice none;
  return gKernel.device ? *gKernel.device : none;
}

void D3dSetClearColor(VECTOR3 color) { gRenderState.clearColor = PackRgb(color); }
void D3dSetClearZ(float z) { gRenderState.clearZ = z; }
void D3dSetClearStencil(int stencil) { gRenderState.clearStencil = stencil; }

int D3dClear(int flags) {
  // Only the parts named in flags receive a value; the others stay unset.
  gpu::ClearValues values;
  if (flags & kClearTarget) values.color = gRenderState.clearColor;
  if (flags & kClearDepth) values.depth = gRenderState.clearZ;
  if (flags & kClearStencil) values.stencil = gRenderState.clearStencil;
  D3dDevice().Clear(AreaToClear(), values);
  return 0;
}

int D3dBeginScene() {
  if (!HasRenderArea()) return -1;
  // These three counters are per scene; the counts of index buffers created and destroyed run on.
  gD3dCounters.drawCalls = gD3dCounters.triangles = gD3dCounters.indexBufferLocks = 0;
  return 0;
}

int D3dEndScene() {
  // No stage carries its texture over into the next scene.
  for (int stage = 0; stage < gpu::kStageCount; ++stage) D3dBindTexture(stage, nullptr);
  return 0;
}

int D3dPresent() {
  if (!D3dIsDeviceOk()) return -1;
  // An empty render area is no error: nothing is presented and the result is still 0.
  if (HasRenderArea()) D3dDevice().Present(RenderArea());
  return 0;
}

void D3dSubmit() { D3dDevice().Submit(); }

// Asks the kernel's own device and not D3dDevice(), so without a device the answer is false,
// whatever the null device reports.
bool D3dIsDeviceOk() { return gKernel.device && gKernel.device->GetStatus() == gpu::Device::Status::kReady; }
bool D3dIsDeviceResettable() { return D3dDevice().GetStatus() == gpu::Device::Status::kResettable; }

int D3dResetDevice() {
  if (!gKernel.device || !gKernel.device->Reset()) return -1;
  // After a successful reset the saved target, the fog and the enabled lights are gone, and
  // callers must set them again.
  gKernel.savedTarget = nullptr;
  gRenderState.pipeline.fog = {};
  gRenderState.pipeline.lighting.lightsOn = 0;
  return 0;
}

void D3dSetScreenSize(int width, int height) {
  // Changes only the recorded size; the viewport stays as it is until it is set again.
  gD3d.renderWidth = width;
  gD3d.renderHeight = height;
}

uint32_t D3dReadRenderTargetPixel(int x, int y) {
  gpu::Argb pixel = 0;
  // A failed read also gives 0, which cannot be told from a pixel whose value is 0.
  return D3dDevice().ReadPixels({x, y, 1, 1}, {&pixel, 1}) ? pixel : 0;
}

void D3dBindTarget(gpu::TexturePtr target) {
  // A texture that was not made as a target is ignored, and the current target and viewport stay.
  if (target && !target->Desc().target) return;
  // Must precede the move below, which empties target. Null stands for the back buffer.
  gRenderState.pipeline.viewport = {target ? gpu::Rect{0, 0, target->Width(), target->Height()} : BackBufferArea()};
  D3dDevice().SetTarget(std::move(target));
}

int D3dSetRenderTarget(gpu::TexturePtr target) {
  // There is one slot, so nested calls lose the outer target: after setting A and then B, the
  // first restore gives A and the second the back buffer.
  gKernel.savedTarget = D3dDevice().Target();
  D3dBindTarget(std::move(target));
  return 0;
}

int D3dRestoreRenderTarget() {
  D3dBindTarget(std::exchange(gKernel.savedTarget, nullptr));
  return 0;
}

int D3dCopyBackBuffer(const gpu::Texture& target) {
  D3dDevice().CopyTo(RenderArea(), target);
  return 0;
}
