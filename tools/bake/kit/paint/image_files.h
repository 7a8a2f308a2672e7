#pragma once

#include "engine/platform/byte_stream.h"
#include "tools/bake/kit/paint/canvas.h"

namespace bake {

enum class Texels {
  kArgb,   // exact: fonts, menus, smooth gradients, and whatever the engine reads or paints
  kAlpha,  // the alpha channel alone
  kDxt1,   // opaque, an eighth of the size
  kDxt5,   // with alpha, a quarter of the size
};

struct DdsOptions {
  Texels texels = Texels::kArgb;
  bool mips = true;
  // For foliage: the alpha test (0 to 1) that the smaller levels must pass as often as the largest does.
  float alphaTest = 0;
  // Turn off where the alpha channel is data rather than opacity.
  bool bleed = true;
};
// For what is drawn at its own size.
inline constexpr DdsOptions kScreenArt = {.mips = false};

Bytes Dds(const Canvas& picture, DdsOptions options = {});
// The shader gets the unit vector that a texel is seen along: y is up.
Bytes CubeDds(int size, const std::function<Color(float x, float y, float z)>& shader, DdsOptions options = {});

// Uncompressed and bottom-up. The grey one holds each pixel's brightness in a byte.
Bytes Tga(const Canvas& picture);
Bytes GreyTga(const Canvas& picture);
// 24 bits a pixel.
Bytes Bmp(const Canvas& picture);
Bytes Png(const Canvas& picture);

// The channels in the order red, green, blue, alpha, from the top row down.
Bytes RgbaBytes(const Canvas& picture);

}  // namespace bake
