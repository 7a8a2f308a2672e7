#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/gpu/state.h"
#include "engine/platform/math/vector.h"

// The render states, as drawing code sets them. A setter only writes to the cache; the device compares it with what it
// holds at each draw, so a state that does not change never reaches the driver. stage.h has the texture stages.

enum class MaterialSource : uint8_t { kMaterial, kColor1, kColor2 };

// What the kernel knows of a stage beyond its settings, which are in the pipeline.
struct STAGESTATE {
  int textureSlot = -1;  // of the kernel's slot table; -1 for none, or for a texture that is in no slot
};

struct RENDERSTATECACHE {
  gpu::State pipeline;  // what the next draw uses
  std::array<STAGESTATE, gpu::kStageCount> stages;

  // As last given, for effects and for shading on the processor.
  float fogStart = 0;
  float fogEnd = 0;
  VECTOR3 fogColor = {1, 1, 1};
  VECTOR3 ambient;

  // Vertex colours take no part in lighting, so every source comes to mean the material.
  MaterialSource ambientSource = MaterialSource::kMaterial;
  MaterialSource diffuseSource = MaterialSource::kMaterial;
  MaterialSource specularSource = MaterialSource::kMaterial;
  MaterialSource emissiveSource = MaterialSource::kMaterial;

  uint32_t clearColor = 0;
  float clearZ = 1;
  int clearStencil = 0;

  bool mirrored = false;
};
extern RENDERSTATECACHE gRenderState;

// Forgets the fog as last given and the stages' slots.
void D3dInvalidateStateCache();

inline void D3dSetZEnable(bool on) { gRenderState.pipeline.depth.test = on; }
inline void D3dSetZWrite(bool on) { gRenderState.pipeline.depth.write = on; }
inline void D3dSetZFunc(gpu::Compare compare) { gRenderState.pipeline.depth.compare = compare; }
inline void D3dSetDepthBias(float bias) { gRenderState.pipeline.depth.bias = bias; }

inline void D3dSetAlphaTest(bool on) { gRenderState.pipeline.alphaTest.enabled = on; }
inline void D3dSetAlphaRef(int reference) {
  gRenderState.pipeline.alphaTest.reference = static_cast<uint8_t>(reference);
}
inline void D3dSetAlphaFunc(gpu::Compare compare) { gRenderState.pipeline.alphaTest.compare = compare; }

inline void D3dSetAlphaBlend(bool on) { gRenderState.pipeline.blending.enabled = on; }
inline void D3dSetSrcBlend(gpu::Blend blend) { gRenderState.pipeline.blending.source = blend; }
inline void D3dSetDestBlend(gpu::Blend blend) { gRenderState.pipeline.blending.dest = blend; }

inline void D3dSetFogEnable(bool on) { gRenderState.pipeline.fog.enabled = on; }
inline void D3dSetFogTableMode(gpu::FogMode mode) { gRenderState.pipeline.fog.mode = mode; }
// Right after D3dInvalidateStateCache, a distance of 0 counts as no change.
void D3dSetFogStart(float distance);
void D3dSetFogEnd(float distance);
void D3dSetFogColorRgb(VECTOR3 color);
inline void D3dSetFogColor(uint32_t color) { gRenderState.pipeline.fog.color = color; }

inline void D3dSetTextureFactor(uint32_t color) { gRenderState.pipeline.textureFactor = color; }
inline void D3dSetFillMode(gpu::Fill fill) { gRenderState.pipeline.fill = fill; }
inline void D3dSetCullMode(gpu::Cull cull) { gRenderState.pipeline.cull = cull; }

inline void D3dSetMirrorCulling(bool on) { gRenderState.mirrored = on; }
// The mode that drops back faces, in a mirrored pass or a plain one.
inline gpu::Cull D3dBackFaceCull() {
  return gRenderState.mirrored ? gpu::Cull::kClockwise : gpu::Cull::kCounterClockwise;
}

inline void D3dSetLighting(bool on) { gRenderState.pipeline.lighting.enabled = on; }
inline void D3dSetSpecularEnable(bool on) { gRenderState.pipeline.lighting.specular = on; }
inline void D3dSetNormalizeNormals(bool on) { gRenderState.pipeline.lighting.normalizeNormals = on; }
void D3dSetAmbient(VECTOR3 color);

inline void D3dSetAmbientMaterialSource(MaterialSource source) { gRenderState.ambientSource = source; }
inline void D3dSetDiffuseMaterialSource(MaterialSource source) { gRenderState.diffuseSource = source; }
inline void D3dSetSpecularMaterialSource(MaterialSource source) { gRenderState.specularSource = source; }
inline void D3dSetEmissiveMaterialSource(MaterialSource source) { gRenderState.emissiveSource = source; }

// Only the diffuse colour's alpha counts.
inline void D3dSetMaterialDiffuse(VECTOR4 c) { gRenderState.pipeline.lighting.material.diffuse = {c.x, c.y, c.z, c.w}; }
inline void D3dSetMaterialAmbient(VECTOR4 c) { gRenderState.pipeline.lighting.material.ambient = {c.x, c.y, c.z}; }
inline void D3dSetMaterialSpecular(VECTOR4 c) { gRenderState.pipeline.lighting.material.specular = {c.x, c.y, c.z}; }
inline void D3dSetMaterialEmissive(VECTOR4 c) { gRenderState.pipeline.lighting.material.emissive = {c.x, c.y, c.z}; }
inline void D3dSetMaterialPower(float power) { gRenderState.pipeline.lighting.material.power = power; }

// Draws with an effect, or with the fixed-function pipeline for null. Take it off before destroying it.
inline void D3dSetEffect(const gpu::Effect* effect) { gRenderState.pipeline.effect = effect; }
