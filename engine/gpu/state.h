#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/gpu/types.h"

// Everything that decides how a draw looks, as plain values. Changing them costs nothing: the device looks at them
// only when it draws, and passes on only what differs from the draw before.
namespace gpu {

class Effect;
class Texture;

inline constexpr int kStageCount = 8;
inline constexpr int kLightCount = 50;
inline constexpr int kLightsPerDraw = 8;  // with more switched on, directional lights and then the nearest are taken

enum class Compare : uint8_t { kNever, kLess, kEqual, kLessEqual, kGreater, kNotEqual, kGreaterEqual, kAlways };
enum class Blend : uint8_t {
  kZero,
  kOne,
  kSrcColor,
  kInvSrcColor,
  kSrcAlpha,
  kInvSrcAlpha,
  kDestColor,
  kInvDestColor,
};
// Which triangles are dropped, by their winding on the screen. Front faces are clockwise.
enum class Cull : uint8_t { kNone, kClockwise, kCounterClockwise };
enum class Fill : uint8_t { kSolid, kWireframe };
enum class FogMode : uint8_t { kNone, kLinear };

enum class Filter : uint8_t { kPoint, kLinear, kAnisotropic };
enum class Address : uint8_t { kWrap, kClamp };

struct Sampler {
  Filter minFilter = Filter::kPoint;
  Filter magFilter = Filter::kPoint;
  Address addressU = Address::kWrap;
  Address addressV = Address::kWrap;
  bool mipmaps = false;  // blends between the two nearest levels; otherwise only the first is used
  int8_t lodBias = 0;    // in levels
  uint8_t maxAnisotropy = 1;
  bool nearestLevel = false;  // of the mipmaps, unblended: half the work for a software rasteriser

  bool operator==(const Sampler&) const = default;
};

// What a texture stage computes from its arguments a and b. Results are kept within 0..1.
enum class Op : uint8_t {
  kDisable,  // for colour, ends the chain of stages; for alpha, passes the current alpha on
  kSelectArg1,
  kSelectArg2,
  kModulate,           // a * b
  kAdd,                // a + b
  kAddSigned,          // a + b - 0.5
  kBlendTextureAlpha,  // a * t + b * (1 - t), with t the alpha of the stage's texture,
  kBlendFactorAlpha,   // ... of the texture factor,
  kBlendCurrentAlpha,  // ... or of the stage before
  kBumpEnvMap,         // shifts the next stage's coordinates by the texture's red and green, less 128
};

enum class Arg : uint8_t {
  kCurrent,  // the result of the stage before; for stage 0, kDiffuse
  kDiffuse,  // the lit colour; unlit, the vertex colour or else white
  kTexture,  // white when the stage has none
  kFactor,
  kInvCurrent,  // one minus each of the above
  kInvDiffuse,
  kInvTexture,
  kInvFactor,
};

struct Combine {
  Op op = Op::kDisable;
  Arg arg1 = Arg::kTexture;
  Arg arg2 = Arg::kCurrent;
};

constexpr Combine Select(Arg a) { return {Op::kSelectArg1, a}; }
constexpr Combine Modulate(Arg a, Arg b) { return {Op::kModulate, a, b}; }
constexpr Combine Add(Arg a, Arg b) { return {Op::kAdd, a, b}; }
constexpr Combine AddSigned(Arg a, Arg b) { return {Op::kAddSigned, a, b}; }
constexpr Combine BlendByTextureAlpha(Arg over, Arg under) { return {Op::kBlendTextureAlpha, over, under}; }
constexpr Combine BlendByFactorAlpha(Arg over, Arg under) { return {Op::kBlendFactorAlpha, over, under}; }
constexpr Combine BlendByCurrentAlpha(Arg over, Arg under) { return {Op::kBlendCurrentAlpha, over, under}; }
inline constexpr Combine kBumpEnvMap = {Op::kBumpEnvMap};

// Where a stage's texture coordinates come from. A pair enters the stage's matrix as (u, v, 1, 0), so its offset is in
// the third row; the camera-space vectors enter as (x, y, z, 1). A pair that the vertex lacks is (0, 0).
enum class TexCoords : uint8_t { kUv0, kUv1, kCameraPosition, kCameraReflection };
// How many results of the stage's matrix are used. kProjected3 divides the first two by the third.
enum class TexTransform : uint8_t { kDisable, kCount2, kCount3, kProjected3 };

struct Stage {
  Combine color;
  Combine alpha;
  TexCoords coords = TexCoords::kUv0;
  TexTransform transform = TexTransform::kDisable;
  // The texture is read at the vertices, from its largest level, and its colour interpolated between them: for a map
  // that changes little across a triangle, such as a cloud shadow over small plants. A cube map is read per pixel.
  bool perVertex = false;
  Sampler sampler;
  std::shared_ptr<const Texture> texture;
  Matrix matrix = kIdentity;
};

enum class LightKind : uint8_t { kPoint, kSpot, kDirectional };

// In world space.
struct Light {
  LightKind kind = LightKind::kPoint;
  Vec3 diffuse = {1, 1, 1};
  Vec3 specular = {};
  Vec3 position = {};
  Vec3 direction = {0, 0, 1};
  float range = 0;
  Vec3 attenuation = {1, 0, 0};  // constant, linear, quadratic
  float innerCone = 0;           // whole angles, in radians
  float outerCone = 0;
  float falloff = 1;
};

struct Material {
  Vec4 diffuse = {1, 1, 1, 1};
  Vec3 ambient = {1, 1, 1};
  Vec3 specular = {1, 1, 1};
  Vec3 emissive = {1, 1, 1};
  float power = 10;
};

// Per vertex. A lit vertex takes its colours from the material alone, never from its own.
struct Lighting {
  bool enabled = false;
  bool specular = false;
  bool normalizeNormals = false;
  Argb ambient = 0;
  Material material;
  uint64_t lightsOn = 0;  // a bit for each light
  std::array<Light, kLightCount> lights;
};

struct Depth {
  bool test = true;  // without it nothing is written either
  bool write = true;
  Compare compare = Compare::kLessEqual;
  float bias = 0;  // added to the depth of triangles
};

struct AlphaTest {
  bool enabled = false;
  Compare compare = Compare::kAlways;
  uint8_t reference = 0;
};

struct Blending {
  bool enabled = false;
  Blend source = Blend::kOne;
  Blend dest = Blend::kZero;
};

// Per pixel: by the depth in camera space under a perspective projection, else by the depth from 0 to 1.
struct Fog {
  bool enabled = false;
  FogMode mode = FogMode::kNone;
  float start = 0;
  float end = 1;
  Argb color = 0;
};

// What lies on the plane's negative side is not drawn.
struct ClipPlane {
  bool enabled = false;
  Vec4 inWorld = {};
  Vec4 inClipSpace = {};  // for effects, which tell the device no other position
};

struct Viewport {
  Rect rect;
  float minZ = 0;
  float maxZ = 1;

  bool operator==(const Viewport&) const = default;
};

struct State {
  State() {
    stages[0].color = Modulate(Arg::kTexture, Arg::kCurrent);
    stages[0].alpha = Select(Arg::kTexture);
    stages[1].coords = TexCoords::kUv1;
  }

  Viewport viewport;
  Depth depth;
  AlphaTest alphaTest;
  Blending blending;
  Cull cull = Cull::kCounterClockwise;
  Fill fill = Fill::kSolid;
  ClipPlane clipPlane;
  std::optional<Rect> scissor;  // draws change only this part of the target

  // An effect takes the place of all that follows it here.
  const Effect* effect = nullptr;

  Matrix world = kIdentity;
  Matrix view = kIdentity;
  Matrix projection = kIdentity;
  Fog fog;
  Argb textureFactor = 0xFFFFFFFF;
  Vec4 bumpMatrix = {};  // m00, m01, m10, m11
  std::array<Stage, kStageCount> stages;
  Lighting lighting;
};

}  // namespace gpu
