#pragma once

// Everything that a recipe needs to paint a texture.

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/paint/canvas.h"
#include "tools/bake/kit/paint/filters.h"
#include "tools/bake/kit/paint/image_files.h"
#include "tools/bake/kit/paint/noise.h"
#include "tools/bake/kit/paint/typeface.h"
