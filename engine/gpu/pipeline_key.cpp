/*
 * Reduces a draw state to a small key, dropping what cannot affect the result, so that equivalent
 * states compare and hash alike. MakePipelineKey first brings the texture stages into canonical
 * form, then picks at most eight lights and settles the remaining flags. IsCertainlyOpaque relies
 * on the key's combines being canonical already. A light choice holds pointers into the state it
 * was made from, so it must not outlive that state.
 */
#include "engine/gpu/pipeline_key.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <type_traits>

#include "engine/gpu/texture.h"

namespace gpu {
namespace {

// Keys are compared and hashed byte by byte, so a padding byte could make two equal keys differ.
static_assert(std::has_unique_object_representations_v<PipelineKey>);

// The less, the more a light matters to an object.
float Remoteness(const Light& light, const State& state) {
  // No squared distance is below -1, so a nearer light cannot displace these. Light 0 is known by
  // its address, so the light passed in must be the state's own element, not a copy.
  if (light.kind == LightKind::kDirectional || &light == &state.lighting.lights[0]) return -1;
  float squared = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float offset = light.position[axis] - state.world[3][axis];
    squared += offset * offset;
  }
  return squared;
}

void Offer(LightChoice& choice, const Light& light, const State& state) {
  if (choice.count < kLightsPerDraw) {
    choice.lights[choice.count++] = &light;
    return;
  }
  const auto byRemoteness = [&](const Light* a, const Light* b) {
    return Remoteness(*a, state) < Remoteness(*b, state);
  };
  const auto remotest = std::max_element(choice.lights.begin(), choice.lights.end(), byRemoteness);
  // Only a strictly nearer light takes the place: at squared distances 4 and 4 the one already
  // chosen stays.
  if (byRemoteness(&light, *remotest)) *remotest = &light;
}

// The same computation, spelt one way only.
Combine Canonical(Combine combine) {
  switch (combine.op) {
    case Op::kDisable:
      return Select(Arg::kCurrent);
    case Op::kSelectArg1:
      return Select(combine.arg1);
    case Op::kSelectArg2:
      return Select(combine.arg2);
    case Op::kBumpEnvMap:
      return kBumpEnvMap;
    case Op::kModulate:
    case Op::kAdd:
    case Op::kAddSigned:
      // These operations give the same result with their arguments swapped, so Modulate(kTexture,
      // kCurrent) and Modulate(kCurrent, kTexture) both end up with kCurrent first.
      return {combine.op, std::min(combine.arg1, combine.arg2), std::max(combine.arg1, combine.arg2)};
    default:
      return combine;
  }
}

bool ReadsTexture(Combine combine) {
  const auto isTexture = [](Arg arg) { return arg == Arg::kTexture || arg == Arg::kInvTexture; };
  // An argument that the operation ignores must not count here, which holds because KeyOf passes
  // canonical combines. kBumpEnvMap counts through its default first argument, kTexture.
  return combine.op == Op::kBlendTextureAlpha || isTexture(combine.arg1) || isTexture(combine.arg2);
}

PipelineKey::Stage KeyOf(const Stage& stage) {
  PipelineKey::Stage key = {.color = Canonical(stage.color), .alpha = Canonical(stage.alpha)};
  if (stage.texture && (ReadsTexture(key.color) || ReadsTexture(key.alpha))) {
    key.texture = stage.texture->Desc().cube ? TextureKind::kCube : TextureKind::kFlat;
    key.coords = stage.coords;
    key.transform = stage.transform;
    if (key.transform == TexTransform::kCount3)
      key.transform = TexTransform::kCount2;  // the texture takes what it needs
    key.perVertex = stage.perVertex && key.texture == TextureKind::kFlat;
  }
  return key;
}

void AddLights(PipelineKey& key, const Lighting& lighting, const LightChoice& choice) {
  key.lightCount = static_cast<uint8_t>(choice.count);
  for (int i = 0; i < choice.count; ++i) {
    key.lights[i] = choice.lights[i]->kind;
    key.specular |= choice.lights[i]->specular != Vec3{};
  }
  key.specular &= lighting.specular && lighting.material.specular != Vec3{};
}

}  // namespace

LightChoice ChooseLights(const State& state) {
  LightChoice choice;
  // Clearing the lowest set bit each round visits the lights in rising order: 0b1010 offers light
  // 1, then light 3.
  for (uint64_t on = state.lighting.lightsOn; on != 0; on &= on - 1)
    Offer(choice, state.lighting.lights[std::countr_zero(on)], state);

  auto unsorted = choice.lights.begin();
  const auto end = unsorted + choice.count;
  // What neither pass claims, the spot lights, is left at the end.
  for (const LightKind kind : {LightKind::kDirectional, LightKind::kPoint})
    unsorted = std::partition(unsorted, end, [kind](const Light* light) { return light->kind == kind; });
  return choice;
}

size_t PipelineKeyHash::operator()(const PipelineKey& key) const {
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(&key), sizeof key});
}

PipelineKey MakePipelineKey(const State& state, const VertexLayout& layout, LightChoice& lights) {
  PipelineKey key;
  bool usesNormal = false;
  for (const Stage& stage : state.stages) {
    if (stage.color.op == Op::kDisable) break;
    PipelineKey::Stage& added = key.stages[key.stageCount++] = KeyOf(stage);
    usesNormal |= added.coords == TexCoords::kCameraReflection;
    // The bump of the stage before moves each pixel's coordinates.
    if (key.stageCount > 1 && key.stages[key.stageCount - 2].color.op == Op::kBumpEnvMap) added.perVertex = false;
  }

  key.lit = state.lighting.enabled && !layout.inPixels;
  if (key.lit) {
    // Without normals the draw still counts as lit, but no light takes part.
    lights = layout.normal != VertexLayout::kAbsent ? ChooseLights(state) : LightChoice{};
    AddLights(key, state.lighting, lights);
  } else {
    key.vertexColor = layout.diffuse != VertexLayout::kAbsent;
    key.specular = state.lighting.specular && layout.specular != VertexLayout::kAbsent;
  }
  key.normalizeNormals = state.lighting.normalizeNormals && (usesNormal || key.lightCount > 0);
  key.fog = state.fog.enabled && state.fog.mode == FogMode::kLinear;
  key.clip = state.clipPlane.enabled;
  key.alphaTest = EffectiveCompare(state.alphaTest);
  return key;
}

bool IsCertainlyOpaque(const PipelineKey& key, const State& state, unsigned opaqueTextures) {
  const bool diffuse = key.lit ? state.lighting.material.diffuse[3] >= 1 : !key.vertexColor;
  const bool factor = state.textureFactor >> 24 == 0xFF;
  bool current = diffuse;
  for (int i = 0; i < key.stageCount; ++i) {
    const bool texture = key.stages[i].texture == TextureKind::kNone || (opaqueTextures >> i & 1);
    // In the order of Arg. Nothing is known of the inverses.
    const std::array<bool, 8> isOne = {current, diffuse, texture, factor};
    const Combine alpha = key.stages[i].alpha;
    const bool a = isOne[static_cast<size_t>(alpha.arg1)], b = isOne[static_cast<size_t>(alpha.arg2)];
    // Results are kept within 0..1, so a single argument of 1 is enough for kAdd. The other
    // operations need both: kAddSigned then gives 1 + 1 - 0.5, cut to 1, and a blend of two ones
    // is one whatever its weight.
    current = alpha.op == Op::kSelectArg1 ? a : alpha.op == Op::kAdd ? a || b : a && b;
  }
  return current;
}

Compare AlphaTestOfOpaque(const AlphaTest& test) {
  bool passes = false;
  // The alpha being compared is 255, so under kGreater a reference of 254 passes and one of 255
  // fails.
  switch (EffectiveCompare(test)) {
    case Compare::kNever:
    case Compare::kLess:
      passes = false;
      break;
    case Compare::kEqual:
    case Compare::kLessEqual:
      passes = test.reference == 0xFF;
      break;
    case Compare::kGreater:
    case Compare::kNotEqual:
      passes = test.reference != 0xFF;
      break;
    case Compare::kGreaterEqual:
    case Compare::kAlways:
      passes = true;
      break;
  }
  return passes ? Compare::kAlways : Compare::kNever;
}

}  // namespace gpu
