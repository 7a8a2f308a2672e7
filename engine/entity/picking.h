#pragma once

#include "engine/platform/math/matrix.h"

// The view that turns a point of the screen into a ray. Cameras set it whenever they are asked for their view.
void GameSetPickViewMatrix(const MAT4& view);
const MAT4& GameGetPickViewMatrix();
void GameSetPickFov(float radians);
void GameSetPickAspect(float width, float height);
void GameResetPickView();

// x and y run from -1 to 1, to the right and upwards; outside that the result is false and nothing is written. The
// origin lies 0.2 in front of the eye, and the direction is a unit vector.
bool GameScreenToWorldRay(float x, float y, VECTOR3& origin, VECTOR3& direction);
