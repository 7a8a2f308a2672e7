#pragma once

#include "engine/ui/controls/control_base.h"

// A control that carries others: moving it lays it out at once, and Shutdown may give it some time before it goes.
class CTL4PANELBASE : public CTL4BASE {
  ENT_BASE_CLASS(CTL4PANELBASE, CTL4BASE);

 public:
  int Init() override;
  int Start() override { return Recalc(); }
  int Shutdown() override;
  void SetScreenPos(float x, float y) override { SetPosV({x, y, 0}); }
  void SetPosV(VECTOR3 position);

  float fadeOutPeriod = 0;  // seconds from Shutdown to destruction

 protected:
  static void AddGeometry(PropertyList<CTL4PANELBASE> props);
  // Runs the time after Shutdown. False once that has destroyed the control and its children.
  bool SurvivesFadeOut();
  // From 1 at Shutdown to 0 at the end.
  float FadeOutShare() const { return fadeTimer > 0 && fadeOutPeriod > 0 ? fadeTimer / fadeOutPeriod : 1; }

 private:
  float fadeTimer = 0;
};
