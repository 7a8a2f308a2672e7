#pragma once

#include <optional>
#include <vector>

#include "engine/platform/byte_stream.h"
#include "engine/render/texture/texture_format.h"

// The pictures in a DDS file. They point into the file's bytes.
struct DdsImage {
  int width = 0;
  int height = 0;
  int format = TEXFMT_NONE;
  int levelCount = 0;
  int faceCount = 0;               // 6 for a cube map (+X, -X, +Y, -Y, +Z, -Z), else 1
  std::vector<ByteSpan> surfaces;  // every level of the first face, then those of the next

  ByteSpan Surface(int face, int level) const { return surfaces[face * levelCount + level]; }
};

bool HasDdsMagic(ByteSpan file);
// Nothing unless the file is whole, of a sane size, and DXT1 to DXT5, 32-bit (TEXFMT_A8R8G8B8) or 8-bit (TEXFMT_A8).
// The channel masks are not consulted.
std::optional<DdsImage> ParseDds(ByteSpan file);

// The 128 bytes ahead of one level of TEXFMT_A8R8G8B8 or TEXFMT_A8 rows.
void WriteDdsHeader(ByteWriter& writer, int width, int height, int format);
