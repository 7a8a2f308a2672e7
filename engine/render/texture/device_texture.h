#pragma once

#include <optional>
#include <string_view>

#include "engine/gpu/texture.h"
#include "engine/render/texture/texture.h"

// What named textures and the kernel's slots share.

// The device's format of a TEXFMT_ value, or none where the device has none.
std::optional<gpu::Format> DeviceFormat(int format);

// Logs the request. Null for a size or a format that the device does not have. `flags` are TextureFlag bits.
gpu::TexturePtr CreateDeviceTexture(int width, int height, int format, int levels, std::string_view name, int flags);

// False, with `lock` left alone, when the level has no texels in main memory.
bool LockDeviceTexture(gpu::Texture& texture, int level, int format, TEXTURELOCK& lock);
bool UnlockDeviceTexture(gpu::Texture& texture, int level);
