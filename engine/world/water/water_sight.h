#pragma once

#include "engine/gpu/types.h"

// The part of the picture in which some water in view can be seen past the ground, widened by how far each water's
// bumps shift where its reflection is read, in pixels of a target of that size. Never smaller than what is seen:
// within `around`, the rectangle of all the water in view so widened, which it gives whole where it cannot tell (a
// rolled camera, a parallel projection, an eye below a water or over one, a clip plane). Empty when no water can be
// seen.
gpu::Rect SeenWaterArea(gpu::Rect around, int width, int height);
