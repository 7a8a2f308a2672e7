#pragma once

#include <array>
#include <optional>

#include "engine/host/events.h"

// What keyboard and mouse did over the game's window, kept until the game has room for it.
namespace host {

constexpr int kMouseButtons = 4;
constexpr int kWheelNotch = 120;

// The oldest kKeyDown, kKeyUp or kCharacter event. A held key repeats its character only.
std::optional<Event> PeekKeyboardEvent();
void DropKeyboardEvent();

struct MouseState {
  Point motion = {};  // since the last read
  int wheel = 0;      // likewise
  std::array<bool, kMouseButtons> buttons = {};
};

// A button changes at most once in a turn of NextEvent, so the shortest click is still held for one whole frame.
MouseState ReadMouse();

// For the event loop.
void RecordDeviceEvent(const Event& event);
void EndDeviceTurn();
void ResetDevices();

}  // namespace host
