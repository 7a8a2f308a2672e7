#include "engine/gpu/gl/program.h"

#include "engine/gpu/algebra.h"

namespace gpu::gl {
namespace {

constexpr GLsizei kMaxLogLength = 4096;

// The one conversion from the engine's clip space to OpenGL's: y is turned over, depth runs from -1 instead of 0, and
// everything moves by half a pixel, since OpenGL's pixel centres lie on halves.
Matrix ToOpenGl(const Rect& viewport) {
  const float halfPixelX = 1 / static_cast<float>(viewport.width), halfPixelY = 1 / static_cast<float>(viewport.height);
  return {{{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 2, 0}, {halfPixelX, halfPixelY, -1, 1}}};
}

}  // namespace

Program::Program(const ShaderSource& source) : name(Link(source)) {}

void Program::SetCommon(const State& state, const Matrix& toClipSpace, const Vec4& plane) {
  toTarget.Set(Multiply(toClipSpace, ToOpenGl(state.viewport.rect)));
  clipPlane.Set(plane);
  alphaReference.Set(static_cast<float>(state.alphaTest.reference) / 255);
}

GLuint Program::Link(const ShaderSource& source) {
  const GLuint program = glCreateProgram();
  if (Attach(program, GL_VERTEX_SHADER, source.vertex) && Attach(program, GL_FRAGMENT_SHADER, source.pixel)) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    char messages[kMaxLogLength] = {};
    glGetProgramInfoLog(program, kMaxLogLength, nullptr, messages);
    log = messages;
  }
  glDeleteProgram(program);
  return 0;
}

bool Program::Attach(GLuint program, GLenum kind, const std::string& code) {
  const GLuint shader = glCreateShader(kind);
  const char* text = code.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) {
    glAttachShader(program, shader);
  } else {
    char messages[kMaxLogLength] = {};
    glGetShaderInfoLog(shader, kMaxLogLength, nullptr, messages);
    log = messages;
  }
  glDeleteShader(shader);  // an attached one lasts as long as its program
  return compiled;
}

}  // namespace gpu::gl
