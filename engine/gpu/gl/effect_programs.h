#pragma once

#include <string>

#include "engine/gpu/gl/textures.h"

namespace gpu::gl {

// The programs of effects: one for each alpha test and clipping that an effect is drawn with.
class EffectPrograms {
 public:
  EffectPrograms(Bindings& bindings, CopyTable& copies, Textures& textures);

  bool Compile(const Effect& effect, std::string& error);
  // Binds the program and the textures of the state's effect. False when it does not build.
  bool Use(const State& state);

 private:
  class EffectProgram;
  struct Variants;

  EffectProgram& ProgramFor(const Effect& effect, Compare alphaTest, bool clip);
  void BindTextures(const Effect& effect);

  Bindings& bindings;
  CopyTable& copies;
  Textures& textures;
  TexturePtr white;
  TexturePtr whiteCube;
};

}  // namespace gpu::gl
