#pragma once

#include "engine/ui/controls/control_base.h"

// What is clicked, with the mouse or the select key. Every click toggles `checked`, before the screen hears of it.
class CTL4BUTTONBASE : public CTL4BASE {
  ENT_BASE_CLASS(CTL4BUTTONBASE, CTL4BASE);

 public:
  int Update(float dt) override;
  int Recalc() override { return 1; }
  int HandleInput(const SLINPUTEVENT& event) override;
  void OnFocus() override;
  void Disable() override;
  void Release() override;

  void StartFocusTimer();
  // A click never unchecks a radio button.
  void SetRadioMode(bool on) { radio = on; }
  // This button and its siblings of the same radio group.
  void UncheckGroup() {
    if (radioGroup >= 0) ClearRadioGroup();
  }
  // Checking unchecks the rest of the group.
  void SetChecked(bool on);

  float focusTimer = 0;  // seconds

 protected:
  bool radio = false;

 private:
  void FollowPointer(float x, float y);

  bool hover = false;
};
