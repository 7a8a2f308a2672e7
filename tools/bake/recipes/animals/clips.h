#pragma once

#include "tools/bake/recipes/animals/quadruped.h"

namespace bake {

// All that the game plays. The feet keep pace with 0.95 m/s walking and 7.5 m/s running, times the square root of
// the height.
void AddClips(SkinnedModel& model, const Quadruped& animal);

}  // namespace bake
