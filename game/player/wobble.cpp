/*
 * Gives a random sway and a strength for it, each smoothed by a spring. Update has to go on after
 * Off, or the strength would never fade out.
 */
#include "game/player/wobble.h"

#include <initializer_list>

#include "engine/platform/random.h"

namespace {

constexpr float kFadeTime = 0.25f;

}  // namespace

CAMWOBBLE::CAMWOBBLE() { magnitude.SetSmoothTime(kFadeTime); }

void CAMWOBBLE::Reset() {
  swayX.Reset(0);
  swayY.Reset(0);
  Off();
}

void CAMWOBBLE::On() {
  if (on) return;
  on = true;
  // Starts again from magMin even when an earlier fade is still under way.
  magnitude.Reset(magMin);
  magnitude.SetTarget(magMax);
  magnitude.SetSmoothTime(rampTime);
}

void CAMWOBBLE::Off() {
  if (!on) return;
  on = false;
  magnitude.SetTarget(0);
  magnitude.SetSmoothTime(kFadeTime);
}

void CAMWOBBLE::Update(float dt) {
  for (FLTSPRING* spring : {&swayX, &swayY, &magnitude}) spring->Update(dt);
  timer -= dt;
  if (timer > 0) return;
  // Time past zero is dropped, so a long frame brings one new pair of targets, not several.
  timer = period;
  for (FLTSPRING* sway : {&swayX, &swayY}) {
    sway->SetTarget(SlRandFloatRange(-1, 1));
    sway->SetSmoothTime(period);
  }
}
