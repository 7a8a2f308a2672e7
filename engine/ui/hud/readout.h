#pragma once

#include "engine/ui/common/font_style.h"
#include "engine/ui/controls/control_base.h"

// A line of text that a screen's layout places: a control without a size, whose hAlign aligns the text on its place.
class HUDREADOUT : public CTL4BASE {
  ENT_BASE_CLASS(HUDREADOUT, CTL4BASE);

 public:
  int Init() override;
  int Recalc() override;

 protected:
  static void AddXY(PropertyList<HUDREADOUT> props);
  // The groups "Appearance:" and "Alignment".
  static void AddLook(PropertyList<HUDREADOUT> props);

  FontStyle Style() const { return {.color = color, .hAlign = hAlign, .kernBias = kernBias, .italic = italic}; }
};
