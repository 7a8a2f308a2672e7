/*
 * Reads the header fields in file order, checks them together, then copies the rows in reverse so
 * that the top one comes first.
 */
#include "engine/render/image/bmp.h"

std::optional<Bitmap> ReadBmp(ByteSpan file) {
  constexpr int kMaxSide = 8192;
  ByteReader in(file);
  const bool isBmp = in.Text(2) == "BM";
  in.Skip(8);
  const uint32_t pixelOffset = in.U32();
  in.Skip(4);
  Bitmap bitmap{.width = in.I32(), .height = in.I32()};
  in.Skip(2);
  const int bits = in.U16();
  const bool compressed = in.U32() != 0;
  // This also turns away negative heights, with which BMP marks rows stored from the top.
  const auto isSide = [](int side) { return side > 0 && side <= kMaxSide; };
  if (!isBmp || compressed || (bits != 24 && bits != 32) || !isSide(bitmap.width) || !isSide(bitmap.height)) return {};

  // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored as
  // 16.
  const size_t rowSize = (bitmap.width * bits / 8 + 3) / 4 * 4;
  in.Seek(pixelOffset);
  // Comes before the resize, so a short file allocates no pixels.
  if (!in.Holds(bitmap.height, rowSize)) return {};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = bitmap.height - 1; y >= 0; --y) {
    const ByteSpan row = in.Take(rowSize);
    for (int x = 0; x < bitmap.width; ++x) {
      const ByteSpan bgr = row.subspan(x * bits / 8);
      bitmap.pixels[y * bitmap.width + x] = 0xFF000000u | bgr[2] << 16 | bgr[1] << 8 | bgr[0];
    }
  }
  return bitmap;
}
