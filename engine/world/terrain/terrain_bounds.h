#pragma once

#include "engine/platform/math/vector.h"

// Bounds of the ground as it is drawn, which at a coarser level of detail is not the grid's own surface: a triangle
// of a patch at level L, stitched or not, has its corners among the posts of one block of 2 << L cells a side,
// aligned within the patch, so the ground over a point lies between that block's lowest and highest post.

struct TERRAINCORE;

struct HeightSpan {
  float low = 0;
  float high = 0;
};

// Measures the blocks again after posts have changed. Without a bound (none is kept) where a post is no finite
// number, for the ground then has holes, or where the patches may outnumber the vertex buffers, for then one in view
// may go undrawn.
void TerMeasureBlocks(TERRAINCORE& core);

// The lowest and highest that the drawn ground can lie over a rectangle of grid units, in grid units, with every patch
// at the level of detail that an eye there (in world units) and rings of lodDistance cells give it. Unbounded (-inf,
// +inf) where the rectangle leaves the drawn patches, where no bound is kept, and for rings narrower than a patch,
// whose levels may differ by two from one patch to the next and leave cracks.
HeightSpan TerDrawnHeightRange(const TERRAINCORE& core, float x0, float z0, float x1, float z1, VECTOR3 eye,
                               float lodDistance);
