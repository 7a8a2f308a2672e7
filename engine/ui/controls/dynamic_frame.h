#pragma once

#include "engine/platform/math/spring.h"
#include "engine/ui/controls/panel_base.h"

// A coloured rectangle that glides, with its children, to the targets of its springs. They overwrite `pos`, `rotation`
// and `alpha` in every update, and all start at 0: a new frame grows out of its parent's corner.
class CTL4DYNAMICFRAME : public CTL4PANELBASE {
  CTL4_CLASS(CTL4DYNAMICFRAME, CTL4PANELBASE, "Ctl4DynamicFrame");

 public:
  int Init() override;
  int Recalc() override;
  int Update(float dt) override;
  int Draw() override;

  float morphTime = 0;  // the smooth time of all springs but the rotation's
  SPRINGVECTOR3 posSpring;
  FLTSPRING alphaSpring;
  SPRINGVECTOR3 rotSpring;
  FLTSPRING scaleSpring;
  float scale = 1;

 private:
  void StepSprings(float dt);
};
