/*
 * Unpacks DXT blocks into 32-bit ARGB pixels. DecodeDxt walks the image in steps of four rows and
 * four columns, decodes each block into a local 4x4 array and copies out the part that lies inside
 * the image. Outside DXT1 a block holds alpha in its first eight bytes and colours in the next
 * eight; the colours are decoded first and the alpha is then written over them.
 */
#include "engine/gpu/dxt.h"

#include <algorithm>

namespace gpu {
namespace {

constexpr int kSide = 4;
constexpr Argb kOpaque = 0xFF000000;
using Block = std::array<Argb, kSide * kSide>;

uint64_t LittleEndian(const std::byte* bytes, int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value |= std::to_integer<uint64_t>(bytes[i]) << (8 * i);
  return value;
}

Argb From565(uint32_t color) {
  const uint32_t r = color >> 11 & 31, g = color >> 5 & 63, b = color & 31;
  // The top bits are repeated at the bottom so that full strength stays full: a 5-bit 31 gives 248
  // | 7 = 255.
  return kOpaque | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

Argb Mix(Argb a, uint32_t partsOfA, Argb b) {
  Argb mix = kOpaque;
  for (int shift = 0; shift < 24; shift += 8)
    mix |= ((a >> shift & 0xFF) * partsOfA + (b >> shift & 0xFF)) / (partsOfA + 1) << shift;
  return mix;
}

// Only DXT1 has the mode with three colours and a hole.
Block DecodeColors(const std::byte* bytes, bool mayHaveHoles) {
  const auto first = static_cast<uint32_t>(LittleEndian(bytes, 2));
  const auto second = static_cast<uint32_t>(LittleEndian(bytes + 2, 2));
  const Argb a = From565(first), b = From565(second);
  // The raw 16-bit values choose the mode, so the order of the two endpoints carries meaning. In
  // the mode with a hole, choice 3 is 0, which is transparent black.
  const std::array<Argb, 4> palette = mayHaveHoles && first <= second ? std::array<Argb, 4>{a, b, Mix(a, 1, b), 0}
                                                                      : std::array{a, b, Mix(a, 2, b), Mix(b, 2, a)};
  const uint64_t choices = LittleEndian(bytes + 4, 4);
  Block block;
  for (size_t i = 0; i < block.size(); ++i) block[i] = palette[choices >> (2 * i) & 3];
  return block;
}

void SetAlpha(Argb& pixel, uint64_t alpha) { pixel = (pixel & ~kOpaque) | static_cast<Argb>(alpha) << 24; }

void DecodeExplicitAlpha(const std::byte* bytes, Block& block) {
  const uint64_t nibbles = LittleEndian(bytes, 8);
  for (size_t i = 0; i < block.size(); ++i) SetAlpha(block[i], (nibbles >> (4 * i) & 15) * 17);
}

void DecodeBlendedAlpha(const std::byte* bytes, Block& block) {
  const uint64_t a = LittleEndian(bytes, 1), b = LittleEndian(bytes + 1, 1);
  std::array<uint64_t, 8> palette = {a, b, 0, 0, 0, 0, 0, 255};
  // With a > b, six blends fill entries 2 to 7 and overwrite the 255. Otherwise four blends fill 2
  // to 5, which leaves 0 at entry 6 and 255 at entry 7.
  const uint64_t steps = a > b ? 7 : 5;
  for (uint64_t i = 1; i < steps; ++i) palette[i + 1] = (a * (steps - i) + b * i) / steps;
  const uint64_t choices = LittleEndian(bytes + 2, 6);
  for (size_t i = 0; i < block.size(); ++i) SetAlpha(block[i], palette[choices >> (3 * i) & 7]);
}

Block DecodeBlock(Format format, const std::byte* bytes) {
  if (format == Format::kDxt1) return DecodeColors(bytes, true);
  Block block = DecodeColors(bytes + 8, false);
  if (format == Format::kDxt3)
    DecodeExplicitAlpha(bytes, block);
  else
    DecodeBlendedAlpha(bytes, block);
  return block;
}

}  // namespace

void DecodeDxt(Format format, std::span<const std::byte> blocks, int width, int height, std::span<Argb> pixels) {
  const int blockSize = RowSize(format, kSide);
  const std::byte* bytes = blocks.data();
  for (int top = 0; top < height; top += kSide) {
    for (int left = 0; left < width; left += kSide, bytes += blockSize) {
      const Block block = DecodeBlock(format, bytes);
      // Blocks at the right and bottom edges may stick out: at a width of 6 the second block gives
      // only two columns.
      for (int y = 0; y < std::min(kSide, height - top); ++y)
        std::copy_n(&block[y * kSide], std::min(kSide, width - left), &pixels[(top + y) * width + left]);
    }
  }
}

}  // namespace gpu
