/*
 * Allocates, fills, flips and windows pixel buffers. The format fixes the bytes per pixel, from
 * which the pitch and the allocation follow. Later steps go through Row, which leaves out the
 * padding, so they serve owned images and views alike.
 */
#include "engine/render/image/image.h"

#include <algorithm>
#include <array>

#include "engine/platform/convert.h"

int ImgBytesPerPixel(int format) {
  static constexpr std::array kBytesByFormat = {1, 1, 2, 2, 4, 3, 1, 1, 2, 2, 4, 3};
  return IsIndexOf(format, kBytesByFormat) ? kBytesByFormat[format] : 0;
}

IMGBUF ImgCreate(int width, int height, int format) {
  IMGBUF image;
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  image.format = format;
  image.bytesPerPixel = ImgBytesPerPixel(format);
  // Rounds up to a multiple of 4: 5 pixels of 3 bytes take 15, and (15 + 3) & ~3 gives 16.
  image.pitch = (image.width * image.bytesPerPixel + 3) & ~3;
  image.storage = std::make_unique<uint8_t[]>(static_cast<size_t>(image.pitch) * image.height);
  image.data = image.storage.get();
  return image;
}

void ImgFree(IMGBUF& image) { image = {}; }

void ImgFill(IMGBUF& image, uint32_t value) {
  if (image.height <= 0) return;
  const int size = image.bytesPerPixel;
  const std::span<uint8_t> firstRow = image.Row(0);
  for (size_t i = 0; i < firstRow.size(); ++i) {
    // Three-byte pixels store the highest byte first, so 0x112233 becomes 11, 22, 33; other sizes
    // store the lowest first.
    const size_t byte = size == 3 ? 2 - i % 3 : i % size;
    firstRow[i] = static_cast<uint8_t>(value >> 8 * byte);
  }
  for (int y = 1; y < image.height; ++y) std::ranges::copy(firstRow, image.Row(y).begin());
}

void ImgFlipVertical(IMGBUF& image) {
  for (int y = 0; y < image.height / 2; ++y) std::ranges::swap_ranges(image.Row(y), image.Row(image.height - 1 - y));
}

// Both corners belong to the view, so x0 = 2 and x1 = 5 make it 4 wide. The rectangle must lie
// within the image.
IMGBUF ImgCreateView(const IMGBUF& image, int x0, int y0, int x1, int y1) {
  IMGBUF view;
  view.width = x1 - x0 + 1;
  view.height = y1 - y0 + 1;
  view.pitch = image.pitch;
  view.format = image.format;
  view.bytesPerPixel = image.bytesPerPixel;
  view.data = image.Row(y0).data() + x0 * image.bytesPerPixel;
  view.isView = true;
  return view;
}

void ImgSetView(IMGBUF& view, const IMGBUF& image, int x0, int y0, int x1, int y1) {
  if (view.isView) view = ImgCreateView(image, x0, y0, x1, y1);
}
