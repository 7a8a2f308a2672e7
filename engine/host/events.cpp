/*
 * Turns SDL's events into the engine's own and hands them out in turns. The first NextEvent of a
 * turn empties SDL's queue through Translate and PostEvent; it and the calls after it return the
 * posted events, then the summed motion, and at last nullopt, which ends the turn. A caller
 * therefore has to go on until nullopt, or SDL is not polled again. All state sits in one Loop
 * without a lock, so these functions belong on one thread.
 */
#include "engine/host/events.h"

#include <SDL.h>

#include <deque>
#include <utility>

#include "engine/host/clock.h"
#include "engine/host/keyboard_mouse.h"
#include "engine/host/scan_codes.h"
#include "engine/host/text.h"
#include "engine/host/window.h"

namespace host {
namespace {

using enum Event::Type;

// In the order of the engine's button numbers.
constexpr Uint8 kButtons[kMouseButtons] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE, SDL_BUTTON_X1};

struct Loop {
  std::deque<Event> posted;
  std::optional<Event> motion;  // this turn's, summed
  bool focusMoved = false;      // in this turn
  // True from the start, so gaining the focus for the first time posts no kActivated.
  bool programHasFocus = true;
  // Set by the first NextEvent of a turn and cleared by the one that returns nullopt.
  bool inTurn = false;
  std::function<void(const Event&)> watcher;
} loop;

// Motion is summed at once and never queued: a fast mouse reports a thousand times a second.
void AddMotion(const Event& event) {
  // Recorded here because motion never enters the queue, where NextEvent records the other events.
  RecordDeviceEvent(event);
  if (!loop.motion) loop.motion = Event{.type = kMouseMotion};
  loop.motion->position = event.position;
  // Moves of (3, 0) and (2, 1) in one turn add up to (5, 1), with the position of the second.
  loop.motion->motion += event.motion;
}

void PostWindowEvent(const Window& window, Uint8 what) {
  switch (what) {
    case SDL_WINDOWEVENT_CLOSE:
      return PostEvent({.type = kClose});
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_MOVED:
      return PostEvent({.type = kExposed});
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return PostEvent({.type = kResized, .size = window.ClientSize()});
    case SDL_WINDOWEVENT_MINIMIZED:
      return PostEvent({.type = kMinimized});
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return PostEvent({.type = kRestored});
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return PostEvent({.type = kFocusGained});
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return PostEvent({.type = kFocusLost});
    case SDL_WINDOWEVENT_LEAVE:
      return PostEvent({.type = kPointerLeft});
  }
}

void PostKey(const SDL_KeyboardEvent& key) {
  const int code = TranslateScanCode(key.keysym.scancode);
  // A key whose code is 0 posts nothing, and neither does auto-repeat, so a key held down gives a
  // single kKeyDown.
  if (code != 0 && !key.repeat) PostEvent({.type = key.state == SDL_PRESSED ? kKeyDown : kKeyUp, .code = code});
}

void PostButton(const SDL_MouseButtonEvent& button) {
  // The code is the index in kButtons, so the right button is 1. A button that is not in the table
  // posts nothing.
  for (int i = 0; i < kMouseButtons; ++i)
    if (kButtons[i] == button.button)
      PostEvent({.type = button.state == SDL_PRESSED ? kButtonDown : kButtonUp, .code = i});
}

void Translate(const Window& window, const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return PostWindowEvent(window, event.window.event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return PostKey(event.key);
    case SDL_TEXTINPUT:
      // One SDL event can carry several characters; each UTF-16 unit becomes an event of its own.
      for (const char16_t character : FromUtf8(event.text.text)) PostEvent({.type = kCharacter, .code = character});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return PostButton(event.button);
    case SDL_MOUSEWHEEL:
      // SDL counts whole notches, negative towards the user: -2 becomes -2 * kWheelNotch.
      return PostEvent({.type = kWheel, .code = event.wheel.y * kWheelNotch});
    case SDL_MOUSEMOTION:
      return PostEvent({.type = kMouseMotion,
                        .position = window.ToClient({event.motion.x, event.motion.y}),
                        .motion = {event.motion.xrel, event.motion.yrel}});
  }
}

bool IsFocusChange(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT &&
         (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

// Every kind of event that belongs to a window has its id in the same place.
bool IsFor(const Window& window, const SDL_Event& event) {
  return event.window.windowID == SDL_GetWindowID(window.Handle());
}

// Judged once all events are in, so that the focus can pass between our own windows unnoticed.
void PostActivationChange() {
  // The exchange comes first, so the flag is cleared in an unattended run as well.
  if (!std::exchange(loop.focusMoved, false) || IsUnattended()) return;
  // SDL knows only this program's windows, so null means that none of them has the focus.
  const bool hasFocus = SDL_GetKeyboardFocus() != nullptr;
  if (hasFocus != std::exchange(loop.programHasFocus, hasFocus))
    PostEvent({.type = hasFocus ? kActivated : kDeactivated});
}

void TakeSystemEvents(const Window& window) {
  if (!window.Handle()) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Noted before the check for the window, since the focus may have gone to another of the
    // program's windows. Other events of those windows are taken off SDL's queue here and dropped.
    loop.focusMoved |= IsFocusChange(event);
    if (IsFocusChange(event) && IsUnattended()) continue;
    if (IsFor(window, event)) Translate(window, event);
  }
  PostActivationChange();
}

}  // namespace

std::optional<Event> NextEvent(Window& window) {
  // Polls once per turn, so steady input cannot keep a turn from ending. What is posted during the
  // turn is still handed out in it.
  if (!std::exchange(loop.inTurn, true)) TakeSystemEvents(window);
  while (!loop.posted.empty()) {
    const Event event = loop.posted.front();
    loop.posted.pop_front();
    RecordDeviceEvent(event);
    // Relies on the order of Event::Type: types from kKeyDown on are only recorded for the
    // devices, and the loop goes on to the next event.
    if (event.type < kKeyDown) return event;
  }
  // The exchange empties the sum, so the next call can reach the end of the turn.
  if (loop.motion) return std::exchange(loop.motion, std::nullopt);
  loop.inTurn = false;
  EndDeviceTurn();
  return std::nullopt;
}

void WaitForEvents(const Window& window, uint32_t milliseconds) {
  if (!loop.posted.empty()) return;
  if (window.Handle()) {
    // With a null pointer SDL leaves the event in its queue, where the next turn's poll finds it.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds));
  } else {
    Sleep(milliseconds);
  }
}

void SetEventWatcher(std::function<void(const Event&)> watcher) { loop.watcher = std::move(watcher); }

void PostEvent(const Event& event) {
  // The watcher sees events as they are posted, so it gets each motion singly, before it is
  // summed.
  if (loop.watcher) loop.watcher(event);
  if (event.type == kMouseMotion) {
    AddMotion(event);
  } else {
    loop.posted.push_back(event);
  }
}

void ResetEvents() {
  // This drops the watcher as well, and ends a turn that is under way.
  loop = {};
  ResetDevices();
}

}  // namespace host
