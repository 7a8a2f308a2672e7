/*
 * Moves mip levels between device textures and plain 32-bit images. ReadTexels looks at the texels
 * without a lock and expands them, texel by texel through Unpack or all at once through DecodeDxt.
 * WriteTexels goes through Lock and Unlock instead, so that the device learns of the change.
 */
#include "engine/render/texture/texels.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/gpu/dxt.h"
#include "engine/render/texture/device_texture.h"

namespace {

// An alpha of 0x80 becomes 0x80000000. A luminance of 0x80 becomes 0xFF808080, as the factor
// repeats the byte in all three colours.
uint32_t Unpack(const uint8_t* row, int x, int format) {
  switch (format) {
    case TEXFMT_A8:
      return uint32_t{row[x]} << kTexelAlphaShift;
    case TEXFMT_L8:
      return 0xFF000000 | row[x] * 0x010101u;
    default: {  // bytes blue, green, red, alpha
      const uint8_t* bytes = row + 4 * x;
      // The fourth byte of X8R8G8B8 carries no alpha, so the texel is made opaque whatever that
      // byte holds.
      const uint32_t alpha = format == TEXFMT_X8R8G8B8 ? 0xFF : bytes[3];
      return alpha << kTexelAlphaShift | uint32_t{bytes[2]} << kTexelRedShift | uint32_t{bytes[1]} << kTexelGreenShift |
             bytes[0];
    }
  }
}

}  // namespace

// In an image 4 texels wide, x = -1 reads column 0 and x = 9 reads column 3. The image must have
// at least one texel, or the clamping range is empty.
uint32_t TexelImage::At(int x, int y) const {
  return argb[static_cast<size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)];
}

// Straight from the device's copy: a lock would have the texture sent to the device again.
std::optional<TexelImage> ReadTexels(const I3DTEXTURE2* texture, int level) {
  if (!texture || !texture->DeviceTexture()) return std::nullopt;
  const gpu::Texture& device = *texture->DeviceTexture();
  const int format = texture->Format();
  const std::optional<gpu::Format> stored = DeviceFormat(format);
  const std::span<const std::byte> texels = device.Pixels(level);
  if (!stored || texels.empty()) return std::nullopt;
  const int width = device.Width(level), height = device.Height(level);
  TexelImage image{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
  if (gpu::IsCompressed(*stored)) {
    gpu::DecodeDxt(*stored, texels.first(gpu::ImageSize(*stored, width, height)), width, height, image.argb);
  } else {
    const auto* bytes = reinterpret_cast<const uint8_t*>(texels.data());
    // Source rows are a pitch apart, which may be more than the texels need, while the rows of the
    // image follow each other directly.
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        image.argb[static_cast<size_t>(y) * width + x] =
            Unpack(bytes + static_cast<size_t>(y) * device.Pitch(level), x, format);
  }
  return image;
}

bool WriteTexels(I3DTEXTURE2& texture, int level, const TexelImage& image) {
  TEXTURELOCK lock;
  if (texture.Lock(level, lock) != 0) return false;
  const bool fits = lock.width == image.width && lock.height == image.height && lock.format == TEXFMT_A8R8G8B8;
  // When the image does not fit, nothing is copied, but control still reaches Unlock, so that a
  // lock that succeeded is given back.
  for (int y = 0; fits && y < lock.height; ++y)
    std::copy_n(&image.argb[static_cast<size_t>(y) * image.width], lock.width,
                reinterpret_cast<uint32_t*>(lock.bits + static_cast<size_t>(y) * lock.pitch));
  texture.Unlock(level);
  return fits;
}
