// 5,000 small draws, each with another matrix and colour, and with the texture, the blending and the program changing
// among them: through the device, and as OpenGL written by hand for just this frame. "ratio" is the first time over the
// second, and should stay below 1.3.

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>

#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "tests/render_support/render_fixture.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// At 100 to a row these make 50 rows, 12 pixels apart. The last quad ends at 99 * 12 + 8 = 1196 by
// 49 * 12 + 8 = 596, inside the target, and no two overlap.
constexpr int kDrawCount = 5000;
constexpr int kTextureCount = 4, kTextureSide = 16;

constexpr std::array<MeshVertex, 4> kVertices = {
    {{{0, 0, 0}, {}, 0, 0}, {{8, 0, 0}, {}, 1, 0}, {{8, 8, 0}, {}, 1, 1}, {{0, 8, 0}, {}, 0, 1}}};
constexpr std::array<uint16_t, 6> kIndices = {0, 1, 2, 0, 2, 3};

// What one draw needs, worked out from its index alone, so that both sides draw the same things in
// the same order. Item 20 stands at x = 240, y = 0 with texture 0; it is textured, as 20 / 16 % 4
// is 1, and not blended, as 20 / 8 % 2 is 0.
struct Item {
  explicit Item(int i)
      : world(Mat4Translation({static_cast<float>(i % 100 * 12), static_cast<float>(i / 100 * 12), 0.5f})),
        color(0x80000000 | i * 3301),
        texture(i % kTextureCount),
        textured(i / 16 % 4 != 0),
        blended(i / 8 % 2 != 0) {}

  MAT4 world;
  // The alpha stays 0x80 for each item: the largest product, 4999 * 3301 = 16,501,699, is below
  // 2^24 and so reaches only red, green and blue.
  uint32_t color = 0;
  int texture = 0;
  bool textured = false;
  bool blended = false;
};

// The subtraction touches only the lowest byte, which is blue: 0xFF, 0xCF, 0x9F and 0x6F for
// textures 0 to 3.
std::vector<uint32_t> Texels(int texture) {
  return std::vector<uint32_t>(kTextureSide * kTextureSide, 0xC0FFFFFF - 0x30 * texture);
}

// Sets the full state of each item through the engine's calls, without a look at the item before.
// ByHand skips the program and blending calls that would change nothing.
class ThroughTheDevice {
 public:
  ThroughTheDevice() {
    for (int i = 0; i < kTextureCount; ++i) {
      textures[i] = gpu::Texture::Create({kTextureSide, kTextureSide});
      // The length is that of the destination, so Texels must give at least as many bytes.
      std::memcpy(textures[i]->Pixels().data(), Texels(i).data(), textures[i]->Pixels().size());
    }
    frame.UsePixelSpace();
    D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
    D3dSetDestBlend(gpu::Blend::kInvSrcAlpha);
  }

  void DrawFrame() const {
    using enum gpu::Arg;
    frame.Clear();
    for (int i = 0; i < kDrawCount; ++i) {
      const Item item(i);
      D3dSetWorld(item.world);
      D3dSetTextureFactor(item.color);
      D3dSetAlphaBlend(item.blended);
      D3dBindTexture(0, textures[item.texture]);
      // An untextured item has a texture bound as well, but its stage selects the factor alone, as
      // the first program of ByHand does with the tint.
      D3dStage(0).NoTransform().ColorAndAlpha(item.textured ? Modulate(kFactor, kTexture) : Select(kFactor));
      mesh->Draw();
    }
    // Waits until GL has carried out the frame, so that the time covers the drawing and not just
    // the queueing, and no work runs on into the other side's turn.
    glFinish();
  }

 private:
  // Declared first, so that the fixture is there before the textures and the mesh are created and
  // outlives them.
  RenderFixture frame{kWidth, kHeight};
  std::array<gpu::TexturePtr, kTextureCount> textures;
  std::unique_ptr<MESHBUFFER> mesh = MESHBUFFER::From<MeshVertex>(kVertices, kIndices);
};

// Draws the same frame in plain GL. The constructor creates the objects and sets the state that
// holds for the whole frame, so that DrawFrame is left with what differs from item to item.
class ByHand {
 public:
  ByHand() {
    // Comes first, as the GL calls below need a context.
    window.CreateGlContext();
    CreateFramebuffer();
    CreateMesh();
    CreateTextures();
    // Indexed by Item::textured: false picks the plain tint, true the tint times the texture.
    programs = {Link("color = tint;"), Link("color = tint * texture(map, uv);")};
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }

  void DrawFrame() {
    // The device has had its turn in between, so this window's context must be current before the
    // GL calls below.
    window.MakeGlCurrent();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    const MAT4 projection = Mat4OrthoPixels(kWidth, kHeight, 0, 1);
    // Empty at the start of a frame, so that the first item sets program and blending whatever the
    // last frame left behind.
    std::optional<Item> last;
    for (int i = 0; i < kDrawCount; ++i) {
      const Item item(i);
      const Program& program = programs[item.textured];
      if (!last || last->textured != item.textured) glUseProgram(program.name);
      if (!last || last->blended != item.blended) item.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
      // Not compared with the last item: two neighbours never share a texture, as i % 4 differs
      // between them.
      if (item.textured) glBindTexture(GL_TEXTURE_2D, textures[item.texture]);
      const MAT4 matrix = item.world * projection;
      const VECTOR4 tint = UnpackArgb(item.color);
      // The matrix is built for row vectors, world before projection. GL reads the 16 floats
      // column by column, so sending them untransposed gives the transpose, which matrix *
      // position in the shader needs.
      glUniformMatrix4fv(program.matrix, 1, GL_FALSE, matrix.m[0]);
      glUniform4f(program.tint, tint.x, tint.y, tint.z, tint.w);
      // The null pointer is an offset of 0 into the element buffer that the bound vertex array
      // remembers.
      glDrawElements(GL_TRIANGLES, kIndices.size(), GL_UNSIGNED_SHORT, nullptr);
      last = item;
    }
    glFinish();
  }

 private:
  struct Program {
    GLuint name = 0;
    GLint matrix = 0;
    GLint tint = 0;
  };

  // Builds a program that differs from the other only in the fragment statement. The attribute
  // locations 0 and 1 must match those in CreateMesh. The sampler is never set: it starts at 0,
  // the texture unit to which DrawFrame binds.
  static Program Link(const std::string& statement) {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const std::string& code) {
      const GLuint shader = glCreateShader(kind);
      // GLSL wants the version ahead of everything else, so it is a part of its own before the
      // code. Null lengths tell GL that both parts end in a zero.
      const std::array<const char*, 2> parts = {"#version 330 core\n", code.c_str()};
      glShaderSource(shader, parts.size(), parts.data(), nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER,
           "layout(location = 0) in vec4 position; layout(location = 1) in vec2 inUv; uniform mat4 matrix; out vec2 uv;"
           "void main() { uv = inUv; gl_Position = matrix * position; }");
    attach(GL_FRAGMENT_SHADER,
           "in vec2 uv; uniform vec4 tint; uniform sampler2D map; out vec4 color; void main() {" + statement + "}");
    glLinkProgram(program);
    return {program, glGetUniformLocation(program, "matrix"), glGetUniformLocation(program, "tint")};
  }

  static void CreateFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    // Stays bound, so that the frames go to this target and not to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    for (const auto& [format, attachment] :
         {std::pair(GL_RGB8, GL_COLOR_ATTACHMENT0), std::pair(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT)}) {
      glGenRenderbuffers(1, &name);
      glBindRenderbuffer(GL_RENDERBUFFER, name);
      glRenderbufferStorage(GL_RENDERBUFFER, format, kWidth, kHeight);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, name);
    }
  }

  static void CreateMesh() {
    GLuint vertexArray = 0, buffers[2] = {};
    glGenVertexArrays(1, &vertexArray);
    // Bound before the rest, because the vertex array records the element buffer and the attribute
    // pointers. It stays bound, and DrawFrame need not set them again.
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof kVertices, kVertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kIndices, kIndices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // Three floats feed a vec4: GL fills in w = 1, without which the translation in the matrix
    // would have no effect.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, u)));
  }

  void CreateTextures() {
    glGenTextures(kTextureCount, textures.data());
    for (int i = 0; i < kTextureCount; ++i) {
      glBindTexture(GL_TEXTURE_2D, textures[i]);
      // GL's default filter expects mipmaps. With level 0 alone the texture would be incomplete
      // and would not be sampled properly.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                   Texels(i).data());
    }
  }

  host::Window window{"By hand"};
  std::array<GLuint, kTextureCount> textures = {};
  std::array<Program, 2> programs;
};

double MillisecondsOfFrame(auto& drawer) {
  const auto start = std::chrono::steady_clock::now();
  drawer.DrawFrame();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The two take turns, so that a busy machine slows both alike.
void SmallDraws(benchmark::State& state) {
  const ThroughTheDevice device;
  ByHand byHand;
  // One untimed frame of each side keeps the work of first use out of the sums.
  device.DrawFrame();
  byHand.DrawFrame();
  double deviceTime = 0, byHandTime = 0;
  for (auto _ : state) {
    deviceTime += MillisecondsOfFrame(device);
    byHandTime += MillisecondsOfFrame(byHand);
  }
  // kAvgIterations divides the sum by the number of iterations, which gives the mean of a frame;
  // the ratio below is taken from the sums.
  state.counters["device_ms"] = {deviceTime, benchmark::Counter::kAvgIterations};
  state.counters["by_hand_ms"] = {byHandTime, benchmark::Counter::kAvgIterations};
  state.counters["ratio"] = deviceTime / byHandTime;
}
BENCHMARK(SmallDraws)->Iterations(60)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
