/*
 * Registers the terrain's properties and draws its core, with cloud shadows only when both the
 * entity and cloudShadowsEnabled allow them.
 */
#include "engine/world/terrain/terrain2.h"

#include "engine/entity/entity.h"

void ENTTERRAIN2::RegisterProperties(PropertyList<ENTTERRAIN2>& props) {
  AddName(props);
  AddDrawLayer(props);
  AddGridProperties(props);
  AddDebugProperties(props);
}

int ENTTERRAIN2::Draw() {
  if (core && ShouldDraw()) DrawCore(drawCloudShadows && cloudShadowsEnabled);
  return kVisitChildren;
}
