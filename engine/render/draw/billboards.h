#pragma once

#include <cstdint>

#include "engine/platform/math/vector.h"

// The one batch of camera-facing quads. Emitters add quads to their slots during the draw walk, and a flush draws each
// slot with one call. Quads face the view that was current at the flush before.

// Sets every state that a slot's quads need, the texture of stage 0 included.
using BillboardSetUp = void (*)(void* userData);

// The batch starts enabled, with culling on. It can hold at most 16384 quads. 0, or -1 for an impossible size.
int D3dBillboardsCreate(int quadCapacity, int slotCount);
void D3dBillboardsDestroy();
void D3dBillboardsEnable(bool on);
// While it is on, a quad whose centre is out of view is refused.
void D3dBillboardsSetCulling(bool on);

// Around a device reset. The slots stay; the quads of that frame are dropped.
void D3dBillboardsLost();
void D3dBillboardsRestore();

// The lowest free slot, or -1.
int D3dBillboardsAddSlot(int quadCapacity, BillboardSetUp setUp, void* userData);
// This and D3dBillboardsAddRotated ignore a number that is no slot in use.
void D3dBillboardsRemoveSlot(int slot);

// The angle turns the quad about the line to the eye. A full batch or slot refuses it.
void D3dBillboardsAddRotated(int slot, VECTOR3 centre, float halfSize, float angle, uint32_t color);
void D3dBillboardsFlush();
