#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/platform/math/vector.h"
#include "engine/render/texture/texture.h"
#include "engine/world/terrain/terrain_layer.h"

// The ground's four layers and the static shadow made ready to be drawn with few texture reads a pixel.
//
// Most of a layer's texels lie near one line through its colours: the blades of a turf run from dark green to
// yellow-green, the stones of a dirt from shadow to pale. So a texel is kept as its place along that line, and the four
// layers, which repeat alike, share one texture of those places, one layer to a channel. The masks and the shadow,
// which span the whole terrain, share another. A pixel of ground then reads two textures instead of six, and keeps the
// grain of every layer close up; far off, the places average out to each layer's mean colour, as the layers' own mip
// levels do.
struct GroundComposite {
  // Layer 1's share in red, layer 2's in green, layer 3's in blue (the combined mask), and the light that the static
  // shadow leaves in alpha: 1 without one. Laid out as the masks are, top row at the largest z.
  ResRef<I3DTEXTURE2> cover;
  // The place of each layer's texel along its line: layer 0 in red, 1 in green, 2 in blue, 3 in alpha; 0.5 is the
  // mean. With all its mip levels.
  ResRef<I3DTEXTURE2> grain;
  // A texel of layer i is means[i] + (2 * place - 1) * axes[i], its colour from 0 to 1.
  std::array<VECTOR3, kLayerCount> means = {};
  std::array<VECTOR3, kLayerCount> axes = {};

  // What it was made from, so that a change of any of them is seen. Held, so that none is taken for another one.
  std::array<ResRef<I3DTEXTURE2>, kLayerCount> diffuseSources;
  ResRef<I3DTEXTURE2> maskSource;
  ResRef<I3DTEXTURE2> shadowSource;
};

// Makes it again when the layers' textures, the combined mask or the shadow are not those it was made from. False when
// it cannot be made (a texture in a format that cannot be read); the layers are then to be drawn one by one.
bool TerRefreshGround(GroundComposite& ground, const TerrainLayers& layers, I3DTEXTURE2* staticShadow);

// After the combined mask was painted in that square of its texels, around (u, v) with v = 0 at the top.
void TerRecomposeCover(GroundComposite& ground, float u, float v, int radius);

// A layer's texels as a mean and a line: the mean, and the direction in which they spread most, scaled to the farthest
// of them.
struct ColorLine {
  VECTOR3 mean;
  VECTOR3 axis;
};
ColorLine TerFitColorLine(std::span<const uint32_t> argb);
// A texel's place along the line, from 0 (mean - axis) to 255 (mean + axis).
uint8_t TerPlaceOnLine(const ColorLine& line, uint32_t argb);
