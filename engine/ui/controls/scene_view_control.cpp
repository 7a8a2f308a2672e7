/*
 * Ties a scene view's viewport to a control's rectangle. Start looks the view up by name from the
 * root, and each Recalc then copies the control's corner and size to it in whole pixels.
 */
#include "engine/ui/controls/scene_view_control.h"

#include "engine/entity/entity.h"
#include "engine/platform/convert.h"
#include "engine/world/view/scene_view.h"

void CTL4SCENEVIEW::RegisterProperties(PropertyList<CTL4SCENEVIEW>& props) {
  AddName(props);
  props.Caption("Position");
  AddPosition(props);
  AddWidth(props);
  AddHeight(props);
  props.Caption("Reference");
  props.String("sceneViewName", &Self::sceneViewName, kMaxNameLength + 1);
  AddAlignment(props);
  props.Caption("Entity Flags:");
  AddFlags(props, {EF_DRAW});
}

int CTL4SCENEVIEW::Init() {
  Super::Init();
  SetDefaults();
  return 0;
}

int CTL4SCENEVIEW::Start() {
  sceneView = EntFind<ENTSCENEVIEW>(GetRoot(), sceneViewName);
  Recalc();
  return 0;
}

int CTL4SCENEVIEW::Recalc() {
  // Without a scene view the control is not even placed.
  if (!sceneView) return 1;
  // Must come before the world matrix is read, or the viewport would get the old corner.
  PlaceAt(pos);
  const auto pixels = [](float length) { return ToInt(length + 0.5f); };
  const VECTOR3 corner = GetWorldMatrix().Position();
  sceneView->x = pixels(corner.x);
  sceneView->y = pixels(corner.y);
  sceneView->width = pixels(width);
  sceneView->height = pixels(height);
  return Super::Recalc();
}
