/*
 * Translates keyboard events into menu events by a table and posts them to the input queue as new
 * events, leaving the event it was given unchanged.
 */
#include "engine/app/menu_navigation.h"

#include "engine/host/scan_codes.h"
#include "engine/platform/input/input_queue.h"

namespace {

struct MenuKey {
  int scanCode = 0;
  int press = SLEV_NONE;
  int release = SLEV_NONE;
};

// Enter is the uneven row: its press posts SL_MENUSELECT, but its release posts the release of pad
// button A.
constexpr MenuKey kMenuKeys[] = {
    {kScanEscape, SLEV_PADB_PRESS, SLEV_PADB_RELEASE},
    {kScanPause, SLEV_PADB_PRESS, SLEV_PADB_RELEASE},
    {kScanEnter, SL_MENUSELECT, SLEV_PADA_RELEASE},
    {kScanUp, SLEV_PADUP_PRESS, SLEV_PADUP_RELEASE},
    {kScanKeypadUp, SLEV_PADUP_PRESS, SLEV_PADUP_RELEASE},
    {kScanDown, SLEV_PADDOWN_PRESS, SLEV_PADDOWN_RELEASE},
    {kScanKeypadDown, SLEV_PADDOWN_PRESS, SLEV_PADDOWN_RELEASE},
    {kScanLeft, SLEV_PADLEFT_PRESS, SLEV_PADLEFT_RELEASE},
    {kScanKeypadLeft, SLEV_PADLEFT_PRESS, SLEV_PADLEFT_RELEASE},
    {kScanRight, SLEV_PADRIGHT_PRESS, SLEV_PADRIGHT_RELEASE},
    {kScanKeypadRight, SLEV_PADRIGHT_PRESS, SLEV_PADRIGHT_RELEASE},
};

}  // namespace

// Releasing the keypad's up arrow, for example, matches the fifth row and posts
// SLEV_PADUP_RELEASE. Keys outside the table post nothing.
bool GameKeyToMenuNav(const SLINPUTEVENT& event) {
  if (event.type != SLEV_KEYDOWN && event.type != SLEV_KEYUP) return false;
  for (const MenuKey& key : kMenuKeys) {
    if (key.scanCode != event.value) continue;
    SlInputPostEvent(event.type == SLEV_KEYDOWN ? key.press : key.release);
    return true;
  }
  return false;
}
