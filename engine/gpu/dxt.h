#pragma once

#include <span>

#include "engine/gpu/texture.h"
#include "engine/gpu/types.h"

namespace gpu {

// Unpacks one compressed image of ImageSize(format, width, height) bytes into width x height pixels.
void DecodeDxt(Format format, std::span<const std::byte> blocks, int width, int height, std::span<Argb> pixels);

}  // namespace gpu
