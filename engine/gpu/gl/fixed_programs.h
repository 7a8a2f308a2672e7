#pragma once

#include <memory>
#include <unordered_map>

#include "engine/gpu/gl/textures.h"
#include "engine/gpu/pipeline_key.h"

namespace gpu::gl {

// The fixed-function pipeline: one program for each key, made when it is first needed.
class FixedPrograms {
 public:
  FixedPrograms(Bindings& bindings, Textures& textures);
  ~FixedPrograms();

  // Binds the program and the textures for a draw, and says whether all its pixels will have an alpha of 1. False when
  // nothing would be drawn.
  bool Use(const State& state, const VertexLayout& layout, bool& opaque);

 private:
  class FixedProgram;

  unsigned BindTextures(const PipelineKey& key, const State& state);
  FixedProgram& ProgramFor(const PipelineKey& key);

  Bindings& bindings;
  Textures& textures;
  std::unordered_map<PipelineKey, std::unique_ptr<FixedProgram>, PipelineKeyHash> programs;
  PipelineKey lastKey;
  FixedProgram* lastProgram = nullptr;
};

}  // namespace gpu::gl
