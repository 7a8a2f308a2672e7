/*
 * Shows a value as a coloured bar by handing the work to a COLORBAR3. Draw copies the control's
 * size into the bar each time, so a new width or height needs no other step to reach it.
 */
#include "engine/ui/controls/status_bar.h"

#include "engine/entity/entity.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/transforms.h"

void CTL4STATBAR3COLOR::RegisterProperties(PropertyList<CTL4STATBAR3COLOR>& props) {
  AddName(props);
  AddPosition(props);
  AddSize(props);
  AddRotation(props);
  props.Caption("Appearance");
  props.PackedColor("colorBack", PROP_FIELD(bar.backColor));
  props.PackedColor("colorLow", PROP_FIELD(bar.lowColor));
  props.PackedColor("colorMed", PROP_FIELD(bar.mediumColor));
  props.PackedColor("coloHigh", PROP_FIELD(bar.highColor));  // saved layouts spell the key this way
  AddAlignment(props);
  AddParentAlpha(props);
  AddEntityFlags(props);
}

int CTL4STATBAR3COLOR::Init() {
  bar.Init();
  width = 0.1f;
  return Super::Init();
}

int CTL4STATBAR3COLOR::Recalc() {
  LayOut();
  RecalcChildren();
  return 0;
}

int CTL4STATBAR3COLOR::Draw() {
  if (!TestFlags(EF_DRAW)) return kVisitChildren;
  // The rectangle starts at zero because the world matrix already carries the control's place and
  // rotation.
  bar.left = bar.top = 0;
  bar.right = width;
  bar.bottom = height;
  D3dSetWorld(GetWorldMatrix());
  // Fog would otherwise tint the bar's colours.
  D3dSetFogEnable(false);
  bar.Draw();
  return kVisitChildren;
}
