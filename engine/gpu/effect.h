#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gpu/resource.h"
#include "engine/gpu/state.h"

namespace gpu {

// A one-pass shader from an .fx file, and the values of its parameters. It replaces transform, lighting, texture stages
// and fog; it sets no render state, so depth, blending, culling, the alpha test and the clip plane still apply.
//
//   [parameters]                    one a line, numbered from 0
//   mat4 worldViewProj              float, vec3, vec4, mat4 or bool; a matrix takes row vectors: v * m
//   sampler2D scene clamp           or samplerCube; wraps and filters linearly unless "clamp" or "point" follows
//   sampler2D ground quick          takes one mipmap level, the next sharper, instead of blending two
//   unused                          skips a number
//   [shared]                        GLSL 3.30 for both stages; may be left out
//   varying vec2 uv;
//   [vertex]                        reads vec3 inPosition, inNormal; vec4 inDiffuse, inSpecular; vec2 inUv0, inUv1
//   vec4 Vertex() { uv = inUv0; return vec4(inPosition, 1) * worldViewProj; }
//   [pixel]
//   vec4 Pixel() { return texture(scene, uv); }
//
// "//" starts a comment. A sampler whose texture is missing or of the other kind gives white.
class Effect : public Resource {
 public:
  enum class Type : uint8_t { kUnused, kFloat, kVec3, kVec4, kMatrix, kBool, kTexture, kCubeTexture };

  struct Parameter {
    Type type = Type::kUnused;
    std::string name;
    std::array<float, 16> value = {};
    Sampler sampler;
    std::shared_ptr<const Texture> texture;

    bool IsTexture() const { return type == Type::kTexture || type == Type::kCubeTexture; }
  };

  static constexpr int kMaxTextures = 16;

  // Null, and the reason in `error`, for a text that is not laid out as above. Device::Compile checks the GLSL.
  static std::unique_ptr<Effect> Parse(std::string_view text, std::string& error);

  // These do nothing for a number that is no parameter's. Values beyond what the parameter holds are dropped.
  void SetFloats(int index, std::span<const float> values);
  void SetFloat(int index, float value) { SetFloats(index, {&value, 1}); }
  void SetBool(int index, bool value) { SetFloat(index, value ? 1.0f : 0.0f); }
  void SetMatrix(int index, const Matrix& matrix);
  void SetTexture(int index, std::shared_ptr<const Texture> texture);
  void ClearTextures();

  std::span<const Parameter> Parameters() const { return parameters; }
  // The GLSL of each stage, from the parameters' declarations on.
  const std::string& VertexCode() const { return vertexCode; }
  const std::string& PixelCode() const { return pixelCode; }

 private:
  Effect() = default;

  std::vector<Parameter> parameters;
  std::string vertexCode;
  std::string pixelCode;
};

}  // namespace gpu
