#pragma once

#include <optional>
#include <utility>

#include "engine/gpu/device.h"

namespace gpu::gl {

// An area of a target as OpenGL counts the rows of the window: from the bottom.
inline Rect FromBottom(const Rect& area, int height) {
  return {area.x, height - area.y - area.height, area.width, area.height};
}

// The states that are not a program's business. It tells the driver only what has changed.
class RasterState {
 public:
  // For a newly bound target of that height. Upright for the window, whose rows OpenGL counts from the bottom; every
  // other target holds its picture top row first, upside down to OpenGL.
  void SetTarget(int height, bool upright);
  // `opaque` promises that every pixel drawn has an alpha of 1.
  void Apply(const State& state, bool opaque);
  // Clears an area of the bound framebuffer, or all of it.
  void Clear(const std::optional<Rect>& area, const ClearValues& values);
  // For a copy between framebuffers, which the scissor would cut. The next draw sets its own again.
  void DropScissor();

 private:
  void SetViewport(const Viewport& wanted);
  void SetDepth(const Depth& depth);
  void SetDepthWrite(bool on);
  void SetBlending(const Blending& blending, bool opaque);
  void SetCull(Cull cull);
  void SetScissor(const std::optional<Rect>& area);
  // An area of the target as OpenGL counts its rows.
  Rect InRows(const Rect& area) const;
  void SendViewport();
  void SendScissor();

  int targetHeight = 0;
  bool upright = false;
  // As in a new context.
  Viewport viewport;
  bool depthTest = false;
  bool depthWrite = true;
  Compare depthCompare = Compare::kLess;
  float depthBias = 0;
  bool blend = false;
  std::pair<Blend, Blend> blendFactors = {Blend::kOne, Blend::kZero};
  bool culling = false;
  Cull culled = Cull::kCounterClockwise;
  Fill fill = Fill::kSolid;
  bool clip = false;
  std::optional<Rect> scissor;
};

}  // namespace gpu::gl
