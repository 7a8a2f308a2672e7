/*
 * Gathers input in one shared record until it is read: key events queue in order, motion and wheel
 * add up, and button changes are latched. EndDeviceTurn must run between turns, or a button shows
 * no further change.
 */
#include "engine/host/keyboard_mouse.h"

#include <deque>
#include <utility>

namespace host {
namespace {

// Shows a button's changes one a turn.
class LatchedButton {
 public:
  void Record(bool down) {
    if (down == std::exchange(latest, down)) return;
    // Clicks that pile up during a long load are not played back one by one.
    if (++changesToShow > kMaxBacklog) changesToShow -= 2;
  }

  bool Read() {
    if (changesToShow > 0 && !std::exchange(changedThisTurn, true)) --changesToShow;
    // An odd number of waiting changes means that the shown state is the opposite of the latest. A
    // press and release before one read leave 2: that read takes one and returns down, and the
    // next turn's read returns up.
    return latest != (changesToShow % 2 == 1);
  }

  void EndTurn() { changedThisTurn = false; }

 private:
  static constexpr int kMaxBacklog = 4;

  bool latest = false;
  int changesToShow = 0;
  bool changedThisTurn = false;
};

struct Devices {
  std::deque<Event> keyboard;
  Point motion;
  int wheel = 0;
  std::array<LatchedButton, kMouseButtons> buttons;
} devices;

}  // namespace

std::optional<Event> PeekKeyboardEvent() {
  if (devices.keyboard.empty()) return std::nullopt;
  return devices.keyboard.front();
}

void DropKeyboardEvent() {
  if (!devices.keyboard.empty()) devices.keyboard.pop_front();
}

MouseState ReadMouse() {
  MouseState state = {.motion = std::exchange(devices.motion, {}), .wheel = std::exchange(devices.wheel, 0)};
  for (int i = 0; i < kMouseButtons; ++i) state.buttons[i] = devices.buttons[i].Read();
  return state;
}

void RecordDeviceEvent(const Event& event) {
  using enum Event::Type;
  switch (event.type) {
    case kKeyDown:
    case kKeyUp:
    case kCharacter:
      devices.keyboard.push_back(event);
      break;
    case kButtonDown:
    case kButtonUp:
      // Any other code would index outside the array.
      if (event.code >= 0 && event.code < kMouseButtons) devices.buttons[event.code].Record(event.type == kButtonDown);
      break;
    case kWheel:
      devices.wheel += event.code;
      break;
    case kMouseMotion:
      devices.motion += event.motion;
      break;
    case kFocusGained:  // What the mouse did in passing was not meant for the game.
      // Waiting keys and button changes are kept.
      devices.motion = {};
      devices.wheel = 0;
      break;
    default:
      break;
  }
}

void EndDeviceTurn() {
  for (LatchedButton& button : devices.buttons) button.EndTurn();
}

void ResetDevices() { devices = {}; }

}  // namespace host
