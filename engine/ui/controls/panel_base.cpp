/*
 * Gives panels a delayed end: Shutdown only starts a timer when there is a fade-out period, and
 * SurvivesFadeOut, called from a derived class's Update, counts it down and destroys the panel.
 */
#include "engine/ui/controls/panel_base.h"

#include "engine/entity/entity.h"
#include "engine/platform/frame_clock.h"

void CTL4PANELBASE::AddGeometry(PropertyList<CTL4PANELBASE> props) {
  props.Caption("Position, Size, Rotation");
  AddPosition(props);
  AddSize(props);
  AddRotation(props);
}

int CTL4PANELBASE::Init() {
  Super::Init();
  SetDefaults();
  useParentAlpha = false;
  return 0;
}

int CTL4PANELBASE::Shutdown() {
  if (fadeOutPeriod <= 0) return Super::Shutdown();
  fadeTimer = fadeOutPeriod;
  return 0;
}

void CTL4PANELBASE::SetPosV(VECTOR3 position) {
  pos = position;
  Recalc();
}

// After false the object is gone, so the caller must not touch its members.
bool CTL4PANELBASE::SurvivesFadeOut() {
  if (fadeTimer <= 0) return true;
  fadeTimer -= GameFrameTime;
  if (fadeTimer > 0) return true;
  Destroy();
  return false;
}
