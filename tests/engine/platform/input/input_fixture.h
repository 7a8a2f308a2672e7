#pragma once

#include <gmock/gmock.h>

#include "engine/host/events.h"
#include "engine/host/pads.h"
#include "engine/host/window.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/key_map.h"

// Running input with the focus, an empty key map and scripted pads.
class InputFixture : public testing::Test {
 protected:
  using Type = host::Event::Type;

  void SetUp() override {
    SlInputStart();
    SlInputSetFocus(true);
  }

  void TearDown() override {
    SlInputStop();
    host::ResetEvents();
  }

  static void Send(Type type, int code) { host::PostEvent({.type = type, .code = code}); }

  static void Tap(int scanCode) {
    Send(Type::kKeyDown, scanCode);
    Send(Type::kKeyUp, scanCode);
  }

  // The types of one frame's events, with the key map applied as the game does it.
  std::vector<int> Frame() {
    while (host::NextEvent(window)) continue;
    events.clear();
    std::vector<int> types;
    while (const auto event = SlInputGetEvent()) {
      keyMap.Translate(*event);
      events.push_back(*event);
      types.push_back(event->type);
    }
    return types;
  }

  host::Window window{"", {640, 480}, host::Window::Kind::kImaginary};
  host::ScriptedPads pads;
  SLKEYMAP keyMap;
  std::vector<SLINPUTEVENT> events;  // of the last frame
};
