#pragma once

#include <memory>
#include <string_view>

#include "engine/app/dialogs/window_place.h"
#include "engine/host/display.h"

namespace host {
class ToolWindow;
class Window;
}  // namespace host

// A window of the window system, filled with widgets, that reopens where it was closed.
class CWINDOW {
 public:
  CWINDOW();
  virtual ~CWINDOW();

  void SetText(std::string_view text);
  void Show();
  // Draws one frame of it.
  void Frame();
  // The window system's window, while there is one.
  host::Window* Native() const;

 protected:
  // Makes the window, hidden, at its stored place or else in the desktop's corner. With an owner it goes beside that
  // where there is room, and stays above it.
  void Create(std::string_view title, host::Size size, const host::Window* owner = nullptr);
  // Stores the place and takes the window away. Not from within WndProc.
  void Destroy();

  // Makes the frame's widgets.
  virtual void WndProc() = 0;
  virtual void LoadPosition();
  virtual void SavePosition();

  WindowPlace place;
  std::unique_ptr<host::ToolWindow> window;
};
