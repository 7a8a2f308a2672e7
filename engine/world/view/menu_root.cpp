/*
 * Switches the view to pixel units before its children draw. Draw and DrawDev both go through
 * UsePixelSpace, but Draw can leave the projection alone or skip the children, as its two flags
 * say.
 */
#include "engine/world/view/menu_root.h"

#include "engine/entity/entity.h"
#include "engine/entity/view_steps.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"

void ENTMENUROOT::RegisterProperties(PropertyList<ENTMENUROOT>& props) {
  props.Caption("General:");
  AddName(props);
  props.Bool("draw", &Self::draw, true);
  props.Bool("drawRecurse", &Self::drawRecurse, true);
}

int ENTMENUROOT::Init() {
  Super::Init();
  SetDefaults();
  width = gD3d.renderWidth;
  height = gD3d.renderHeight;
  SetFlags(EF_SELECTED);  // so that the editor's selection pass has the projection when it reaches the children
  return 0;
}

int ENTMENUROOT::Draw() {
  if (!TestClassFlags(ECF_DRAW)) return kVisitChildren;
  if (draw) {
    D3dSetFogEnable(false);
    UsePixelSpace();
  }
  return drawRecurse ? kVisitChildren : kSkipChildren;
}

int ENTMENUROOT::DrawDev() {
  UsePixelSpace();
  return kVisitChildren;
}

void ENTMENUROOT::UsePixelSpace() const {
  // Init stored this size, so a later change of the surface does not reach it. A width of 0 means
  // that the current surface is followed instead.
  if (width != 0)
    ViewUsePixelSpace(width, height);
  else
    ViewUsePixelSpace(gD3d.renderWidth * D3dGetAspectScale(), gD3d.renderHeight);
}
