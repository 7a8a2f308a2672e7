#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/texture/texture.h"

// A texture's level 0 as 0xAARRGGBB texels, for code that works out something from what a texture shows.
struct TexelImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> argb;  // top row first

  // Clamped to the edges.
  uint32_t At(int x, int y) const;
};

inline constexpr int kTexelAlphaShift = 24, kTexelRedShift = 16, kTexelGreenShift = 8, kTexelBlueShift = 0;

// That mip level. Null for no texture, for a level it does not have and for a format whose colours cannot be read:
// 8-bit alpha reads as black with that alpha, luminance as grey, and the compressed formats are unpacked.
std::optional<TexelImage> ReadTexels(const I3DTEXTURE2* texture, int level = 0);
// Copies into that level of a 32-bit texture. False when the level cannot be locked or is of another size or format.
bool WriteTexels(I3DTEXTURE2& texture, int level, const TexelImage& image);
