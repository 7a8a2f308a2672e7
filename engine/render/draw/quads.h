#pragma once

#include <cstdint>

#include "engine/platform/math/rect.h"
#include "engine/platform/math/vector.h"

class I3DTEXTURE2;

// One quad at a time, through the shared dynamic buffers, with the material, states and matrices that are current.
// Results are 0, or -1 when nothing could be drawn.

// The whole texture, its top left corner at (x0, y0).
int D3dDrawQuad(float x0, float y0, float x1, float y1, float z);
int D3dDrawQuadUV(const RECTF& rect, const RECTF& uvRect, float z);
int D3dDrawRectOutline(float x0, float y0, float x1, float y1, float z);
// Faces the camera.
int D3dDrawBillboard(VECTOR3 centre, float halfSize);

// A rectangle of a texture, to be drawn at its size in pixels. The caller binds the texture.
struct TEXREGION {
  const I3DTEXTURE2* texture = nullptr;
  int width = 0;
  int height = 0;
  float uLeft = 0;
  float vTop = 0;
  float uRight = 0;
  float vBottom = 0;

  // The pixels x0..x1, y0..y1, inclusive. A null texture changes nothing.
  void Set(const I3DTEXTURE2* source, int x0, int y0, int x1, int y1);
  // From its top left corner.
  int Draw(float x, float y, float z) const;
};

// The colour with its alpha multiplied by a factor from 0 to 1.
uint32_t D3dColorScaleAlpha(uint32_t color, float factor);
