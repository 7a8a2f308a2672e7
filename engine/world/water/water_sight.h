#pragma once

#include <limits>

#include "engine/gpu/types.h"
#include "engine/platform/math/vector.h"

// The pixels of the view that points of it cover, each widened by a margin.
struct PictureBounds {
  // A clip position in front of the eye (w > 0).
  void Add(const VECTOR4& clip, float marginX, float marginY);
  bool IsEmpty() const { return !(low.x <= high.x && low.y <= high.y); }
  // Cut to a target of that size.
  gpu::Rect Within(int width, int height) const;

  struct Pixel {
    float x, y;
  };
  Pixel low = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  Pixel high = {-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
};

// The part of the picture in which some water in view can be seen past the ground, widened by how far each water's
// bumps shift where its reflection is read, in pixels of a target of that size. Never smaller than what is seen:
// within `around`, the rectangle of all the water in view so widened, which it gives whole where it cannot tell (a
// rolled camera, a parallel projection, an eye below a water or over one, a clip plane). Empty when no water can be
// seen.
gpu::Rect SeenWaterArea(gpu::Rect around, int width, int height);
