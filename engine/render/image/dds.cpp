/*
 * Reads DDS files into views of their surfaces and writes headers for single-level pictures.
 * ParseDds checks the magic, has ParseHeader validate the fields at their fixed offsets, then
 * slices the data by LevelSize without copying pixels. Writing is separate: WriteDdsHeader emits
 * only the header, and the caller appends the rows straight after it.
 */
#include "engine/render/image/dds.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::string_view kMagic = "DDS ";

constexpr size_t kHeightOffset = 12;
constexpr size_t kLevelCountOffset = 28;
constexpr size_t kPixelFormatOffset = 76;
constexpr size_t kFourCcOffset = 84;
constexpr size_t kCaps2Offset = 112;
constexpr size_t kDataOffset = 128;

constexpr uint32_t kHeaderFlags = 0x000A1007;  // caps, height, width, pixel format, mip-map count, linear size
constexpr uint32_t kPixelFormatSize = 32;
constexpr uint32_t kPixelsAreRgb = 0x40;
constexpr uint32_t kPixelsAreAlpha = 0x02;
constexpr uint32_t kCapsTexture = 0x1000;
constexpr uint32_t kCaps2WholeCube = 0xFE00;  // the cube bit and one for each face

constexpr uint32_t kLargestSide = 16384;
constexpr int kCubeFaces = 6;

int FormatOf(std::string_view fourCc, uint32_t bitCount) {
  // Relies on the TEXFMT_DXT codes being consecutive: "DXT5" gives TEXFMT_DXT1 + 4.
  if (fourCc.starts_with("DXT") && fourCc[3] >= '1' && fourCc[3] <= '5') return TEXFMT_DXT1 + (fourCc[3] - '1');
  if (bitCount == 32) return TEXFMT_A8R8G8B8;
  return bitCount == 8 ? TEXFMT_A8 : TEXFMT_NONE;
}

size_t LevelSize(const DdsImage& image, int level) {
  const size_t width = std::max(image.width >> level, 1);
  const size_t height = std::max(image.height >> level, 1);
  if (image.format == TEXFMT_A8) return width * height;
  if (image.format == TEXFMT_A8R8G8B8) return width * height * 4;
  // Compressed levels are stored in blocks of 4 by 4 pixels, and partial blocks count as whole. A
  // 10 by 6 level has 3 * 2 = 6 blocks, which is 48 bytes as DXT1 and 96 in the other DXT formats.
  const size_t blocks = ((width + 3) / 4) * ((height + 3) / 4);
  return blocks * (image.format == TEXFMT_DXT1 ? 8 : 16);
}

std::optional<DdsImage> ParseHeader(ByteReader& reader) {
  reader.Seek(kHeightOffset);
  const uint32_t height = reader.U32();
  const uint32_t width = reader.U32();
  reader.Seek(kLevelCountOffset);
  // A stored count of 0 means that there is just the one level.
  const uint32_t levelCount = std::max(reader.U32(), 1u);
  reader.Seek(kFourCcOffset);
  const std::string_view fourCc = AsText(reader.Take(4));
  const int format = FormatOf(fourCc, reader.U32());
  reader.Seek(kCaps2Offset);
  // All the face bits must be set; a file with only some of them is read as a single picture.
  const bool isCube = (reader.U32() & kCaps2WholeCube) == kCaps2WholeCube;

  const uint32_t longerSide = std::max(width, height);
  if (format == TEXFMT_NONE || width == 0 || height == 0 || longerSide > kLargestSide) return std::nullopt;
  // A full chain halves the longer side down to 1, so 256 allows bit_width(256) = 9 levels. The
  // limit also keeps the shifts in LevelSize small.
  if (levelCount > static_cast<uint32_t>(std::bit_width(longerSide))) return std::nullopt;
  if (isCube && width != height) return std::nullopt;
  return DdsImage{static_cast<int>(width),      static_cast<int>(height), format,
                  static_cast<int>(levelCount), isCube ? kCubeFaces : 1,  {}};
}

}  // namespace

bool HasDdsMagic(ByteSpan file) { return AsText(file).starts_with(kMagic); }

std::optional<DdsImage> ParseDds(ByteSpan file) {
  if (!HasDdsMagic(file)) return std::nullopt;
  ByteReader reader(file);
  std::optional<DdsImage> image = ParseHeader(reader);
  if (!image) return std::nullopt;

  // Surfaces lie back to back, each face with all its levels before the next face, which is the
  // order that DdsImage::Surface indexes.
  reader.Seek(kDataOffset);
  for (int face = 0; face < image->faceCount; ++face)
    for (int level = 0; level < image->levelCount; ++level)
      image->surfaces.push_back(reader.Take(LevelSize(*image, level)));
  // One check at the end covers the header and all surfaces, so a file that is cut short gives
  // nothing.
  return reader.Ok() ? image : std::nullopt;
}

void WriteDdsHeader(ByteWriter& writer, int width, int height, int format) {
  const bool isColor = format == TEXFMT_A8R8G8B8;
  const size_t start = writer.Position();
  // Offsets count from the start of this header, so the writer may already hold other data. Fields
  // must be written in ascending order, as this can only pad forwards.
  const auto zerosUpTo = [&](size_t offset) { writer.Zeros(start + offset - writer.Position()); };

  writer.Append(AsBytes(kMagic));
  // The header's size field leaves out the magic: 128 - 4 = 124.
  writer.U32(kDataOffset - kMagic.size());
  writer.U32(kHeaderFlags);
  writer.U32(height);
  writer.U32(width);
  writer.U32(isColor ? width * 4 : width);
  zerosUpTo(kLevelCountOffset);
  writer.U32(1);

  zerosUpTo(kPixelFormatOffset);
  writer.U32(kPixelFormatSize);
  writer.U32(isColor ? kPixelsAreRgb : kPixelsAreAlpha);
  writer.U32(0);  // no four-character code
  writer.U32(isColor ? 32 : 8);
  // An 8-bit picture has no colour masks, only the alpha mask that follows.
  for (const uint32_t colorMask : {0x00FF0000, 0x0000FF00, 0x000000FF}) writer.U32(isColor ? colorMask : 0);
  writer.U32(isColor ? 0xFF000000 : 0x000000FF);

  writer.U32(kCapsTexture);
  // Fills the rest of the header so that the pixels begin exactly at byte 128.
  zerosUpTo(kDataOffset);
}
