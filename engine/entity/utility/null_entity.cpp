/*
 * Registers the name as the one property of this node.
 */
#include "engine/entity/utility/null_entity.h"

#include "engine/entity/entity.h"

void ENTNULL::RegisterProperties(PropertyList<ENTNULL>& props) { AddName(props); }
