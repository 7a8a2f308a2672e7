#pragma once

#include <cstring>

#include "engine/gpu/buffer.h"
#include "engine/gpu/state.h"

namespace gpu {

// The lights that take part in a draw.
struct LightChoice {
  std::array<const Light*, kLightsPerDraw> lights = {};
  int count = 0;
};

// Sorted by kind, so that the order in which lights were made does not multiply the programs.
LightChoice ChooseLights(const State& state);

enum class TextureKind : uint8_t { kNone, kFlat, kCube };

// All that shapes the code of a fixed-function program. What cannot affect the picture is left at its default, so that
// states which look alike share one program. It is made of bytes alone, and is compared and hashed as such.
struct PipelineKey {
  struct Stage {
    Combine color;
    Combine alpha;
    TextureKind texture = TextureKind::kNone;
    TexCoords coords = TexCoords::kUv0;
    TexTransform transform = TexTransform::kDisable;
    bool perVertex = false;
  };

  bool operator==(const PipelineKey& other) const { return std::memcmp(this, &other, sizeof other) == 0; }

  uint8_t stageCount = 0;
  std::array<Stage, kStageCount> stages;
  bool lit = false;
  bool vertexColor = false;
  bool specular = false;
  bool normalizeNormals = false;
  uint8_t lightCount = 0;
  std::array<LightKind, kLightsPerDraw> lights = {};
  bool fog = false;
  bool clip = false;
  Compare alphaTest = Compare::kAlways;
};

struct PipelineKeyHash {
  size_t operator()(const PipelineKey& key) const;
};

// `lights` is left empty unless the draw is lit.
PipelineKey MakePipelineKey(const State& state, const VertexLayout& layout, LightChoice& lights);

// kAlways when the test is off.
constexpr Compare EffectiveCompare(const AlphaTest& test) { return test.enabled ? test.compare : Compare::kAlways; }

// Whether every pixel is certain to have an alpha of 1; `opaqueTextures` has a bit for each stage whose texture has.
// Blending and the alpha test can then be left out, which a software rasteriser repays well.
bool IsCertainlyOpaque(const PipelineKey& key, const State& state, unsigned opaqueTextures);
// What the alpha test comes to for such pixels: kAlways or kNever.
Compare AlphaTestOfOpaque(const AlphaTest& test);

}  // namespace gpu
