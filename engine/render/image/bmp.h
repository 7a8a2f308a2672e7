#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/byte_stream.h"

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // opaque ARGB, rows from the top
};

// An uncompressed BMP file of 24 or 32 bits with its rows from the bottom; none for anything else.
std::optional<Bitmap> ReadBmp(ByteSpan file);
