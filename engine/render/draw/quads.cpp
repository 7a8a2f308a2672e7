/*
 * Draws single quads from four vertices that are written to the dynamic vertex buffer for each
 * call. The corners go around the rim, so four of them serve as a triangle fan when filled and as
 * a closed list of lines when outlined. The draw functions set no material, texture or world
 * matrix, which are the caller's to set beforehand, and they give -1 when the vertices cannot be
 * written.
 */
#include "engine/render/draw/quads.h"

#include <array>

#include "engine/platform/convert.h"
#include "engine/render/kernel/buffers.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/texture/texture.h"

namespace {

using Quad = std::array<ColorVertex, 4>;

constexpr RECTF kWholeTexture = {0, 0, 1, 1};

ColorVertex Corner(VECTOR3 position, float u, float v, VECTOR3 normal = {}) {
  return {.position = position, .normal = normal, .u = u, .v = v};
}

Quad CornersOf(const RECTF& rect, const RECTF& uv, float z) {
  return {Corner({rect.left, rect.top, z}, uv.left, uv.top), Corner({rect.right, rect.top, z}, uv.right, uv.top),
          Corner({rect.right, rect.bottom, z}, uv.right, uv.bottom),
          Corner({rect.left, rect.bottom, z}, uv.left, uv.bottom)};
}

bool Upload(const Quad& quad) {
  VTXBUFFER* vertices = D3dGetDynamicVB();
  if (!vertices || !vertices->Write<ColorVertex>(quad)) return false;
  D3dBindBuffers(vertices);
  return true;
}

int DrawFilled(const Quad& quad) { return Upload(quad) ? D3dDrawPrimitive(gpu::Primitive::kTriangleFan, 2) : -1; }

// The last pixel comes to lie at 1, and all of them half a texel further on.
float RegionCoordinate(int pixel, int size) {
  // The test keeps a size of 1 from dividing by zero. With size 5, pixel 0 gives 0.1 and pixel 4
  // gives 1.1.
  const float along = size > 1 ? static_cast<float>(pixel) / static_cast<float>(size - 1) : 0;
  return along + 0.5f / static_cast<float>(size);
}

}  // namespace

int D3dDrawQuad(float x0, float y0, float x1, float y1, float z) {
  return D3dDrawQuadUV({x0, y0, x1, y1}, kWholeTexture, z);
}

int D3dDrawQuadUV(const RECTF& rect, const RECTF& uvRect, float z) { return DrawFilled(CornersOf(rect, uvRect, z)); }

int D3dDrawRectOutline(float x0, float y0, float x1, float y1, float z) {
  constexpr std::array<uint16_t, 8> kEdges = {0, 1, 1, 2, 2, 3, 3, 0};
  IDXBUFFER* indices = D3dGetDynamicIB();
  if (!Upload(CornersOf({x0, y0, x1, y1}, kWholeTexture, z)) || !indices || !indices->Write(kEdges)) return -1;
  // Upload bound the vertices alone; the indexed draw needs both buffers.
  D3dBindDynamicBuffers();
  return D3dDrawIndexed(gpu::Primitive::kLineList, 4);
}

int D3dDrawBillboard(VECTOR3 centre, float halfSize) {
  const auto corner = [&](VECTOR3 direction, float u, float v) {
    return Corner(centre + direction * halfSize, u, v, {1, 1, 1});
  };
  const auto& [topRight, bottomLeft, bottomRight, topLeft] = gTransforms.corners;
  return DrawFilled(
      {corner(bottomLeft, 0, 1), corner(topLeft, 0, 0), corner(topRight, 1, 0), corner(bottomRight, 1, 1)});
}

void TEXREGION::Set(const I3DTEXTURE2* source, int x0, int y0, int x1, int y1) {
  // A null source leaves the region as it was.
  if (!source) return;
  texture = source;
  // Both ends are included: pixels 0 to 15 are 16 wide.
  width = x1 - x0 + 1;
  height = y1 - y0 + 1;
  uLeft = RegionCoordinate(x0, source->Width());
  vTop = RegionCoordinate(y0, source->Height());
  uRight = RegionCoordinate(x1, source->Width());
  vBottom = RegionCoordinate(y1, source->Height());
}

int TEXREGION::Draw(float x, float y, float z) const {
  return D3dDrawQuadUV({x, y, x + width, y + height}, {uLeft, vTop, uRight, vBottom}, z);
}

uint32_t D3dColorScaleAlpha(uint32_t color, float factor) {
  // There is no clamp, and the shift keeps only the low 8 bits of the converted product, so it has
  // to stay within 255.
  return ToBits(static_cast<float>(color >> 24) * factor) << 24 | (color & 0xFFFFFF);
}
