#pragma once

#include <utility>
#include <vector>

#include "engine/gpu/copy_table.h"
#include "engine/gpu/gl/bindings.h"
#include "engine/gpu/texture.h"

namespace gpu::gl {

// The driver's copies of textures, the framebuffers of targets, and samplers.
class Textures {
 public:
  struct Options {
    bool keepDxtPacked = false;
    bool anisotropicFilter = false;
  };

  Textures(Bindings& bindings, CopyTable& copies, const Texture& backBuffer, Options options)
      : bindings(bindings), copies(copies), backBuffer(backBuffer), options(options) {}

  // Gives whether the texture is known to be opaque all over.
  bool Bind(int unit, const Texture& texture, const Sampler& sampler);
  GLuint Framebuffer(const Texture& target);

 private:
  struct Object;

  Object& UpToDate(const Texture& texture);
  void Upload(const Texture& texture, Object& object);
  bool UploadImage(const Texture& texture, int level, int face, std::vector<Argb>& scratch) const;
  void CreateFramebuffer(const Texture& target, Object& object);
  GLuint SamplerFor(const Sampler& sampler);

  Bindings& bindings;
  CopyTable& copies;
  const Texture& backBuffer;
  Options options;
  std::vector<std::pair<Sampler, GLuint>> samplers;  // they go with the context
};

}  // namespace gpu::gl
