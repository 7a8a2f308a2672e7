#pragma once

#include <span>

struct TERRAINCORE;
struct TERRAINPATCH;

// Draws the patches that are in view, each at the level of detail that its distance from the core's eye asks for.
void TerDraw(TERRAINCORE& core);

// For developers: a square on the screen for each patch, the lighter the finer, and grey when it is out of view.
void TerDrawLodMap(const TERRAINCORE& core);

// Of patches listed nearest first, how many go to the rasteriser before the rest: the nearest ones that hold a quarter
// of their triangles. All of them when the rest would be none.
size_t TerPatchesHandedOnFirst(std::span<const TERRAINPATCH* const> nearestFirst);
