#pragma once

#include <optional>

#include "engine/platform/math/vector.h"

class ENTBASE;

enum class Scenery { kTree, kStaticObject, kTerrain, kWater };

// None for null and for anything else.
std::optional<Scenery> SceneryOf(const ENTBASE* entity);

// What a bullet throws up: dust with splinters, sparks or blades of grass, or ripples and a splash. The effects end by
// themselves; a world without "Last" shows only those of the water.
void ShowImpact(Scenery scenery, VECTOR3 point, VECTOR3 shotDirection);
