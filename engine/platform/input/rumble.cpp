/*
 * Keeps one timed pulse per pad and calls the motors only when a pulse starts or runs out, which
 * is enough because they hold their speed between calls.
 */
#include "engine/platform/input/rumble.h"

#include <array>
#include <utility>

#include "engine/platform/convert.h"
#include "engine/platform/input/pads.h"

namespace {

struct SLRUMBLE {
  float pulseLeft = 0;
  float pulseRight = 0;
  bool pulsing = false;
  float timeLeft = 0;
  bool dirty = false;  // the motors have yet to hear of it
};

std::array<SLRUMBLE, kPadCount> slots;

}  // namespace

void SlRumbleInit() { slots = {}; }

void SlRumbleShutdown() { slots = {}; }

void SlRumblePulse(int pad, float left, float right, float seconds) {
  if (!IsIndexOf(pad, slots)) return;
  slots[pad] = {.pulseLeft = left, .pulseRight = right, .pulsing = true, .timeLeft = seconds, .dirty = true};
}

void SlRumbleUpdate(float dt) {
  for (int pad = 0; pad < kPadCount; ++pad) {
    SLRUMBLE& slot = slots[pad];
    if (slot.pulsing) {
      slot.timeLeft -= dt;
      // The reset clears both speeds but sets the dirty mark, so the next line sends silence once.
      // A 0.01 s pulse that first meets a 0.016 s update ends here unheard.
      if (slot.timeLeft <= 0) slot = {.dirty = true};
    }
    if (std::exchange(slot.dirty, false)) SlPadSetRumble(pad, slot.pulseLeft, slot.pulseRight);
  }
}

void SlRumbleStopAll() {
  slots = {};
  for (int pad = 0; pad < kPadCount; ++pad) SlPadSetRumble(pad, 0, 0);
}
