#pragma once

struct TERRAINCORE;

// Draws the patches that are in view, each at the level of detail that its distance from the core's eye asks for.
void TerDraw(TERRAINCORE& core);

// For developers: a square on the screen for each patch, the lighter the finer, and grey when it is out of view.
void TerDrawLodMap(const TERRAINCORE& core);
