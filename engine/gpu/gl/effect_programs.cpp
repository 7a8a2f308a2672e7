/*
 * Builds, keeps and binds the programs of effects. ProgramFor looks in a map held for each effect,
 * by alpha test and clipping, and builds what is not there yet. Compile asks for the variant
 * without either so that errors show early, while Use picks the variant that the state needs,
 * binds its textures and sends the values. The constructor of EffectProgram and BindTextures both
 * count texture units in the order of the parameters, and must go on doing so alike.
 */
#include "engine/gpu/gl/effect_programs.h"

#include <algorithm>
#include <map>

#include "engine/gpu/gl/program.h"

namespace gpu::gl {
namespace {

using Values = decltype(Effect::Parameter::value);

TexturePtr CreateWhite(bool cube) {
  TexturePtr texture = Texture::Create({.width = 1, .height = 1, .cube = cube});
  for (int face = 0; face < kCubeFaces; ++face) {
    const std::span<std::byte> pixel = texture->Pixels(0, face);
    std::fill(pixel.begin(), pixel.end(), std::byte{0xFF});
  }
  return texture;
}

void Send(GLint location, Effect::Type type, const Values& values) {
  switch (type) {
    case Effect::Type::kFloat:
    case Effect::Type::kBool:
      return glUniform1f(location, values[0]);
    case Effect::Type::kVec3:
      return glUniform3fv(location, 1, values.data());
    case Effect::Type::kVec4:
      return glUniform4fv(location, 1, values.data());
    case Effect::Type::kMatrix:
      // The values lie row by row and OpenGL expects columns. Transposed on the way, the matrix
      // works as v * m in the shader.
      return glUniformMatrix4fv(location, 1, /*transpose=*/GL_TRUE, values.data());
    // Textures have nothing to send: their uniform holds a unit number, set once when the program
    // is built.
    default:
      return;
  }
}

}  // namespace

class EffectPrograms::EffectProgram : public Program {
 public:
  EffectProgram(const Effect& effect, Compare alphaTest, bool clip, Bindings& bindings)
      : Program(EffectSource(effect, alphaTest, clip)) {
    // The list of uniforms stays empty after a failed build, so Set must not be called then; Use
    // checks the name first.
    if (Name() == 0) return;
    bindings.UseProgram(Name());
    GLint unit = 0;
    for (const Effect::Parameter& parameter : effect.Parameters()) {
      // Every parameter gets an entry, even an unused one, because Set uses the same index for
      // both lists.
      uniforms.push_back({.location = Locate(parameter.name)});
      if (parameter.IsTexture()) glUniform1i(uniforms.back().location, unit++);
    }
  }

  void Set(const State& state) {
    SetCommon(state, kIdentity, state.clipPlane.inClipSpace);
    const std::span<const Effect::Parameter> parameters = state.effect->Parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
      if (uniforms[i].location >= 0 && Changes(uniforms[i].held, parameters[i].value))
        Send(uniforms[i].location, parameters[i].type, parameters[i].value);
  }

 private:
  struct ParameterUniform {
    GLint location = -1;
    // Uniforms start at zero when a program is linked, so a value that is still zero need not be
    // sent.
    Values held = {};
  };
  std::vector<ParameterUniform> uniforms;
};

struct EffectPrograms::Variants : DeviceObject {
  std::map<std::pair<Compare, bool>, EffectProgram> programs;
};

EffectPrograms::EffectPrograms(Bindings& bindings, CopyTable& copies, Textures& textures)
    : bindings(bindings), copies(copies), textures(textures), white(CreateWhite(false)), whiteCube(CreateWhite(true)) {}

bool EffectPrograms::Compile(const Effect& effect, std::string& error) {
  const EffectProgram& program = ProgramFor(effect, Compare::kAlways, false);
  error = program.Log();
  return program.Name() != 0;
}

bool EffectPrograms::Use(const State& state) {
  EffectProgram& program = ProgramFor(*state.effect, EffectiveCompare(state.alphaTest), state.clipPlane.enabled);
  if (program.Name() == 0) return false;
  BindTextures(*state.effect);
  // Set writes with glUniform, which reaches the program in use, so this has to come first.
  bindings.UseProgram(program.Name());
  program.Set(state);
  return true;
}

EffectPrograms::EffectProgram& EffectPrograms::ProgramFor(const Effect& effect, Compare alphaTest, bool clip) {
  auto& programs = copies.Of<Variants>(effect).programs;
  // The program is constructed only if the key is new. One that failed to build stays in the map
  // too, and is not compiled again at each draw.
  return programs.try_emplace({alphaTest, clip}, effect, alphaTest, clip, bindings).first->second;
}

void EffectPrograms::BindTextures(const Effect& effect) {
  int unit = 0;
  for (const Effect::Parameter& parameter : effect.Parameters()) {
    if (!parameter.IsTexture()) continue;
    const bool cube = parameter.type == Effect::Type::kCubeTexture;
    const bool fits = parameter.texture && parameter.texture->Desc().cube == cube;
    textures.Bind(unit++, fits ? *parameter.texture : cube ? *whiteCube : *white, parameter.sampler);
  }
}

}  // namespace gpu::gl
