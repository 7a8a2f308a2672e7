#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/math/geometry.h"

// The twelve edges of a box, unlit and without fog. Without a matrix the box is in world space.
void EntDevDrawBox(const BOX3& box, const MAT4* matrix, uint32_t argb);

// Green text in the debug font at a point of the world.
void EntDevDrawLabel(VECTOR3 point, std::string_view text);
