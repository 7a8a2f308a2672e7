/*
 * Writes texture, anisotropy and matrix settings straight into the shared state of one stage; the
 * stage number is used as an array index as it stands.
 */
#include "engine/render/kernel/stage.h"

#include <algorithm>

#include "engine/gpu/texture.h"
#include "engine/render/kernel/transforms.h"

namespace {
constexpr int kHighestAnisotropy = 16;
}

void D3dBindTexture(int stage, const std::shared_ptr<gpu::Texture>& texture, int slot) {
  std::shared_ptr<const gpu::Texture>& bound = D3dStageSettings(stage).texture;
  if (bound != texture) bound = texture;
  gRenderState.stages[stage].textureSlot = slot;
}

void D3dSetMaxAnisotropy(int stage, int value) {
  // Clamping comes before the narrowing cast, so 300 becomes 16, not 44.
  D3dStageSettings(stage).sampler.maxAnisotropy = static_cast<uint8_t>(std::clamp(value, 1, kHighestAnisotropy));
}

void D3dSetTextureMatrix(int stage, const MAT4& matrix) { D3dStageSettings(stage).matrix = ToGpu(matrix); }
