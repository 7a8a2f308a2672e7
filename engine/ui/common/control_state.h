#pragma once

#include "engine/entity/ent_ref.h"

// What both families of controls, CTL3BASE and CTL4BASE, have in common.

enum ControlState { CTLS_NORMAL, CTLS_FOCUSED, CTLS_PRESSED, CTLS_DISABLED };

// The `extra` of an SLEV_CONTROL event, whose `value` is the control's id.
enum ControlNotification { CTLN_CLICKED, CTLN_PRESSED, CTLN_RELEASED, CTLN_FOCUSED, CTLN_CHANGED, CTLN_CHOSEN };

// The first enabled control along a chain of neighbours. Null when the chain ends, or runs in a circle without one.
template <class Control>
Control* CtlFirstEnabledNeighbour(const Control& start, EntRef<Control> Control::*link) {
  // The laggard follows at half the speed, so a circle that leaves out the start brings the two together.
  const Control* laggard = &start;
  bool laggardMoves = false;
  for (Control* at = start.*link; at && at != &start && at != laggard; at = at->*link) {
    if (at->enabled) return at;
    if (laggardMoves) laggard = laggard->*link;
    laggardMoves = !laggardMoves;
  }
  return nullptr;
}

// Hands a family's focus to a control, or to none. False when it is there already.
template <class Control>
bool CtlMoveFocus(EntRef<Control>& focus, Control* control) {
  if (focus.Get() == control) return false;
  if (focus) focus->OnFocusLost();
  focus = control;
  if (control) control->OnFocus();
  return true;
}
