/*
 * Sets the device states in groups that belong together, so that a pass set-up is a few calls. The
 * groups that read gMaterialSlots take its values at the moment of the call, so the slots must be
 * filled before the set-up runs. States outside the called group stay as earlier passes left them.
 */
#include "engine/render/material/pass_states.h"

#include "engine/render/material/material_slots.h"
#include "engine/render/texture/texture_slots.h"

namespace {

constexpr float kSpecularPower = 10;

void UseBlend(gpu::Blend dest) {
  D3dSetAlphaBlend(true);
  D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
  D3dSetDestBlend(dest);
}

}  // namespace

void D3dUseAlphaBlend() { UseBlend(gpu::Blend::kInvSrcAlpha); }

void D3dUseAdditiveBlend() { UseBlend(gpu::Blend::kOne); }

void D3dUseDepth(bool on) {
  D3dSetZEnable(on);
  D3dSetZWrite(on);
  D3dSetZFunc(on ? gpu::Compare::kLessEqual : gpu::Compare::kAlways);
}

void D3dUseAlphaTest(int reference) {
  D3dSetAlphaTest(true);
  // The comparison is strict: a reference of 0 drops only pixels whose alpha is 0.
  D3dSetAlphaFunc(gpu::Compare::kGreater);
  D3dSetAlphaRef(reference);
}

void D3dUseSolid(gpu::Cull cull) {
  D3dSetFillMode(gpu::Fill::kSolid);
  D3dSetCullMode(cull);
}

void D3dUseUnlit() {
  D3dSetLighting(false);
  D3dSetSpecularEnable(false);
}

void D3dUseLit(VECTOR4 ambient, VECTOR4 diffuse, VECTOR4 specular, VECTOR4 emissive) {
  D3dSetLighting(true);
  D3dSetSpecularEnable(true);
  // Without these sources, vertex colours could take the place of the material's.
  D3dSetAmbientMaterialSource(MaterialSource::kMaterial);
  D3dSetDiffuseMaterialSource(MaterialSource::kMaterial);
  D3dSetSpecularMaterialSource(MaterialSource::kMaterial);
  D3dSetEmissiveMaterialSource(MaterialSource::kMaterial);
  D3dSetMaterialAmbient(ambient);
  D3dSetMaterialDiffuse(diffuse);
  D3dSetMaterialSpecular(specular);
  D3dSetMaterialEmissive(emissive);
  D3dSetMaterialPower(kSpecularPower);
}

void D3dUseLitFromSlots() {
  const auto& vectors = gMaterialSlots.vectors;
  D3dUseLit(vectors[0], vectors[1], vectors[2], vectors[3]);
}

void D3dUseSlotFactor() { D3dSetTextureFactor(gMaterialSlots.colors[0]); }

D3dStage D3dStageFromSlot(int stage, int slot) { return D3dStage(stage).Texture(gMaterialSlots.textures[slot]); }

D3dStage D3dStageFromKernelSlot(int stage, int slot) {
  const int kernelSlot = gMaterialSlots.kernelSlots[slot];
  if (kernelSlot == -1) return D3dStageFromSlot(stage, slot);
  // The stage is returned without a Texture call, which would replace the texture bound here.
  D3dTexSet(stage, kernelSlot);
  return D3dStage(stage);
}

void D3dUseFactorOnly() {
  D3dStage(0).ColorAndAlpha(Select(gpu::Arg::kFactor));
  // Ends the cascade, so later stages that another material left on play no part.
  D3dStage(1).Off();
}
