#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Image formats. The 16- and 32-bit ones are little-endian words; IMGFMT_R8G8B8 is the bytes r, g, b.
constexpr int IMGFMT_NONE = -1;
constexpr int IMGFMT_P8 = 1;
constexpr int IMGFMT_X1R5G5B5 = 2;
constexpr int IMGFMT_R5G6B5 = 3;
constexpr int IMGFMT_A8R8G8B8 = 4;
constexpr int IMGFMT_R8G8B8 = 5;
constexpr int IMGFMT_A8 = 6;
constexpr int IMGFMT_L8 = 7;
constexpr int IMGFMT_A1R5G5B5 = 8;
constexpr int IMGFMT_A4R4G4B4 = 9;

// 0 for a number that is no format.
int ImgBytesPerPixel(int format);

// Pixels in memory, top row first. It owns them, or looks at those of another image or of a locked texture.
struct IMGBUF {
  int width = 0;
  int height = 0;
  int pitch = 0;  // bytes from one row to the next
  int format = IMGFMT_NONE;
  int bytesPerPixel = 0;
  uint8_t* data = nullptr;
  bool isView = false;                 // made by ImgCreateView
  std::unique_ptr<uint8_t[]> storage;  // null when the pixels are borrowed

  // The pixels of a row, without its padding.
  std::span<uint8_t> Row(int y) const {
    return {data + static_cast<ptrdiff_t>(y) * pitch, static_cast<size_t>(width) * bytesPerPixel};
  }
};

// A black image whose rows are padded to a multiple of 4 bytes.
IMGBUF ImgCreate(int width, int height, int format);
// Gives the pixels back before the image goes out of scope.
void ImgFree(IMGBUF& image);

// The value is a pixel of the image's format; 0xRRGGBB for the 3-byte ones.
void ImgFill(IMGBUF& image, uint32_t value);
void ImgFlipVertical(IMGBUF& image);

// A window on the pixels x0..x1, y0..y1 (inclusive) of an image, which must outlive it.
IMGBUF ImgCreateView(const IMGBUF& image, int x0, int y0, int x1, int y1);
// Moves a view to another rectangle. An image that is no view is left alone.
void ImgSetView(IMGBUF& view, const IMGBUF& image, int x0, int y0, int x1, int y1);
