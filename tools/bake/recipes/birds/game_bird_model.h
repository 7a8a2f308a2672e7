#pragma once

#include "tools/bake/recipes/birds/bird_shape.h"

namespace bake {

// The skinned bird, with its clips and hit zones. `beat` is the seconds of one beat of its wings.
SkinnedModel GameBirdModel(const BirdShape& shape, const Material& material, float beat);

}  // namespace bake
