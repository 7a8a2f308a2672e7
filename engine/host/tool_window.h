#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/host/window.h"

struct ImGuiContext;

namespace host {

class ToolInput;

// A window of Dear ImGui widgets, with a GUI context and an OpenGL context of its own. It needs no graphics device and
// disturbs none, the game gets none of its input, and the game stays active while it has the focus. Main thread only.
class ToolWindow {
 public:
  // Hidden until its Native() window is shown.
  ToolWindow(std::string_view title, Size size);
  ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  // False without a display or OpenGL; it then draws nothing.
  bool IsOpen() const { return gui != nullptr; }
  // For its title, place, size and visibility.
  Window& Native() { return window; }

  // Before the first frame: a TrueType file in place of the built-in typeface.
  void SetFont(std::span<const uint8_t> typeface, float pixels);
  // The GUI's number for the key of a letter.
  static int KeyOfLetter(char letter);

  // Draws one frame, whose widgets `build` makes. During it the OpenGL context of the caller is current, so widgets
  // may load and draw in the game. A call from within `build` does nothing.
  void Frame(const std::function<void()>& build);
  // Shows the window and draws frames until `build` gives false or the user closes it, then hides it.
  void RunModal(const std::function<bool()>& build);
  // Whether the user tried to close the window since the last call. Nothing else comes of that.
  bool TakeCloseRequest();

  // A texture for ImGui::Image from ARGB pixels, rows from the top. It lives as long as the window.
  void* AddImage(std::span<const uint32_t> pixels, Size size);
  // Like Frame, and gives the ARGB pixels that it drew, rows from the top.
  std::vector<uint32_t> Capture(const std::function<void()>& build);

 private:
  class Drawing;

  bool Build(const std::function<void()>& build);
  void Draw();

  Window window;
  ImGuiContext* gui = nullptr;
  std::unique_ptr<ToolInput> input;
  uint64_t lastFrameMs = 0;
  bool building = false;
};

}  // namespace host
