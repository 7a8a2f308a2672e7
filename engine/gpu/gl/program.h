#pragma once

#include <string>

#include "engine/gpu/gl/bindings.h"
#include "engine/gpu/gl/shader_source.h"

namespace gpu::gl {

// A uniform of the program in use. It is sent only when the program has it and its value has changed.
template <class Value>
class Uniform {
 public:
  Uniform() = default;
  explicit Uniform(GLint location) : location(location) {}

  bool IsUsed() const { return location >= 0; }
  void Set(const Value& value) {
    if (IsUsed() && Changes(held, value)) Send(value);
  }

 private:
  void Send(float value) const { glUniform1f(location, value); }
  void Send(const Vec4& value) const { glUniform4fv(location, 1, value.data()); }
  // Our rows become GLSL's columns, so there it is m * v.
  void Send(const Matrix& value) const { glUniformMatrix4fv(location, 1, GL_FALSE, value[0].data()); }

  GLint location = -1;
  Value held = {};
};

// A linked pair of shaders, with the uniforms that every program of the device has.
class Program {
 public:
  explicit Program(const ShaderSource& source);
  ~Program() { glDeleteProgram(name); }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // 0 when it did not build; Log() then says why.
  GLuint Name() const { return name; }
  const std::string& Log() const { return log; }

 protected:
  GLint Locate(const std::string& uniform) const {
    return name != 0 ? glGetUniformLocation(name, uniform.c_str()) : -1;
  }
  // `toClipSpace` and `plane` apply to the position that the vertex shader starts from.
  void SetCommon(const State& state, const Matrix& toClipSpace, const Vec4& plane);

 private:
  GLuint Link(const ShaderSource& source);
  bool Attach(GLuint program, GLenum kind, const std::string& code);

  std::string log;
  GLuint name = 0;
  Uniform<Matrix> toTarget{Locate("toTarget")};
  Uniform<Vec4> clipPlane{Locate("clipPlane")};
  Uniform<float> alphaReference{Locate("alphaReference")};
};

}  // namespace gpu::gl
