#pragma once

#include "engine/platform/math/matrix.h"

class I3DTEXTURE2;

// The parameters of the current material's effect, by number; 0 is world x view x projection by convention. Each does
// nothing without a current material, an effect or such a parameter. Ending a pass takes the textures out again.

void D3dFxSetMatrix(int index, const MAT4& matrix);
// Does nothing for null.
void D3dFxSetTexture(int index, const I3DTEXTURE2* texture);
void D3dFxSetVector4(int index, VECTOR4 value);
void D3dFxSetVec3(int index, VECTOR3 value);
inline void D3dFxSetPoint3(int index, VECTOR3 point) { D3dFxSetVec3(index, point); }
inline void D3dFxSetFloat3(int index, float x, float y, float z) { D3dFxSetVec3(index, {x, y, z}); }
void D3dFxSetBool(int index, bool value);
void D3dFxSetFloat(int index, float value);
// The current fog, as three parameters: (start, end, 1 / (end - start)), its colour, and whether it is on.
void D3dFxSetFog(int rangeIndex, int colorIndex, int onIndex);
