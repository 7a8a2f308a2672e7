#pragma once

#include <cstdint>

#include "engine/entity/ent_base.h"
#include "engine/render/kernel/render_state.h"

// Fog of a backdrop's own, in place of the environment's.
struct FogOverride {
  // `field` leads from the entity to its FogOverride.
  template <class T>
  static void AddProperties(PropertyList<T>& props, FogOverride T::*field) {
    const auto part = [field](auto member) {
      return [=](T & self) -> auto& { return self.*field.*member; };
    };
    props.Bool("fogOverride", part(&FogOverride::enabled), true);
    props.Float("fogStart", part(&FogOverride::start)).Range(-1000, 5000, 100);
    props.Float("fogEnd", part(&FogOverride::end), 5000).Range(-1000, 5000, 100);
    props.PackedColor("fogColor", part(&FogOverride::color));
  }

  // Does nothing unless it is enabled.
  void Apply() const;

  bool enabled = false;
  float start = 0;
  float end = 5000;
  uint32_t color = 0xFFFFFFFF;
};

// Puts all fog states back at the end of a scope.
class FogScope {
 public:
  FogScope() = default;
  ~FogScope();
  FogScope(const FogScope&) = delete;
  FogScope& operator=(const FogScope&) = delete;

 private:
  gpu::Fog fog = gRenderState.pipeline.fog;
  float start = gRenderState.fogStart;
  float end = gRenderState.fogEnd;
  VECTOR3 color = gRenderState.fogColor;
};
