#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/gpu/device.h"

namespace host {
class Window;
}

namespace gpu {

// The device on the window's OpenGL 3.3 context, which it makes and destroys, with a back buffer of the given size.
// Null, and the reason in `error`, when there can be none. One at a time; the window must outlive it.
std::unique_ptr<Device> CreateGlDevice(host::Window& window, int width, int height, std::string& error);

// What such a device would offer, found out with a hidden window. None when there is no OpenGL 3.3.
std::optional<Capabilities> ProbeGlCapabilities();

}  // namespace gpu
