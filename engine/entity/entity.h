#pragma once

// All that the source file of an entity class needs. Its header needs only the header of its base class.

#include "engine/entity/ent_base.h"
#include "engine/entity/ent_registry.h"
#include "engine/entity/ent_tree.h"
#include "engine/property/property_list.h"
