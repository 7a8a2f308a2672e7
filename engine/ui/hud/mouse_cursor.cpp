/*
 * Draws the pointer from two globals that other code sets. Draw reads both afresh, so a new image
 * or a suppression shows from the next draw. Mouse moves shift the point within its limits, and
 * the event is passed on.
 */
#include "engine/ui/hud/mouse_cursor.h"

#include <algorithm>

#include "engine/entity/entity.h"
#include "engine/platform/input/input_event.h"

int gCursorImage = kCursorArrow;
bool gCursorSuppressed = false;

void ENTMOUSECURSOR1::RegisterProperties(PropertyList<ENTMOUSECURSOR1>& props) { props.Inherit<Super>(); }

void ENTMOUSECURSOR1::OnUnloadClass() {
  gCursorImage = kCursorArrow;
  gCursorSuppressed = false;
}

int ENTMOUSECURSOR1::Start() {
  SelectImage(gCursorImage);
  return Super::Start();
}

int ENTMOUSECURSOR1::HandleInput(const SLINPUTEVENT& event) {
  if (event.type == SLEV_MOUSEPOS) MoveWithinLimits(event.FloatValue(), event.FloatExtra());
  return kInputPassOn;
}

void ENTMOUSECURSOR1::SelectImage(int image) {
  // With an imageCount of 4, images 0 to 3 pass and 4 becomes kCursorHidden, which DrawImage
  // skips.
  currentImage = image >= 0 && image < std::min(imageCount, kMaxImages) ? image : kCursorHidden;
}

int ENTMOUSECURSOR1::Draw() {
  if (gCursorSuppressed || !TestClassFlags(ECF_DRAW)) return kVisitChildren;
  SelectImage(gCursorImage);
  DrawImage();
  return kVisitChildren;
}
