#pragma once

#include "engine/entity/view_steps.h"

// Lets an entity of the 3D walk draw over its view, in pixels and without fog, for the length of a scope. The depth
// test is on again afterwards, as some models take that for granted.
class PixelSpaceScope {
 public:
  PixelSpaceScope();
  ~PixelSpaceScope();

 private:
  ClipSpaceScope matrices;
  bool fog = false;
};
