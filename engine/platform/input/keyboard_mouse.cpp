/*
 * Moves keyboard and mouse input from the host layer into the event queue and keeps the key and
 * button states that go with it. SlInputGetEvent calls both AddEvents functions before it takes an
 * event, so a few events go in each time and the rest wait. Apart from being cleared, the key
 * state changes as its event is posted, which keeps the modifier functions in step with the queue.
 */
#include "engine/platform/input/keyboard_mouse.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/host/keyboard_mouse.h"
#include "engine/platform/convert.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/log.h"

namespace {

// Devices post only while fewer events than this are pending. Handling an event posts others (its key function, menu
// navigation, a control's notification), and a release among those must find room too.
constexpr int kDeviceShare = 8;

constexpr std::array kModifiers = {kScanLeftShift, kScanRightShift, kScanLeftCtrl,
                                   kScanRightCtrl, kScanLeftAlt,    kScanRightAlt};

struct Device {
  bool running = false;
  bool acquired = false;

  bool ReadyFor(const char* reader) {
    // The exchange sets acquired while testing it, so one loss gives one log line and the read
    // still goes ahead. A stopped device logs nothing.
    if (running && !std::exchange(acquired, true)) SlLog(SLLOG_GENERAL, "%s(): not acquired!\n", reader);
    return running;
  }
};

Device keyboard;
Device mouse;
std::array<bool, kScanCodes> keysDown = {};
std::array<bool, host::kMouseButtons> buttonsDown = {};

bool HasRoom() { return SlInputPendingCount() < kDeviceShare; }

// The bindings look at the modifiers when they handle a key, so none may change while earlier keys are pending.
bool MustWait(const host::Event& event) {
  return event.type != host::Event::Type::kCharacter && SlInputPendingCount() > 0 &&
         std::find(kModifiers.begin(), kModifiers.end(), event.code) != kModifiers.end();
}

void PostKeyboardEvent(const host::Event& event) {
  if (event.type == host::Event::Type::kCharacter) {
    SlInputPostEvent(SLEV_CHAR, event.code);
  } else if (IsIndexOf(event.code, keysDown)) {
    keysDown[event.code] = event.type == host::Event::Type::kKeyDown;
    SlInputPostEvent(keysDown[event.code] ? SLEV_KEYDOWN : SLEV_KEYUP, event.code);
  }
}

}  // namespace

// A key whose event still waits in the host counts as unchanged. Codes outside the table give
// false.
bool SlKeyIsDown(int scanCode) { return IsIndexOf(scanCode, keysDown) && keysDown[scanCode]; }

bool SlShiftIsDown() { return keysDown[kScanLeftShift] || keysDown[kScanRightShift]; }

bool SlCtrlIsDown() { return keysDown[kScanLeftCtrl] || keysDown[kScanRightCtrl]; }

bool SlAltIsDown() { return keysDown[kScanLeftAlt] || keysDown[kScanRightAlt]; }

void SlKeyStateClear() { keysDown = {}; }

void SlDiKbdStart() { keyboard = {.running = true, .acquired = true}; }

void SlDiKbdStop() {
  keyboard = {};
  SlKeyStateClear();
}

void SlDiKbdAcquire(bool on) { keyboard.acquired = on; }

void SlDiKbdAddEvents() {
  if (!keyboard.ReadyFor("SlDiKbdAddEvents")) return;
  while (const auto event = host::PeekKeyboardEvent()) {
    // With A and then Shift waiting, A is posted and Shift stays until the queue is empty, so A is
    // still handled in the plain layer. The event was only peeked at, so returning here leaves it
    // first in line.
    if (!HasRoom() || MustWait(*event)) return;
    PostKeyboardEvent(*event);
    host::DropKeyboardEvent();
  }
}

void SlDiMouseStart() { mouse = {.running = true, .acquired = true}; }

void SlDiMouseStop() {
  mouse = {};
  buttonsDown = {};
}

void SlDiMouseAcquire(bool on) { mouse.acquired = on; }

void SlDiMouseAddEvents() {
  // Room is tested once for the whole reading, which can post a motion, a wheel and several button
  // events. The test comes before ReadMouse, so that no reading is taken and then dropped.
  if (!mouse.ReadyFor("SlDiMouseAddEvents") || !HasRoom()) return;
  const host::MouseState state = host::ReadMouse();
  if (state.motion != host::Point{}) SlInputPostEvent(SLEV_MOUSEMOVE, state.motion.x, state.motion.y);
  if (state.wheel != 0) SlInputPostEvent(SLEV_MOUSEWHEEL, state.wheel);
  for (int i = 0; i < host::kMouseButtons; ++i)
    if (state.buttons[i] != buttonsDown[i])
      SlInputPostEvent(state.buttons[i] ? kMouseButtonEvents[i].down : kMouseButtonEvents[i].up);
  buttonsDown = state.buttons;
}
