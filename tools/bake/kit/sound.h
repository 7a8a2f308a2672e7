#pragma once

// Everything that a recipe needs to synthesise a sound.

#include "tools/bake/core/recipe.h"
#include "tools/bake/kit/sound/effects.h"
#include "tools/bake/kit/sound/sequencer.h"
#include "tools/bake/kit/sound/sound_files.h"
#include "tools/bake/kit/sound/sources.h"
