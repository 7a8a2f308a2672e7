#pragma once

#include <string>

#include "engine/gpu/pipeline_key.h"

// Writes the GLSL of the device's programs.
namespace gpu::gl {

enum Attribute {
  kPositionAttribute,
  kNormalAttribute,
  kDiffuseAttribute,
  kSpecularAttribute,
  kUv0Attribute,
  kUv1Attribute,
};

struct ShaderSource {
  std::string vertex;
  std::string pixel;
};

// Just the code that the key calls for, without a branch on any state.
ShaderSource FixedFunctionSource(const PipelineKey& key);
// An effect's code, with the render states that a program has to carry out.
ShaderSource EffectSource(const Effect& effect, Compare alphaTest, bool clip);

}  // namespace gpu::gl
