#pragma once

#include "engine/ui/hud/readout.h"

// The stage's clock. Counting down, it beeps through its last seconds while it can be seen.
class HUDTIMER : public HUDREADOUT {
  CTL4_CLASS(HUDTIMER, HUDREADOUT, "HudTimer");

 public:
  int Init() override;
  int Start() override;
  int Update(float dt) override;
  int Draw() override;
  void SetFontName(std::string_view file) override;

  std::string Text() const;

  float value = 0;  // seconds
  bool countUp = false;
  bool clampPositive = true;  // shows a negative value as zero
  float initBeepStart = 0;    // the value at which the beeps begin

 private:
  ResRef<DS2SAMPLE> beep;
  float nextBeep = -1;
  bool drawnThisFrame = false;
};
