/*
 * Builds the GLSL for the fixed-function pipeline and for effects by joining pieces of text.
 * FixedFunctionWriter goes through a PipelineKey once, adding to the declarations and to both main
 * bodies as it goes, so a variable has to be written out before the pieces that use it. Vertex
 * results reach the pixel shader through PassOn, and a running `color` passes from stage to stage,
 * then through specular and fog. Both kinds of program share the prologues and end in
 * PixelEpilogue, which carries out the alpha test.
 */
#include "engine/gpu/gl/shader_source.h"

#include "engine/gpu/effect.h"

namespace gpu::gl {
namespace {

// The locations are those of Attribute. Passes that draw over each other need the very same depths.
constexpr char kVertexPrologue[] = R"(#version 330 core
#define varying out
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inDiffuse;
layout(location = 3) in vec4 inSpecular;
layout(location = 4) in vec2 inUv0;
layout(location = 5) in vec2 inUv1;
invariant gl_Position;
uniform mat4 toTarget;
uniform vec4 clipPlane;
)";

// `varying` is defined as out in the vertex prologue and as in here, so one list of declarations
// serves both shaders.
constexpr char kPixelPrologue[] = R"(#version 330 core
#define varying in
out vec4 outColor;
uniform float alphaReference;
)";

// The compiler drops whatever of these a program does not use.
constexpr char kFixedVertexUniforms[] = R"(uniform mat4 worldView, normalMatrix;
uniform vec4 fogPlane;
uniform vec4 baseColor;
uniform float specularPower;
)";
constexpr char kFixedPixelUniforms[] = "uniform vec4 factor, fogColor, bumpMatrix;\n";

// In the pieces of code below, '@' stands for the number of a light or a stage.
constexpr char kLightUniforms[] =
    "uniform vec4 lightPosition@, lightDirection@, lightDiffuse@, lightSpecular@, lightAttenuation@, lightCone@;\n";
// Each kind of light sets toLight and strength for the terms that follow. The direction is used as
// it comes, so it must have unit length for their dot products to be cosines.
constexpr char kDirectionalLight[] = R"(  toLight = -lightDirection@.xyz;
  strength = 1.0;
)";
// The lower bound on the distance avoids a division by zero when the vertex lies at the light.
// Beyond the range in w there is no light; within it, factors of (1, 0, 0.25) at a distance of 2
// give 1 / (1 + 0 + 1) = 0.5.
constexpr char kPointLight[] = R"(  toLight = lightPosition@.xyz - eyePosition;
  away = max(length(toLight), 1e-6);
  toLight /= away;
  strength = away > lightAttenuation@.w ? 0.0 : 1.0 / dot(lightAttenuation@.xyz, vec3(1.0, away, away * away));
)";
// Scales the strength that the point light's code has set. With a cone of x 0.5, y 4 and z 1, a
// cosine of 0.625 gives (0.625 - 0.5) * 4 = 0.5, and cosines of 0.5 or less give none.
constexpr char kSpotCone[] =
    "  strength *= pow(clamp((dot(-toLight, lightDirection@.xyz) - lightCone@.x) * lightCone@.y, 0.0, 1.0), "
    "lightCone@.z);\n";
constexpr char kDiffuseTerm[] = R"(  facing = dot(normal, toLight);
  lit += lightDiffuse@.rgb * (max(facing, 0.0) * strength);
)";
// Needs `facing` from the diffuse term, so it must come after it. The eye is the origin, hence the
// view direction is minus eyePosition. The bound of 1e-6 keeps the base of pow above zero, where
// GLSL leaves some results undefined.
constexpr char kSpecularTerm[] = R"(  halfway = normalize(toLight - normalize(eyePosition));
  shine += lightSpecular@.rgb * (facing > 0.0 ? pow(max(dot(normal, halfway), 1e-6), specularPower) * strength : 0.0);
)";
// Bytes are taken as signed around 128: 128 gives 0 and 255 gives 1. The number in `slope@` keeps
// two bump stages from declaring the same name in one main.
constexpr char kBumpOffset[] = R"(  vec2 slope@ = (texel.rg * 255.0 - 128.0) / 127.0;
  bump = slope@.x * bumpMatrix.xy + slope@.y * bumpMatrix.zw;
)";

// In the order of TexCoords, of Arg and of Compare.
constexpr std::array<const char*, 4> kCoordinates = {"vec4(inUv0, 1.0, 0.0)", "vec4(inUv1, 1.0, 0.0)",
                                                     "vec4(eyePosition, 1.0)",
                                                     "vec4(reflect(normalize(eyePosition), normal), 1.0)"};
// The second half holds the complements in the same order. They are in brackets so that Expression
// can append .rgb or .a to any entry.
constexpr std::array<const char*, 8> kArguments = {
    "color", "diffuse", "texel", "factor", "(1.0 - color)", "(1.0 - diffuse)", "(1.0 - texel)", "(1.0 - factor)"};
// Alphas count in whole steps of 1/255, so each bound lies half a step from the reference.
constexpr std::array<const char*, 8> kAlphaPasses = {"false",
                                                     "color.a < alphaReference - kHalfStep",
                                                     "abs(color.a - alphaReference) <= kHalfStep",
                                                     "color.a <= alphaReference + kHalfStep",
                                                     "color.a > alphaReference + kHalfStep",
                                                     "abs(color.a - alphaReference) > kHalfStep",
                                                     "color.a >= alphaReference - kHalfStep",
                                                     "true"};

// Puts in a single digit, so the number must lie between 0 and 9: "lightCone@" with 2 becomes
// "lightCone2".
std::string Numbered(std::string code, int number) {
  for (char& c : code)
    if (c == '@') c = static_cast<char>('0' + number);
  return code;
}

std::string Lookup(const auto& table, auto value) { return table[static_cast<size_t>(value)]; }

// Ends a pixel shader whose result is in `color`.
std::string PixelEpilogue(Compare alphaTest) {
  // With a reference of 128, "greater" asks for more than 128.5 / 255, so 129 passes and 128 does
  // not, whatever small error the interpolation leaves.
  std::string code;
  if (alphaTest != Compare::kAlways)
    code = "  const float kHalfStep = 0.5 / 255.0;\n  if (!(" + Lookup(kAlphaPasses, alphaTest) + ")) discard;\n";
  // The last brace closes the main that the caller has opened.
  return code + "  outColor = color;\n}\n";
}

// `part` is ".rgb" or ".a".
std::string Expression(Combine combine, const std::string& part) {
  std::string a = Lookup(kArguments, combine.arg1) + part, b = Lookup(kArguments, combine.arg2) + part;
  // GLSL's mix gives its second argument at a weight of 1, so the first argument of the stage goes
  // there: a weight of 0.25 takes a quarter of a and three quarters of b.
  const auto blendBy = [&](const char* weight) { return "mix(" + b + ", " + a + ", " + weight + ")"; };
  switch (combine.op) {
    case Op::kSelectArg1:
      return a;
    case Op::kSelectArg2:
      return b;
    case Op::kModulate:
      return a + " * " + b;
    case Op::kAdd:
      return "min(" + a + " + " + b + ", 1.0)";
    case Op::kAddSigned:
      return "clamp(" + a + " + " + b + " - 0.5, 0.0, 1.0)";
    case Op::kBlendTextureAlpha:
      return blendBy("texel.a");
    case Op::kBlendFactorAlpha:
      return blendBy("factor.a");
    case Op::kBlendCurrentAlpha:
      return blendBy("color.a");
    // Both pass on the colour of the stage before. A bump stage does its work in WriteStage, by
    // setting an offset for the next one.
    case Op::kDisable:
    case Op::kBumpEnvMap:
      break;
  }
  return "color" + part;
}

// Both shaders grow side by side, feature by feature.
class FixedFunctionWriter {
 public:
  // Holds the key by reference, so the key must outlive the writer.
  explicit FixedFunctionWriter(const PipelineKey& key) : key(key) {}

  ShaderSource Write() {
    // Comes first because it declares position, eyePosition and normal, which lighting, texture
    // coordinates and fog read.
    WritePosition();
    WriteDiffuse();
    // The colour starts as the diffuse one, which is also the result when there are no stages.
    pixel += "  vec4 color = diffuse, texel;\n  vec2 bump;\n";
    for (int i = 0; i < key.stageCount; ++i) WriteStage(i);
    WriteSpecular();
    WriteFog();
    return {kVertexPrologue + vertexUniforms + varyings + "void main() {\n" + vertex + "}\n",
            kPixelPrologue + pixelUniforms + varyings + "void main() {\n" + pixel + PixelEpilogue(key.alphaTest)};
  }

 private:
  // Declares the value for both shaders and assigns it in the vertex shader, so the names used in
  // `value` must already be in scope there.
  void PassOn(const std::string& type, const std::string& name, const std::string& value) {
    varyings += "varying " + type + " " + name + ";\n";
    vertex += "  " + name + " = " + value + ";\n";
  }

  void WritePosition() {
    vertex += "  vec4 position = vec4(inPosition, 1.0);\n  gl_Position = toTarget * position;\n";
    vertex += "  vec3 eyePosition = (worldView * position).xyz;\n  vec3 normal = mat3(normalMatrix) * inNormal;\n";
    // The bound keeps a normal of length zero at zero instead of dividing by zero.
    if (key.normalizeNormals) vertex += "  normal *= inversesqrt(max(dot(normal, normal), 1e-30));\n";
    if (key.clip) vertex += "  gl_ClipDistance[0] = dot(clipPlane, position);\n";
  }

  void WriteDiffuse() {
    if (key.lit) {
      vertex += "  vec3 lit = baseColor.rgb, shine = vec3(0.0), toLight, halfway;\n  float away, strength, facing;\n";
      for (int i = 0; i < key.lightCount; ++i) WriteLight(i);
      PassOn("vec4", "diffuse", "clamp(vec4(lit, baseColor.a), 0.0, 1.0)");
    } else if (key.vertexColor) {
      PassOn("vec4", "diffuse", "inDiffuse");
    } else {
      // A constant white needs no interpolation, and later pieces can still read `diffuse`.
      pixel += "  const vec4 diffuse = vec4(1.0);\n";
    }
  }

  void WriteLight(int index) {
    const LightKind kind = key.lights[index];
    // A spot light is a point light whose strength the cone then reduces.
    std::string code = kind == LightKind::kDirectional ? kDirectionalLight : kPointLight;
    if (kind == LightKind::kSpot) code += kSpotCone;
    code += kDiffuseTerm;
    if (key.specular) code += kSpecularTerm;
    vertexUniforms += Numbered(kLightUniforms, index);
    vertex += Numbered(code, index);
  }

  void WriteStage(int index) {
    const PipelineKey::Stage& stage = key.stages[index];
    const bool textured = stage.texture != TextureKind::kNone;
    // Without a texture the texel is white, so modulating by it leaves the other argument
    // unchanged.
    pixel += "  texel = " + (textured ? Sample(index) : "vec4(1.0)") + ";\n";
    // Colour and alpha go into one constructor, so both read the `color` of the stage before, not
    // a half-updated one.
    pixel += "  color = vec4(" + Expression(stage.color, ".rgb") + ", " + Expression(stage.alpha, ".a") + ");\n";
    // Set after Sample has run, because Sample needs to know about the previous stage and not this
    // one.
    bumped = textured && stage.color.op == Op::kBumpEnvMap;
    if (bumped) pixel += Numbered(kBumpOffset, index);
  }

  // Sets up the stage's coordinates, and gives the expression that reads its texture.
  std::string Sample(int index) {
    const PipelineKey::Stage& stage = key.stages[index];
    const bool cube = stage.texture == TextureKind::kCube;
    const bool projected = !cube && stage.transform == TexTransform::kProjected3;

    std::string source = Lookup(kCoordinates, stage.coords);
    if (stage.transform != TexTransform::kDisable) {
      vertexUniforms += Numbered("uniform mat4 textureMatrix@;\n", index);
      source = Numbered("(textureMatrix@ * " + source + ")", index);
    }
    // Reads the texture once per vertex and interpolates the result. A vertex shader has no
    // derivatives to choose a level by, so level 0 is named outright.
    if (stage.perVertex) {
      const std::string at = projected ? "coords.xy / coords.z" : "coords.xy";
      vertexUniforms += Numbered("uniform sampler2D map@;\n", index);
      // The braces let another stage declare its own `coords` in the same main.
      vertex += "  {\n    vec4 coords = " + source + ";\n";
      PassOn("vec4", Numbered("vertexTexel@", index), Numbered("textureLod(map@, " + at + ", 0.0)", index));
      vertex += "  }\n";
      return Numbered("vertexTexel@", index);
    }
    const bool three = cube || projected;
    PassOn(three ? "vec3" : "vec2", Numbered("coords@", index), source + (three ? ".xyz" : ".xy"));
    pixelUniforms += Numbered(cube ? "uniform samplerCube map@;\n" : "uniform sampler2D map@;\n", index);

    // The division waits for the pixel, since a quotient does not interpolate linearly: (2, 4, 2)
    // reads at (1, 2). The bump offset is added after it, unscaled.
    std::string at = projected ? "coords@.xy / coords@.z" : "coords@";
    if (bumped) at += cube ? " + vec3(bump, 0.0)" : " + bump";
    return Numbered("texture(map@, " + at + ")", index);
  }

  void WriteSpecular() {
    if (!key.specular) return;
    PassOn("vec3", "specular", key.lit ? "clamp(shine, 0.0, 1.0)" : "inSpecular.rgb");
    pixel += "  color.rgb = min(color.rgb + specular, 1.0);\n";
  }

  // Linear fog is linear in the position, so only its clamping has to wait for the pixel.
  void WriteFog() {
    if (!key.fog) return;
    // A clearness of 1 leaves the colour alone and 0 gives pure fog; 0.25 is three quarters fog.
    PassOn("float", "clearness", "dot(fogPlane, position)");
    pixel += "  color.rgb = mix(fogColor.rgb, color.rgb, clamp(clearness, 0.0, 1.0));\n";
  }

  const PipelineKey& key;
  std::string vertexUniforms = kFixedVertexUniforms;
  std::string pixelUniforms = kFixedPixelUniforms;
  std::string varyings;
  std::string vertex;
  std::string pixel;
  bool bumped = false;  // by the stage before
};

}  // namespace

ShaderSource FixedFunctionSource(const PipelineKey& key) { return FixedFunctionWriter(key).Write(); }

// The effect's code must define Vertex(), giving a position for toTarget, and Pixel(), giving the
// colour before the alpha test. It stands after the prologue, so it can read the inputs and
// uniforms declared there.
ShaderSource EffectSource(const Effect& effect, Compare alphaTest, bool clip) {
  std::string vertexMain = "void main() {\n  vec4 position = Vertex();\n  gl_Position = toTarget * position;\n";
  if (clip) vertexMain += "  gl_ClipDistance[0] = dot(clipPlane, position);\n";
  return {kVertexPrologue + effect.VertexCode() + vertexMain + "}\n",
          kPixelPrologue + effect.PixelCode() + "void main() {\n  vec4 color = Pixel();\n" + PixelEpilogue(alphaTest)};
}

}  // namespace gpu::gl
