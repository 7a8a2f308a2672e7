#pragma once

#include <span>

#include "engine/platform/math/vector.h"

struct TERRAINCORE;
struct TERRAINPATCH;

// Draws the patches that are in view, each at the level of detail that its distance from the core's eye asks for.
void TerDraw(TERRAINCORE& core);

// How far a patch's centre lies from an eye, in world units, and the level of detail that it is drawn at from there
// with rings of lodDistance cells.
float TerPatchDistance(const TERRAINCORE& core, const TERRAINPATCH& patch, VECTOR3 eye);
int TerLodAtDistance(const TERRAINCORE& core, float distance, float lodDistance);

// For developers: a square on the screen for each patch, the lighter the finer, and grey when it is out of view.
void TerDrawLodMap(const TERRAINCORE& core);

// Of patches listed nearest first, how many go to the rasteriser before the rest: the nearest ones that hold a quarter
// of their triangles. All of them when the rest would be none.
size_t TerPatchesHandedOnFirst(std::span<const TERRAINPATCH* const> nearestFirst);
