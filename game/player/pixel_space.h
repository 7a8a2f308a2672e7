#pragma once

#include "engine/entity/view_steps.h"

// Lets an entity of the 3D walk draw over its view, in pixels and without fog, for the length of a scope.
class PixelSpaceScope {
 public:
  PixelSpaceScope();
  ~PixelSpaceScope();

 private:
  ClipSpaceScope matrices;
  bool fog = false;
};
