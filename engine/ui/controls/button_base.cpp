/*
 * Turns pointer, mouse button and select events into a button's state and its `checked` mark. A
 * pointer move or a mouse press sets `hover`; a release leads to Release, which changes the mark
 * before the base class handles it. Gaining the focus starts a timer that Update counts down.
 */
#include "engine/ui/controls/button_base.h"

#include "engine/platform/frame_clock.h"
#include "engine/platform/input/input_event.h"

namespace {

constexpr float kFocusTime = 0.25f;

}  // namespace

int CTL4BUTTONBASE::Update(float dt) {
  if (focusTimer >= 0) focusTimer -= GameFrameTime;
  return Super::Update(dt);
}

void CTL4BUTTONBASE::StartFocusTimer() { focusTimer = kFocusTime; }

void CTL4BUTTONBASE::OnFocus() {
  Super::OnFocus();
  StartFocusTimer();
}

void CTL4BUTTONBASE::Disable() {
  // Otherwise a mouse release after the button is enabled again could still count as over it.
  hover = false;
  Super::Disable();
}

void CTL4BUTTONBASE::SetChecked(bool on) {
  // This comes first, since clearing the group takes this button's own mark too.
  if (on) UncheckGroup();
  checked = on;
}

void CTL4BUTTONBASE::Release() {
  // A release with no press before it leaves the mark alone. A radio button ends checked, a plain
  // one flips.
  if (state == CTLS_PRESSED) SetChecked(radio || !checked);
  Super::Release();
}

void CTL4BUTTONBASE::FollowPointer(float x, float y) {
  hover = HitTest(x, y);
  if (hover) {
    if (state == CTLS_NORMAL) state = CTLS_FOCUSED;
  } else if (!Ctl4KeepFocusOnLeave) {
    if (HasFocus()) Ctl4SetFocus(nullptr);
    state = CTLS_NORMAL;
  }
}

int CTL4BUTTONBASE::HandleInput(const SLINPUTEVENT& event) {
  if (Super::HandleInput(event) == kInputConsumed) return kInputConsumed;
  if (!enabled) return kInputPassOn;

  switch (event.type) {
    case SLEV_MOUSEPOS:
      FollowPointer(event.FloatValue(), event.FloatExtra());
      break;
    case SLEV_MOUSE0DOWN:
      // Judged where the pointer is now: a button enabled again under a resting pointer has seen no pointer event
      // since it was disabled.
      hover = HitTest(Family().pointerX, Family().pointerY);
      if (hover && state != CTLS_DISABLED) Press();
      break;
    case SLEV_MOUSE0UP:
      if (hover)
        Release();
      else
        state = CTLS_NORMAL;
      break;
    case SL_MENUSELECT:
      if (Ctl4NavigationEnabled && HasFocus()) Press();
      break;
    case SLEV_PADA_RELEASE:
      if (Ctl4NavigationEnabled && HasFocus()) Release();
      break;
  }
  return kInputPassOn;
}
