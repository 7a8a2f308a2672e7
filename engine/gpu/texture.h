#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/gpu/resource.h"

namespace gpu {

enum class Format : uint8_t {
  kArgb8,  // bytes blue, green, red, alpha
  kXrgb8,  // the same, but samples as opaque
  kA8,     // samples as (0, 0, 0, a)
  kL8,     // samples as (l, l, l, 1)
  kDxt1,
  kDxt3,
  kDxt5,
};

constexpr bool IsCompressed(Format format) { return format >= Format::kDxt1; }
// The bytes of one row of pixels, or of 4 x 4 blocks. Rows have no padding.
int RowSize(Format format, int width);
size_t ImageSize(Format format, int width, int height);

inline constexpr int kMaxTextureSize = 8192;
inline constexpr int kCubeFaces = 6;  // +x, -x, +y, -y, +z, -z

struct TextureDesc {
  int width = 0;
  int height = 0;
  Format format = Format::kArgb8;
  int levels = 1;  // 0 for all of them, down to 1 x 1
  bool cube = false;
  bool target = false;    // can be drawn to; has one level, which is not kept in main memory
  bool ownDepth = false;  // of a target; without it, it shares the back buffer's
};

class Texture : public Resource {
 public:
  // Null when there can be no such texture: a side below 1 or above kMaxTextureSize, more levels than the size has, a
  // cube that is not square, or a target that is a cube or not 32 bits deep.
  static std::shared_ptr<Texture> Create(const TextureDesc& desc);

  const TextureDesc& Desc() const { return desc; }
  int Width(int level = 0) const;
  int Height(int level = 0) const;
  int Pitch(int level = 0) const { return RowSize(desc.format, Width(level)); }

  // One image, top row first and zeroed at first. Empty for a target and for a level or face that is not there.
  std::span<std::byte> Pixels(int level = 0, int face = 0);
  std::span<const std::byte> Pixels(int level = 0, int face = 0) const;

 private:
  explicit Texture(const TextureDesc& desc);
  size_t LevelOffset(int level) const;

  TextureDesc desc;
  std::vector<std::byte> bytes;  // face by face, each with all its levels
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace gpu
