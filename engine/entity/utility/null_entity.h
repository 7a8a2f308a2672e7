#pragma once

#include "engine/entity/ent_base.h"

// A node that only groups its children.
class ENTNULL : public ENTBASE {
  ENT_CLASS(ENTNULL, ENTBASE, "EntNull");

  static void RegisterProperties(PropertyList<ENTNULL>& props);
};
