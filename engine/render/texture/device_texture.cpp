/*
 * Maps the engine's texture formats to the device's, and creates, locks and unlocks device
 * textures. A format without a mapping stops CreateDeviceTexture before the device is asked. A
 * lock is a direct view of the texels in main memory, and unlocking marks the texture as changed.
 */
#include "engine/render/texture/device_texture.h"

#include <optional>

#include "engine/platform/log.h"

std::optional<gpu::Format> DeviceFormat(int format) {
  switch (format) {
    case TEXFMT_A8R8G8B8:
      return gpu::Format::kArgb8;
    case TEXFMT_X8R8G8B8:
      return gpu::Format::kXrgb8;
    case TEXFMT_A8:
      return gpu::Format::kA8;
    case TEXFMT_L8:
      return gpu::Format::kL8;
    case TEXFMT_DXT1:
      return gpu::Format::kDxt1;
    // DXT2 and DXT4 differ from their neighbours only in what the colours mean, not in how they are stored.
    case TEXFMT_DXT2:
    case TEXFMT_DXT3:
      return gpu::Format::kDxt3;
    case TEXFMT_DXT4:
    case TEXFMT_DXT5:
      return gpu::Format::kDxt5;
    default:
      return std::nullopt;
  }
}

gpu::TexturePtr CreateDeviceTexture(int width, int height, int format, int levels, std::string_view name, int flags) {
  SlLog(SLLOG_D3D, "  D3dTexCreate(%i, %i, %s)\n", width, format, std::string(name).c_str());
  const std::optional<gpu::Format> deviceFormat = DeviceFormat(format);
  if (!deviceFormat) return nullptr;
  // The other TextureFlag bits have no effect here. Flags of 0x24, for example, give a render
  // target with its own depth buffer that is no cube.
  return gpu::Texture::Create({.width = width,
                               .height = height,
                               .format = *deviceFormat,
                               .levels = levels,
                               .cube = (flags & kTexCube) != 0,
                               .target = (flags & kTexRenderTarget) != 0,
                               .ownDepth = (flags & kTexDepthBuffer) != 0});
}

bool LockDeviceTexture(gpu::Texture& texture, int level, int format, TEXTURELOCK& lock) {
  const std::span<std::byte> texels = texture.Pixels(level);
  if (texels.empty()) return false;
  // The format comes from the caller because the device's cannot be turned back: DXT2 and DXT3 are
  // both stored as kDxt3.
  lock = {reinterpret_cast<uint8_t*>(texels.data()), texture.Width(level), texture.Height(level), texture.Pitch(level),
          format};
  return true;
}

bool UnlockDeviceTexture(gpu::Texture& texture, int level) {
  if (texture.Pixels(level).empty()) return false;
  // Marks the texture as a whole, whichever level was unlocked.
  texture.MarkChanged();
  return true;
}
