#pragma once

// All that a recipe needs to model with. mesh.h explains the space, shapes.h has the meshes to start from, and
// static_model.h and skinned_model.h each open with an example.

#include "tools/bake/kit/model/skinned_model.h"
#include "tools/bake/kit/model/static_model.h"
