#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <deque>
#include <string>

struct ImGuiIO;

namespace host {

class Window;

// Gathers one window's events, whoever pumps them, and feeds them to its GUI context.
class ToolInput {
 public:
  ToolInput(const Window& window, ImGuiIO& io);
  ~ToolInput();
  ToolInput(const ToolInput&) = delete;
  ToolInput& operator=(const ToolInput&) = delete;

  // Once a frame. The GUI reads keys and buttons as state, so each frame gets no more than one change of them.
  void Feed();
  bool TakeCloseRequest();

 private:
  static int Watch(void* self, SDL_Event* event);
  static const char* ReadClipboard(void* self);
  void Apply(const SDL_Event& event);

  uint32_t windowId = 0;
  ImGuiIO& io;
  std::deque<SDL_Event> pending;
  std::string clipboard;
  bool closeRequested = false;
};

}  // namespace host
