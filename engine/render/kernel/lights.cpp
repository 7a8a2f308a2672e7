/*
 * Keeps the table of lights and mirrors it into the lighting part of gRenderState.pipeline, which
 * the next draw uses. The setters go through Change, which checks the index, edits the record in
 * gLights and has Send rewrite the pipeline's entry and its on bit. A record changed directly in
 * gLights therefore does not reach drawing until it is sent. The two queries at the end only read
 * the table and the ambient colour.
 */
#include "engine/render/kernel/lights.h"

#include <algorithm>
#include <bitset>

#include "engine/platform/convert.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"

std::array<D3DLIGHTINFO, gpu::kLightCount> gLights;

namespace {

// What the attenuation's divisor gains by the end of the range: for a range of 100 the quadratic
// factor is 10 / 10000 = 0.001, and at distance 100 the divisor is 1 + 0.001 * 10000 = 11.
constexpr float kDimmingAtRange = 10;
constexpr float kOuterConeFactor = 1.5f;
constexpr float kFarthestLight = 99999.9f;

gpu::LightKind KindOf(int type) {
  if (type == kLightSpot) return gpu::LightKind::kSpot;
  return type == kLightDirectional ? gpu::LightKind::kDirectional : gpu::LightKind::kPoint;
}

void Send(int index) {
  const D3DLIGHTINFO& light = gLights[index];
  gpu::Lighting& lighting = gRenderState.pipeline.lighting;
  lighting.lights[index] = {.kind = KindOf(light.type),
                            .diffuse = ToGpu(light.diffuse),
                            .specular = ToGpu(light.specular),
                            .position = ToGpu(light.position),
                            .direction = ToGpu(light.direction),
                            .range = light.range,
                            .attenuation = ToGpu(light.attenuation),
                            .innerCone = light.theta,
                            .outerCone = light.phi,
                            .falloff = light.falloff};
  // The one is 64 bits wide so that an index past 31 still finds its bit; index 3 gives 8. A
  // disabled light keeps its entry and loses only this bit.
  const uint64_t bit = uint64_t{1} << index;
  lighting.lightsOn = light.enabled ? lighting.lightsOn | bit : lighting.lightsOn & ~bit;
}

// Edits a light's record and passes it on to the pipeline.
void Change(int index, const auto& edit) {
  if (!IsIndexOf(index, gLights)) return;
  edit(gLights[index]);
  Send(index);
}

template <class Value>
void Set(int index, Value D3DLIGHTINFO::*field, Value value) {
  Change(index, [&](D3DLIGHTINFO& light) { light.*field = value; });
}

void UpdateAttenuation(D3DLIGHTINFO& light) {
  const bool quadratic = light.attenuationMode == kAttenuationQuadratic;
  light.attenuation = {1, 0, quadratic ? kDimmingAtRange / FltSquare(light.range) : 0};
}

// -1 when there is none.
int NearestLight(VECTOR3 point, const std::bitset<gpu::kLightCount>& taken) {
  int nearest = -1;
  // A light this far away or farther is not found. The strict comparison below gives a tie to the
  // lower index, and a directional light too is measured by its position.
  float nearestDistance = kFarthestLight;
  for (int i = 0; i < gpu::kLightCount; ++i) {
    if (!gLights[i].enabled || taken[i]) continue;
    const float distance = Vec3Distance(point, gLights[i].position);
    if (distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

int D3dLightAlloc() {
  for (int i = 0; i < gpu::kLightCount; ++i) {
    if (gLights[i].allocated) continue;
    // A fresh record wipes what the slot's last user had set. Its attenuation is the default one
    // until the range or the mode is set.
    gLights[i] = {.allocated = true, .enabled = true};
    Send(i);
    return i;
  }
  return -1;
}

void D3dLightFree(int index) {
  Change(index, [](D3DLIGHTINFO& light) { light.allocated = light.enabled = false; });
}

void D3dLightEnable(int index, bool on) { Set(index, &D3DLIGHTINFO::enabled, on); }
void D3dLightSetType(int index, int type) { Set(index, &D3DLIGHTINFO::type, type); }
void D3dLightSetPosition(int index, VECTOR3 position) { Set(index, &D3DLIGHTINFO::position, position); }
void D3dLightSetDirection(int index, VECTOR3 direction) { Set(index, &D3DLIGHTINFO::direction, direction); }
void D3dLightSetDiffuse(int index, VECTOR3 color) { Set(index, &D3DLIGHTINFO::diffuse, color); }
void D3dLightSetSpecular(int index, VECTOR3 color) { Set(index, &D3DLIGHTINFO::specular, color); }

void D3dLightSetRange(int index, float range) {
  Change(index, [range](D3DLIGHTINFO& light) {
    light.range = range;
    UpdateAttenuation(light);
  });
}

void D3dLightSetAttenuationMode(int index, int mode) {
  Change(index, [mode](D3DLIGHTINFO& light) {
    light.attenuationMode = mode;
    UpdateAttenuation(light);
  });
}

void D3dLightSetSpotCone(int index, float angle) {
  Change(index, [angle](D3DLIGHTINFO& light) {
    light.theta = angle;
    light.phi = kOuterConeFactor * angle;
    light.falloff = 1;
  });
}

void D3dLightsReapply() {
  for (int i = 0; i < gpu::kLightCount; ++i)
    if (gLights[i].enabled) Send(i);
}

int D3dLightsNearest(VECTOR3 point, std::span<const D3DLIGHTINFO*> nearest) {
  std::fill(nearest.begin(), nearest.end(), nullptr);
  std::bitset<gpu::kLightCount> taken;
  for (const D3DLIGHTINFO*& entry : nearest) {
    const int index = NearestLight(point, taken);
    if (index < 0) break;
    taken.set(index);
    // Points into the table, so the entry follows later changes to that slot, even its reuse by
    // another light.
    entry = &gLights[index];
  }
  return static_cast<int>(taken.count());
}

VECTOR3 D3dLightsShadeNormal(VECTOR3 normal) {
  VECTOR3 color = gRenderState.ambient;
  // A light's direction runs away from it, so the dot product is negated: a normal of (0, 1, 0)
  // under a direction of (0, -1, 0) gets the full diffuse colour, and a surface turned away gets 0
  // instead of a negative share.
  for (const D3DLIGHTINFO& light : gLights)
    if (light.allocated && light.type == kLightDirectional)
      color += light.diffuse * std::max(0.0f, -Vec3Dot(normal, light.direction));
  return Vec3Min(color, {1, 1, 1});
}
