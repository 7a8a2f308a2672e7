/*
 * Keeps input events in a fixed ring: posting writes behind the newest event, and reading takes
 * the oldest, after letting keyboard and mouse post first if the window has the focus. Starting
 * and stopping cover the pads too, but reading an event never polls them.
 */
#include "engine/platform/input/input_queue.h"

#include <array>

#include "engine/platform/input/keyboard_mouse.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/timer.h"

namespace {

struct Ring {
  std::array<SLINPUTEVENT, kInputQueueSize> events;
  int oldest = 0;
  int pending = 0;
} ring;

bool hasFocus = false;

}  // namespace

void SlInputStart() {
  SlKeyStateClear();
  SlXInputLoad();
  SlDiKbdStart();
  SlDiMouseStart();
  SlDiJoyStart();
  SlInputFlush();
}

void SlInputStop() {
  SlDiKbdStop();
  SlDiMouseStop();
  SlDiJoyStop();
  SlXInputUnload();
  SlInputFlush();
  hasFocus = false;
}

int SlInputPostEvent(int type, int value, int extra) {
  if (ring.pending == kInputQueueSize) return ring.pending;
  // With oldest at 28 and 3 events pending, the slot is 31 % 30 = 1.
  ring.events[(ring.oldest + ring.pending) % kInputQueueSize] = {type, value, extra, static_cast<uint32_t>(SlTimeMs())};
  return ++ring.pending;
}

std::optional<SLINPUTEVENT> SlInputGetEvent() {
  if (hasFocus) {
    SlDiKbdAddEvents();
    SlDiMouseAddEvents();
  }
  if (ring.pending == 0) return std::nullopt;
  const SLINPUTEVENT event = ring.events[ring.oldest];
  ring.oldest = (ring.oldest + 1) % kInputQueueSize;
  --ring.pending;
  return event;
}

int SlInputPendingCount() { return ring.pending; }

void SlInputFlush() { ring.oldest = ring.pending = 0; }

void SlInputSetFocus(bool focused) { hasFocus = focused; }
