#pragma once

#include "engine/render/kernel/stage.h"

// The groups of states that pass set-ups are made of, for the built-in materials and for those of other modules.

// Source alpha over the rest.
void D3dUseAlphaBlend();
// Source alpha, added to what is there.
void D3dUseAdditiveBlend();
// On: tests for less or equal and writes. Off: neither tests nor writes.
void D3dUseDepth(bool on);
// Draws only what has a greater alpha.
void D3dUseAlphaTest(int reference);
// Solid fill, with the given faces dropped.
void D3dUseSolid(gpu::Cull cull);

// Neither lighting nor highlights.
void D3dUseUnlit();
// Lighting with highlights, from these colours or from the vectors 0 to 3 of the material slots.
void D3dUseLit(VECTOR4 ambient, VECTOR4 diffuse, VECTOR4 specular, VECTOR4 emissive);
void D3dUseLitFromSlots();

// Colour slot 0 as the texture factor.
void D3dUseSlotFactor();
// The stage, holding that texture slot's texture. A kernel slot of the same number comes first in the second form.
D3dStage D3dStageFromSlot(int stage, int slot);
D3dStage D3dStageFromKernelSlot(int stage, int slot);
// The texture factor alone: stage 0 selects it and stage 1 is off.
void D3dUseFactorOnly();
