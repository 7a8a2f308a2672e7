#pragma once

#include <cstdint>

#include "engine/gpu/device.h"
#include "engine/platform/math/vector.h"

namespace host {
class Window;
}

// The lowest layer of the renderer's kernel: the one graphics device and the bracket around a frame. Like the rest of
// the kernel it is for the main thread only. Results are 0, or -1 for failure.

// Of these only DCF_VSYNC changes anything: the driver places vertex processing and counts the window's buffers, and
// the back buffer can always be read.
enum DeviceCreationFlag {
  DCF_SOFTWAREVP = 0x01,
  DCF_VSYNC = 0x02,
  DCF_TRIPLEBUFFER = 0x04,
  DCF_LOCKABLEBACKBUFFER = 0x10,
};

enum ClearFlag { kClearTarget = 1, kClearDepth = 2, kClearStencil = 4, kClearAll = 7 };

struct D3DDEVICESTATE {
  bool windowed = true;
  int renderWidth = 0;  // the part of the back buffer that is shown
  int renderHeight = 0;
  int backBufferWidth = 0;
  int backBufferHeight = 0;
  bool anisotropicFilter = false;
  int maxAnisotropy = 1;  // for the materials that filter anisotropically
};
extern D3DDEVICESTATE gD3d;

// For the developer overlay.
struct D3DCOUNTERS {
  int drawCalls = 0;  // these three since D3dBeginScene
  int triangles = 0;
  int indexBufferLocks = 0;
  int indexBufferCreates = 0;  // these two since D3dInit
  int indexBufferDestroys = 0;
};
extern D3DCOUNTERS gD3dCounters;

// Resets the whole kernel. Fails when it is initialised already.
int D3dInit();
// The back buffer gets the given size. In full screen the window covers monitor `adapter`. An imaginary window gets
// the null device. On failure a message box says why. The window must outlive the device.
int D3dCreateDevice(int adapter, host::Window& window, bool windowed, int width, int height, int flags);
int D3dShutdown();

// While there is no device, this is one that draws nothing.
gpu::Device& D3dDevice();

void D3dSetClearColor(VECTOR3 color);
void D3dSetClearZ(float z);
void D3dSetClearStencil(int stencil);
// Clears the viewport; `flags` are ClearFlag bits.
int D3dClear(int flags);

inline int D3dPreRender() { return 0; }
// Fails when the render size is empty.
int D3dBeginScene();
// Takes the textures off all stages.
int D3dEndScene();
// Fails while the device is lost.
int D3dPresent();
// Hands the draws made so far to the rasteriser (gpu::Device::Submit). For a few natural points of a frame, where a
// large share of its pixels has been asked for.
void D3dSubmit();

// D3dDevice().ForceLoss() loses the device. A reset keeps the render states, but for the fog and the lights.
bool D3dIsDeviceOk();
bool D3dIsDeviceResettable();
int D3dResetDevice();

void D3dSetScreenSize(int width, int height);

// The packed colour of a pixel of the current target, also after D3dPresent; 0 for one outside it.
uint32_t D3dReadRenderTargetPixel(int x, int y);

// Draws to a target texture, or to the back buffer for null, and opens the viewport over all of it.
void D3dBindTarget(gpu::TexturePtr target);
// The same with one level of saving. Targets without a depth buffer of their own share the back buffer's.
int D3dSetRenderTarget(gpu::TexturePtr target);
int D3dRestoreRenderTarget();
// Stretches the frame drawn so far over a target texture.
int D3dCopyBackBuffer(const gpu::Texture& target);
