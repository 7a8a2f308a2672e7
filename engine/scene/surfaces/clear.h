#pragma once

#include "engine/entity/ent_typical.h"

// Clears the viewport's colour, depth and stencil when the draw walk reaches it: a plain background for what follows.
class ENTCLEAR : public ENTTYPICAL {
  ENT_CLASS(ENTCLEAR, ENTTYPICAL, "Clear");

 public:
  int Draw() override;

  VECTOR3 color = {1, 1, 1};

 private:
  static void RegisterProperties(PropertyList<ENTCLEAR>& props);
};
