#pragma once

#include "tools/bake/kit/vegetation.h"

namespace bake::winter_ridge {

// The types of the ridge's foliage entities. The trees are those of "Forest", and the rest those of "Undergrowth".
enum TreeType { kSpruce, kBirch, kOak };
enum UndergrowthType { kBush, kDeadGrass };
// Pale straw, dry grass, frosted seed heads and heather.
enum GrassType { kStraw, kDryGrass, kSeedHeads, kHeather };

// They leave the shelf, the trail and the lines of fire clear.
Plants Trees(const HeightField& ground);
Plants Undergrowth(const HeightField& ground);
// Only around the shelf, where the eye comes near the ground, and where the wind has thinned the snow.
Plants Grass(const HeightField& ground);
std::vector<ShadowCaster> TreeShadows(const HeightField& ground);

}  // namespace bake::winter_ridge
