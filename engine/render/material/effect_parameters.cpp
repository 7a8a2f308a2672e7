/*
 * Converts engine values to the device's types and hands them to the effect of the current
 * material. The effect is looked up at each call, so a material's set-up can feed parameters
 * without first asking whether an effect was loaded.
 */
#include "engine/render/material/effect_parameters.h"

#include "engine/gpu/effect.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/material/material.h"
#include "engine/render/texture/texture.h"

namespace {

gpu::Effect* CurrentEffect() { return D3dCurrentMaterial ? D3dCurrentMaterial->Effect() : nullptr; }

}  // namespace

void D3dFxSetMatrix(int index, const MAT4& matrix) {
  if (gpu::Effect* effect = CurrentEffect()) effect->SetMatrix(index, ToGpu(matrix));
}

void D3dFxSetTexture(int index, const I3DTEXTURE2* texture) {
  if (gpu::Effect* effect = CurrentEffect(); effect && texture) effect->SetTexture(index, texture->DeviceTexture());
}

void D3dFxSetVector4(int index, VECTOR4 value) {
  if (gpu::Effect* effect = CurrentEffect()) effect->SetFloats(index, ToGpu(value));
}

void D3dFxSetVec3(int index, VECTOR3 value) {
  if (gpu::Effect* effect = CurrentEffect()) effect->SetFloats(index, ToGpu(value));
}

void D3dFxSetBool(int index, bool value) {
  if (gpu::Effect* effect = CurrentEffect()) effect->SetBool(index, value);
}

void D3dFxSetFloat(int index, float value) {
  if (gpu::Effect* effect = CurrentEffect()) effect->SetFloat(index, value);
}

void D3dFxSetFog(int rangeIndex, int colorIndex, int onIndex) {
  const float start = gRenderState.fogStart, end = gRenderState.fogEnd;
  // A start of 100 and an end of 300 give 0.005 as the third value, which spares the shader a
  // division. Start and end must differ for it to be finite.
  D3dFxSetFloat3(rangeIndex, start, end, 1 / (end - start));
  D3dFxSetVec3(colorIndex, gRenderState.fogColor);
  D3dFxSetBool(onIndex, gRenderState.pipeline.fog.enabled);
}
