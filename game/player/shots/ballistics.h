#pragma once

#include "engine/platform/math/matrix.h"

// Moves an arrow or a bullet under gravity and the drag of the air, which is far greater sideways than along the
// forward axis of `orientation`. The time is rounded to whole sub-steps.
void FlyProjectile(VECTOR3& position, VECTOR3& velocity, const MAT4& orientation, float dt);
