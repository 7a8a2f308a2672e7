#pragma once

#include "engine/platform/math/spring.h"

// A slow sway: two values drift to new random targets in -1..1 once a period. Their owner multiplies them by the
// magnitude, which ramps up while the wobble is on.
struct CAMWOBBLE {
  CAMWOBBLE();

  void Reset();
  // Neither does anything the second time.
  void On();
  void Off();
  void Update(float dt);

  float magMin = 0;
  float magMax = 0;
  float rampTime = 1;
  float period = 1;
  bool on = false;
  float timer = 0.05f;  // seconds to the next targets

  FLTSPRING swayX;
  FLTSPRING swayY;
  FLTSPRING magnitude;
};
