#pragma once

#include "engine/entity/ent_queries.h"

// Makes a camera's view the one that turns points of the screen into rays, and gives it back: the end of a GetView.
ENTVIEWINFO ShareWithPicking(const ENTVIEWINFO& view);
