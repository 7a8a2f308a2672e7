/*
 * Turns fixed-function state into a program and the values of its uniforms. Use makes a key from
 * the state, binds the stages' textures, and learns from them whether the draw is opaque; this can
 * change the alpha test in the key, so the program is looked up only afterwards. ProgramFor builds
 * one program for each key and keeps it. FixedProgram::Set then sends matrices, fog, material and
 * lights, and skips some of the costlier sums when the shader does not use the result.
 */
#include "engine/gpu/gl/fixed_programs.h"

#include <algorithm>

#include "engine/gpu/algebra.h"
#include "engine/gpu/gl/program.h"
#include "engine/host/debugger.h"

namespace gpu::gl {
namespace {

// Stands in for a span of no width, in fog and in the rim of a spot light.
constexpr float kSharpEdge = 1e-4f;

// For row vectors, so the offset is in the last row. With x = 100 and width = 200 the scale is
// 0.01 and the offset -2: pixel 100 lands on -1 and pixel 300 on 1. The vertical scale is negative
// because pixels count downwards. Width and height must not be zero.
Matrix PixelsToClipSpace(const Rect& viewport) {
  const float x = 2 / static_cast<float>(viewport.width), y = -2 / static_cast<float>(viewport.height);
  const float left = static_cast<float>(viewport.x), top = static_cast<float>(viewport.y);
  return {{{x, 0, 0, 0}, {0, y, 0, 0}, {0, 0, 1, 0}, {-1 - left * x, 1 - top * y, 0, 1}}};
}

// Its product with a position is 1 where the fog starts and 0 where it ends.
Vec4 FogPlane(const Fog& fog, const Matrix& toClipSpace) {
  // With row vectors, each column of the matrix gives one component of the clip-space position, so
  // a column serves as a plane.
  const Matrix columns = Transpose(toClipSpace);
  // A last column of 0, 0, 0, 1 makes w constant, and fog then has to go by z instead.
  const bool perspective = columns[3] != Vec4{0, 0, 0, 1};
  const float perUnit = 1 / (fog.end != fog.start ? fog.end - fog.start : kSharpEdge);
  // Together with the next line this gives (end - distance) / (end - start). For a fog from 10 to
  // 30, perUnit is 0.05: a distance of 10 gives -0.5 + 1.5 = 1, and 30 gives 0. The position's own
  // w must be 1 for the last term to count in full.
  Vec4 plane = Scale(columns[perspective ? 3 : 2], -perUnit);
  plane[3] += fog.end * perUnit;
  return plane;
}

// The colour of a lit vertex that no light reaches.
Vec4 BaseColor(const Lighting& lighting) {
  const Vec4 ambient = Unpack(lighting.ambient);
  Vec4 color = Extend(lighting.material.emissive, lighting.material.diffuse[3]);
  // Alpha is left out: it comes from the diffuse material alone.
  for (int i = 0; i < 3; ++i) color[i] += ambient[i] * lighting.material.ambient[i];
  return color;
}

Vec4 Tinted(const Vec3& light, const auto& surface) {
  return {light[0] * surface[0], light[1] * surface[1], light[2] * surface[2], 0};
}

// The cosine at the rim, the rise in strength for each unit of cosine inside it, and the falloff.
Vec4 Cone(const Light& light) {
  // The cone angles span the whole cone, in radians, and are halved to measure from the axis.
  // Cones of 60 and 90 degrees give cosines of 0.866 and 0.707, and a rise of about 6.3. Equal
  // cones would divide by zero without the lower bound.
  const float inner = std::cos(light.innerCone / 2), outer = std::cos(light.outerCone / 2);
  return {outer, 1 / std::max(inner - outer, kSharpEdge), light.falloff, 0};
}

// Lighting is worked out in camera space.
struct LightUniforms {
  void Set(const Light& light, const State& state) {
    // The 1 lets the view's translation move a position; the 0 below keeps it away from a
    // direction.
    if (position.IsUsed()) position.Set(Transform(Extend(light.position, 1), state.view));
    if (direction.IsUsed()) direction.Set(Normalize3(Transform(Extend(light.direction, 0), state.view)));
    diffuse.Set(Tinted(light.diffuse, state.lighting.material.diffuse));
    specular.Set(Tinted(light.specular, state.lighting.material.specular));
    attenuation.Set(Extend(light.attenuation, light.range));
    if (cone.IsUsed()) cone.Set(Cone(light));
  }

  // FixedProgram fills these by position in a braced list. All have the same type, so a change of
  // order here must be made there too, and the compiler would not notice.
  Uniform<Vec4> position, direction, diffuse, specular, attenuation, cone;
};

}  // namespace

class FixedPrograms::FixedProgram : public Program {
 public:
  FixedProgram(const PipelineKey& key, Bindings& bindings) : Program(FixedFunctionSource(key)) {
    if (Name() == 0) {
      host::DebuggerWrite("A fixed-function program did not build: " + Log() + "\n");
      return;
    }
    bindings.UseProgram(Name());
    for (int i = 0; i < key.stageCount; ++i) {
      // Map i reads from unit i, which is where BindTextures puts the texture of stage i.
      glUniform1i(Locate("map" + std::to_string(i)), i);
      textureMatrices.emplace_back(Locate("textureMatrix" + std::to_string(i)));
    }
    for (int i = 0; i < key.lightCount; ++i) {
      const auto part = [&](const char* name) { return Uniform<Vec4>(Locate(name + std::to_string(i))); };
      lights.push_back({part("lightPosition"), part("lightDirection"), part("lightDiffuse"), part("lightSpecular"),
                        part("lightAttenuation"), part("lightCone")});
    }
  }

  void Set(const State& state, const VertexLayout& layout, const LightChoice& choice) {
    SetTransforms(state, layout);
    factor.Set(Unpack(state.textureFactor));
    bumpMatrix.Set(state.bumpMatrix);
    for (size_t i = 0; i < textureMatrices.size(); ++i) textureMatrices[i].Set(state.stages[i].matrix);
    if (baseColor.IsUsed()) baseColor.Set(BaseColor(state.lighting));
    specularPower.Set(state.lighting.material.power);
    // The choice must come from the same MakePipelineKey call as the key, since the number of
    // lights was fixed by the key.
    for (size_t i = 0; i < lights.size(); ++i) lights[i].Set(*choice.lights[i], state);
  }

 private:
  void SetTransforms(const State& state, const VertexLayout& layout) {
    const Matrix toCamera = Multiply(state.world, state.view);
    const Matrix toClipSpace =
        layout.inPixels ? PixelsToClipSpace(state.viewport.rect) : Multiply(toCamera, state.projection);
    const bool clipped = state.clipPlane.enabled && !layout.inPixels;
    // The plane is taken back through the world matrix: v * world against the plane equals v
    // against plane * transposed world. Vertices already in pixels have no place in the world, and
    // get a zero plane.
    SetCommon(state, toClipSpace, clipped ? Transform(state.clipPlane.inWorld, Transpose(state.world)) : Vec4{});
    worldView.Set(toCamera);
    if (normalMatrix.IsUsed()) normalMatrix.Set(NormalMatrix(toCamera));
    if (fogPlane.IsUsed()) {
      fogPlane.Set(FogPlane(state.fog, toClipSpace));
      fogColor.Set(Unpack(state.fog.color));
    }
  }

  Uniform<Matrix> worldView{Locate("worldView")};
  Uniform<Matrix> normalMatrix{Locate("normalMatrix")};
  Uniform<Vec4> fogPlane{Locate("fogPlane")};
  Uniform<Vec4> fogColor{Locate("fogColor")};
  Uniform<Vec4> factor{Locate("factor")};
  Uniform<Vec4> bumpMatrix{Locate("bumpMatrix")};
  Uniform<Vec4> baseColor{Locate("baseColor")};
  Uniform<float> specularPower{Locate("specularPower")};
  std::vector<Uniform<Matrix>> textureMatrices;
  std::vector<LightUniforms> lights;
};

FixedPrograms::FixedPrograms(Bindings& bindings, Textures& textures) : bindings(bindings), textures(textures) {}
// Defined here because the header only declares FixedProgram, and destroying the map needs the
// whole class.
FixedPrograms::~FixedPrograms() = default;

bool FixedPrograms::Use(const State& state, const VertexLayout& layout, bool& opaque) {
  LightChoice lights;
  PipelineKey key = MakePipelineKey(state, layout, lights);
  opaque = IsCertainlyOpaque(key, state, BindTextures(key, state));
  if (opaque) key.alphaTest = AlphaTestOfOpaque(state.alphaTest);
  // No pixel could pass, so no program is looked up; `opaque` is set and the textures are bound
  // all the same.
  if (key.alphaTest == Compare::kNever) return false;

  FixedProgram& program = ProgramFor(key);
  if (program.Name() == 0) return false;
  bindings.UseProgram(program.Name());
  program.Set(state, layout, lights);
  return true;
}

// Gives a bit for each stage whose texture is opaque.
unsigned FixedPrograms::BindTextures(const PipelineKey& key, const State& state) {
  unsigned opaque = 0;
  for (int i = 0; i < key.stageCount; ++i) {
    const Stage& stage = state.stages[i];
    // A stage without a texture is not bound and leaves its bit at 0. Opaque textures in stages 0
    // and 2 give 1 + 4 = 5.
    if (key.stages[i].texture != TextureKind::kNone && textures.Bind(i, *stage.texture, stage.sampler))
      opaque |= 1u << i;
  }
  return opaque;
}

FixedPrograms::FixedProgram& FixedPrograms::ProgramFor(const PipelineKey& key) {
  // Draws in a row often share a key, which saves the lookup in the map. The second test is for
  // the first call, whose key may equal the default one. The pointer stays valid because programs
  // are not removed from the map.
  if (Changes(lastKey, key) || !lastProgram) {
    std::unique_ptr<FixedProgram>& program = programs[key];
    if (!program) program = std::make_unique<FixedProgram>(key, bindings);
    lastProgram = program.get();
  }
  return *lastProgram;
}

}  // namespace gpu::gl
