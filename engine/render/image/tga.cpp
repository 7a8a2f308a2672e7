/*
 * Converts between uncompressed TGA files and images in memory. Decoding reads the header, matches
 * it to a format in kKinds, checks that the pixel data is there, and only then allocates and
 * converts row by row. Saving looks up the same table by format and writes header, palette and
 * rows in the order in which decoding takes them. Rows are stored bottom-up in the file and
 * top-down in memory, so both directions walk the image from its last row.
 */
#include "engine/render/image/tga.h"

#include <algorithm>

#include "engine/host/files.h"
#include "engine/platform/files/file.h"
#include "engine/platform/log.h"

namespace {

enum TgaType : uint8_t { kColorMapped = 1, kTrueColor = 2, kGrey = 3 };

constexpr int kPaletteEntries = 256;
constexpr int kPaletteEntryBits = 24;
constexpr int kLargestSide = 0xFFFF;
constexpr uint8_t kDescriptor = 0x08;  // bottom-left origin

struct TgaKind {
  TgaType type;
  int bitsPerPixel;
  int format;
};

// Reading searches by type and depth, writing by format. Each format and each pair of type and
// depth occurs once, so both searches have one answer.
constexpr std::array<TgaKind, 5> kKinds = {{
    {kColorMapped, 8, IMGFMT_P8},
    {kGrey, 8, IMGFMT_L8},
    {kTrueColor, 16, IMGFMT_R5G6B5},
    {kTrueColor, 24, IMGFMT_R8G8B8},
    {kTrueColor, 32, IMGFMT_A8R8G8B8},
}};

struct TgaHeader {
  int idLength = 0;
  int type = 0;
  int mapEntries = 0;
  int mapEntryBits = 0;
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
};

// Consumes the 18 header bytes in file order. The skipped fields must still be stepped over, or
// the ones after them would be read from the wrong place.
TgaHeader ReadHeader(ByteReader& reader) {
  TgaHeader header;
  header.idLength = reader.U8();
  const bool hasMap = reader.U8() != 0;
  header.type = reader.U8();
  reader.Skip(2);  // first map entry
  const int mapEntries = reader.U16();
  // The entry count matters only if the map flag is set; otherwise no palette bytes are taken
  // before the pixels.
  header.mapEntries = hasMap ? mapEntries : 0;
  header.mapEntryBits = reader.U8();
  reader.Skip(4);  // origin
  header.width = reader.U16();
  header.height = reader.U16();
  header.bitsPerPixel = reader.U8();
  reader.Skip(1);  // descriptor
  return header;
}

void WriteHeader(ByteWriter& writer, const TgaKind& kind, const IMGBUF& image) {
  const bool hasMap = kind.type == kColorMapped;
  writer.U8(0);  // ID length
  writer.U8(hasMap);
  writer.U8(kind.type);
  writer.U16(0);  // first map entry
  writer.U16(hasMap ? kPaletteEntries : 0);
  writer.U8(hasMap ? kPaletteEntryBits : 0);
  writer.Zeros(4);  // origin
  writer.U16(image.width);
  writer.U16(image.height);
  writer.U8(kind.bitsPerPixel);
  writer.U8(kDescriptor);
}

// A colour map must have 256 entries of 24 bits, because an ImagePalette holds exactly 256 * 3 =
// 768 bytes.
int FormatOf(const TgaHeader& header) {
  if (header.type == kColorMapped && (header.mapEntries != kPaletteEntries || header.mapEntryBits != kPaletteEntryBits))
    return IMGFMT_NONE;
  for (const TgaKind& kind : kKinds)
    if (kind.type == header.type && kind.bitsPerPixel == header.bitsPerPixel) return kind.format;
  return IMGFMT_NONE;
}

// Files hold b, g, r; memory holds r, g, b.
void CopyReversingTriples(ByteSpan from, std::span<uint8_t> to) {
  // Works on whole triples, so the length must be a multiple of 3. The two spans must not overlap.
  for (size_t i = 0; i < from.size(); i += 3) std::reverse_copy(&from[i], &from[i] + 3, &to[i]);
}

// Moves red and green up one bit, drops the top bit and leaves blue in place. Green's new lowest
// bit is 0, so white 0x7FFF becomes 0xFFDF.
void Copy555As565(ByteSpan from, std::span<uint8_t> to) {
  for (size_t i = 0; i < from.size(); i += 2) {
    const int stored = from[i] | from[i + 1] << 8;
    const int widened = (stored & 0x7FE0) << 1 | (stored & 0x1F);
    to[i] = static_cast<uint8_t>(widened);
    to[i + 1] = static_cast<uint8_t>(widened >> 8);
  }
}

// Serves both directions: the one format whose conversion is not its own inverse is never written.
void ConvertRow(int format, ByteSpan from, std::span<uint8_t> to) {
  if (format == IMGFMT_R8G8B8)
    CopyReversingTriples(from, to);
  else if (format == IMGFMT_R5G6B5)
    Copy555As565(from, to);
  else
    std::ranges::copy(from, to.begin());
}

void WriteRow(ByteWriter& writer, int format, ByteSpan row) {
  Bytes stored(row.size());
  ConvertRow(format, row, stored);
  writer.Append(stored);
}

}  // namespace

std::optional<IMGBUF> ImgDecodeTga(ByteSpan file, ImagePalette* palette) {
  ByteReader reader(file);
  const TgaHeader header = ReadHeader(reader);
  const int format = FormatOf(header);
  if (format == IMGFMT_NONE || header.width == 0 || header.height == 0) return std::nullopt;

  reader.Skip(header.idLength);
  const ByteSpan colorMap = reader.Take(header.mapEntries * 3);
  const size_t rowSize = header.width * ImgBytesPerPixel(format);
  // Checked before the image is allocated, so a short file whose header claims a huge picture
  // costs no memory. The palette is not touched before this point either.
  if (!reader.Holds(header.height, rowSize)) return std::nullopt;

  if (palette && format == IMGFMT_P8) CopyReversingTriples(colorMap, *palette);
  IMGBUF image = ImgCreate(header.width, header.height, format);
  // The first stored row is the bottom one: with height 3, the rows go to 2, 1 and 0.
  for (int y = image.height - 1; y >= 0; --y) ConvertRow(format, reader.Take(rowSize), image.Row(y));
  return image;
}

std::optional<IMGBUF> ImgLoadTga(std::string_view path, ImagePalette* palette) {
  const std::optional<Bytes> file = SlLoadFile(path);
  if (!file) return std::nullopt;
  std::optional<IMGBUF> image = ImgDecodeTga(*file, palette);
  // Reached only when the file was read but not decoded; a file that could not be read has
  // returned above.
  if (!image) SlLog(SLLOG_D3D, "(WARN) ImgLoadTga(%s): damaged or unsupported file!\n", std::string(path).c_str());
  return image;
}

std::string ImgTgaProblem(std::string_view path) {
  int error = 0;
  const std::optional<Bytes> file = host::ReadFile(path, &error);
  if (!file) return "it could not be read (" + host::FileErrorText(error) + ")";
  // Decodes the whole picture and drops it, so the verdict comes from the same checks that
  // ImgLoadTga relies on.
  return ImgDecodeTga(*file) ? std::string() : "it is damaged, or a picture of a kind that is not read";
}

int ImgSaveTga(const IMGBUF& image, std::string_view path, const ImagePalette* palette, int* error) {
  const auto kind = std::ranges::find(kKinds, image.format, &TgaKind::format);
  // IMGFMT_R5G6B5 is in the table for reading only: its row conversion expects 5-5-5 input and
  // would garble 5-6-5 pixels.
  if (kind == kKinds.end() || image.format == IMGFMT_R5G6B5) return -1;
  if (image.format == IMGFMT_P8 && !palette) return -1;
  // The header stores each side in 16 bits, so 65536 would not fit.
  if (image.width > kLargestSide || image.height > kLargestSide) return -1;

  ByteWriter writer;
  WriteHeader(writer, *kind, image);
  // The palette is r, g, b triples, so it is written like a row of 24-bit pixels and comes out as
  // b, g, r.
  if (image.format == IMGFMT_P8) WriteRow(writer, IMGFMT_R8G8B8, *palette);
  for (int y = image.height - 1; y >= 0; --y) WriteRow(writer, image.format, image.Row(y));
  return SlSaveFile(path, writer.Written(), error);
}

int ImgRasterReadTga(IMGRASTER& raster, std::string_view path, ImagePalette* palette) {
  ImgRasterFree(raster);
  const std::optional<IMGBUF> image = ImgLoadTga(path, palette);
  if (!image) return -1;

  raster.width = image->width;
  raster.height = image->height;
  raster.pitch = image->width * image->bytesPerPixel;
  raster.format = image->format;
  raster.bytesPerPixel = image->bytesPerPixel;
  raster.pixels.resize(static_cast<size_t>(raster.pitch) * raster.height);
  uint8_t* next = raster.pixels.data();
  // Copying by rows leaves out the padding of the image: 3 pixels of 3 bytes take 9 bytes here and
  // 12 there.
  for (int y = 0; y < image->height; ++y) next = std::ranges::copy(image->Row(y), next).out;
  return 0;
}

void ImgRasterFree(IMGRASTER& raster) { raster = {}; }

void ImgTouchFile(std::string_view path) { SlLoadFile(path); }
