#pragma once

#include "engine/render/model/color_bar.h"
#include "engine/ui/controls/control_base.h"

// A bar that fills from the left, in one of three colours by how full it is.
class CTL4STATBAR3COLOR : public CTL4BASE {
  CTL4_CLASS(CTL4STATBAR3COLOR, CTL4BASE, "Ctl4StatBar3Color");

 public:
  int Init() override;
  int Start() override { return Recalc(); }
  int Shutdown() override { return 0; }
  int Recalc() override;
  int Draw() override;

  // From 0 to 1; any other value is drawn past the ends.
  void SetValue(float value) { bar.value = value; }

  COLORBAR3 bar;
};
