#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/host/display.h"

namespace host {

class Window;

// Something that happened to the game's window. Everything here belongs to the main thread.
struct Event {
  enum class Type {
    kClose,
    kExposed,  // uncovered or moved
    kResized,  // size
    kMinimized,
    kRestored,
    kFocusGained,
    kFocusLost,
    kActivated,    // one of the program's windows got the focus from another program
    kDeactivated,  // none of them has it any more
    kMouseMotion,  // position, motion
    kPointerLeft,  // off the client area

    // These wait in keyboard_mouse.h until the game asks for them.
    kKeyDown,  // code: a scan code of scan_codes.h
    kKeyUp,
    kCharacter,   // code
    kButtonDown,  // code: 0 left, 1 right, 2 middle, 3 side
    kButtonUp,
    kWheel,  // code: 120 a notch, positive away from the user
  };

  Type type = Type::kExposed;
  int code = 0;
  Point position = {};  // client pixels
  Point motion = {};
  Size size = {};
};

// The window's next event; none when this turn has had them all. All the mouse motion of a turn comes as one event.
std::optional<Event> NextEvent(Window& window);

// Sleeps until there may be events, or for the given time.
void WaitForEvents(const Window& window, uint32_t milliseconds);

// Makes up an event, which then travels like one of the window system's. This is how tests play.
void PostEvent(const Event& event);

// The watcher sees every event as it happens, each mouse move by itself, before the game does. It may only take note.
// An empty function takes it away.
void SetEventWatcher(std::function<void(const Event&)> watcher);

// Forgets the posted events and all that keyboard and mouse have gathered.
void ResetEvents();

}  // namespace host
