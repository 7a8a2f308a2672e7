/*
 * Checks a texture's description and keeps its images in one zeroed block of main memory. Create
 * turns away an impossible description before the constructor runs, so the size arithmetic can
 * rely on sides from 1 to kMaxTextureSize. Places in the block are worked out from the description
 * alone: LevelOffset adds up the images before a level, and gives the length of a whole face when
 * asked for the level past the last.
 */
#include "engine/gpu/texture.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace gpu {
namespace {

// Rounds up, since a part block is stored whole: 5 pixels take (5 + 3) / 4 = 2 blocks.
constexpr int BlockCount(int pixels) { return (pixels + 3) / 4; }

// The bit width of the longer side: 256 x 64 has 9 levels, from 256 down to 1.
int FullLevelCount(const TextureDesc& desc) {
  return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(desc.width, desc.height))));
}

bool IsPossible(const TextureDesc& desc) {
  if (std::min(desc.width, desc.height) < 1 || std::max(desc.width, desc.height) > kMaxTextureSize) return false;
  if (desc.levels < 0 || desc.levels > FullLevelCount(desc)) return false;
  if (desc.cube && desc.width != desc.height) return false;
  return !desc.target || (!desc.cube && (desc.format == Format::kArgb8 || desc.format == Format::kXrgb8));
}

int FaceCount(const TextureDesc& desc) { return desc.cube ? kCubeFaces : 1; }
// The shorter side reaches 1 first and stays there: 64 at level 8 shifts to 0 and is raised to 1.
// The clamp keeps the shift defined for any level.
int SideAt(int side, int level) { return std::max(1, side >> std::clamp(level, 0, 31)); }

}  // namespace

int RowSize(Format format, int width) {
  switch (format) {
    case Format::kArgb8:
    case Format::kXrgb8:
      return 4 * width;
    case Format::kA8:
    case Format::kL8:
      return width;
    case Format::kDxt1:
      return 8 * BlockCount(width);
    case Format::kDxt3:
    case Format::kDxt5:
      return 16 * BlockCount(width);
  }
  return 0;
}

size_t ImageSize(Format format, int width, int height) {
  return static_cast<size_t>(RowSize(format, width)) * (IsCompressed(format) ? BlockCount(height) : height);
}

std::shared_ptr<Texture> Texture::Create(const TextureDesc& desc) {
  return IsPossible(desc) ? std::shared_ptr<Texture>(new Texture(desc)) : nullptr;
}

Texture::Texture(const TextureDesc& wanted) : desc(wanted) {
  if (desc.target) {
    desc.levels = 1;
    return;
  }
  if (desc.levels == 0) desc.levels = FullLevelCount(desc);
  // Needs the level count resolved above; a 0 left in it would make the block empty.
  bytes.resize(LevelOffset(desc.levels) * FaceCount(desc));
}

int Texture::Width(int level) const { return SideAt(desc.width, level); }
int Texture::Height(int level) const { return SideAt(desc.height, level); }

size_t Texture::LevelOffset(int level) const {
  size_t offset = 0;
  for (int i = 0; i < level; ++i) offset += ImageSize(desc.format, Width(i), Height(i));
  return offset;
}

std::span<const std::byte> Texture::Pixels(int level, int face) const {
  if (desc.target || level < 0 || level >= desc.levels || face < 0 || face >= FaceCount(desc)) return {};
  // In a 4 x 4 kArgb8 cube with 3 levels a face takes 64 + 16 + 4 = 84 bytes, so level 1 of face 2
  // starts at 2 * 84 + 64 = 232.
  return std::span(bytes).subspan(face * LevelOffset(desc.levels) + LevelOffset(level),
                                  ImageSize(desc.format, Width(level), Height(level)));
}

std::span<std::byte> Texture::Pixels(int level, int face) {
  const std::span<const std::byte> pixels = std::as_const(*this).Pixels(level, face);
  return {const_cast<std::byte*>(pixels.data()), pixels.size()};
}

}  // namespace gpu
