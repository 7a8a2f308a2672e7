#pragma once

#include "tools/bake/kit/vegetation.h"

namespace bake::valley {

// The types of the valley's foliage entities. The trees are those of "Forest", and the rest those of "Undergrowth".
// Only far spruces, pictures in "Forest", take the slim and broad builds.
enum TreeType { kSpruce, kOak, kBirch, kSlimSpruce, kBroadSpruce };
enum UndergrowthType { kBush, kFern, kReeds };
enum GrassType { kLushGrass, kDryGrass, kDaisies, kAsters };

// They leave the lake, the trail and the meadow clear.
Plants Trees(const HeightField& ground);
Plants Undergrowth(const HeightField& ground);
// Only around the meadow, where the eye comes near the ground.
Plants Grass(const HeightField& ground);

std::vector<ShadowCaster> TreeShadows(const HeightField& ground);

}  // namespace bake::valley
