#pragma once

#include <epoxy/gl.h>

#include <array>

#include "engine/gpu/effect.h"

namespace gpu::gl {

// Notes a new value of something that the driver holds; false when there is nothing to tell it.
template <class T>
bool Changes(T& held, const T& wanted) {
  if (held == wanted) return false;
  held = wanted;
  return true;
}

// Binds objects, unless they are bound already.
class Bindings {
 public:
  static constexpr int kUnitCount = Effect::kMaxTextures;

  // For after objects were deleted: the driver gives their names out again.
  void Forget() { *this = {}; }

  void UseProgram(GLuint name) {
    if (Changes(program.name, name)) glUseProgram(name);
  }
  void BindVertexArray(GLuint name) {
    if (!Changes(vertexArray.name, name)) return;
    glBindVertexArray(name);
    indexBuffer = {};  // each vertex array has its own
  }
  // Also the place where any buffer is filled.
  void BindArrayBuffer(GLuint name) {
    if (Changes(arrayBuffer.name, name)) glBindBuffer(GL_ARRAY_BUFFER, name);
  }
  void BindIndexBuffer(GLuint name) {
    if (Changes(indexBuffer.name, name)) glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
  }
  void BindFramebuffers(GLuint read, GLuint draw) {
    if (Changes(readFramebuffer.name, read)) glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    if (Changes(drawFramebuffer.name, draw)) glBindFramebuffer(GL_DRAW_FRAMEBUFFER, draw);
  }
  void BindSampler(GLuint unit, GLuint name) {
    if (Changes(samplers[unit].name, name)) glBindSampler(unit, name);
  }
  void BindTexture(GLuint unit, GLenum kind, GLuint name) {
    if (!Changes(textures[unit].name, name)) return;
    Activate(unit);
    glBindTexture(kind, name);
  }
  // On a unit that no draw uses, so that filling a texture disturbs nothing.
  void BindTextureToFill(GLenum kind, GLuint name) {
    Activate(kUnitCount);
    glBindTexture(kind, name);
  }

 private:
  struct Bound {
    GLuint name = ~0u;  // not known
  };

  void Activate(GLuint unit) {
    if (Changes(activeUnit.name, unit)) glActiveTexture(GL_TEXTURE0 + unit);
  }

  Bound program, vertexArray, arrayBuffer, indexBuffer, readFramebuffer, drawFramebuffer, activeUnit;
  std::array<Bound, kUnitCount> textures, samplers;
};

}  // namespace gpu::gl
