/*
 * Sets the clear values, depth 1, stencil 0 and the entity's colour, and clears with them, unless
 * the class's draw flag is off.
 */
#include "engine/scene/surfaces/clear.h"

#include "engine/entity/entity.h"
#include "engine/render/kernel/device.h"

void ENTCLEAR::RegisterProperties(PropertyList<ENTCLEAR>& props) {
  props.Caption("General:");
  props.Color3("color", &Self::color);
}

int ENTCLEAR::Draw() {
  if (!TestClassFlags(ECF_DRAW)) return kVisitChildren;
  D3dSetClearZ(1);
  D3dSetClearStencil(0);
  D3dSetClearColor(color);
  D3dClear(kClearAll);
  return kVisitChildren;
}
