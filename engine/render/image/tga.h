#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/byte_stream.h"
#include "engine/render/image/image.h"

// Uncompressed TGA files: colour-mapped (IMGFMT_P8), grey (IMGFMT_L8), and true colour of 16 (IMGFMT_R5G6B5), 24 or 32
// bits. Their rows are always taken as bottom-up, whatever the header says.

using ImagePalette = std::array<uint8_t, 768>;  // 256 times r, g, b

// Nothing for a file that is missing, cut short or of another kind. A colour-mapped file fills the palette.
std::optional<IMGBUF> ImgLoadTga(std::string_view path, ImagePalette* palette = nullptr);
std::optional<IMGBUF> ImgDecodeTga(ByteSpan file, ImagePalette* palette = nullptr);
// Why ImgLoadTga gives no picture of the file, in words for the user; empty when it gives one.
std::string ImgTgaProblem(std::string_view path);

// Writes IMGFMT_A8R8G8B8, IMGFMT_R8G8B8, IMGFMT_L8 or, with a palette, IMGFMT_P8. 0, or -1 with any earlier file of
// that name left as it was; where the file could not be written, with an error number of SlSaveFile's in `error`.
int ImgSaveTga(const IMGBUF& image, std::string_view path, const ImagePalette* palette = nullptr, int* error = nullptr);

// An image without padding between its rows, top row first.
struct IMGRASTER {
  int width = 0;
  int height = 0;
  int pitch = 0;
  int format = 0;
  int bytesPerPixel = 0;
  std::vector<uint8_t> pixels;
};

// 0, or -1 with the raster left empty.
int ImgRasterReadTga(IMGRASTER& raster, std::string_view path, ImagePalette* palette = nullptr);
void ImgRasterFree(IMGRASTER& raster);

// Reads a file and drops it, so that the system has it at hand later.
void ImgTouchFile(std::string_view path);
