#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/host/display.h"

struct SDL_Window;

namespace host {

// Called on the main thread when the connection to the display breaks. The program then ends at once with exit code
// 1 and without static teardown, for nothing can be shown any more: the handler should only write what must not be
// lost.
void SetDisplayLostHandler(void (*handler)());

// A resizable top-level window, hidden at first, and its OpenGL 3.3 core context. Main thread only.
class Window {
 public:
  enum class Kind {
    kSystem,     // a window of the window system; off screen in an unattended run
    kImaginary,  // only remembers its size, for the null device: needs no window system and has no context
  };

  explicit Window(std::string_view title, Size size = {640, 480}, Kind kind = Kind::kSystem);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsImaginary() const { return !video; }
  // False when the window system refused; Error() then says why.
  bool IsOpen() const { return IsImaginary() || handle; }
  const std::string& Error() const { return error; }

  // Makes the context, unless it exists, and makes it current. False, with Error(), when there is no OpenGL 3.3.
  // The window's own buffer has the depth and stencil of a framebuffer object too, where the window system has one.
  bool CreateGlContext();
  void DestroyGlContext();
  void MakeGlCurrent();
  void SetVsync(bool on);
  void SwapBuffers();

  // The size that the program sees, and the range of mouse positions. In full screen it is the chosen resolution.
  Size ClientSize() const;
  // The window's buffer in real pixels. In full screen it is the whole monitor.
  Size DrawableSize() const;
  // The size of the buffer that OpenGL draws into, which follows DrawableSize() where the video driver lets it. The
  // offscreen driver's buffer keeps the size that the window was made with.
  Size GlBufferSize() const;
  void SetClientSize(Size size);
  void SetMinimumSize(Size size);
  Point Position() const;
  // Of the window manager's frame around it; the same as Position() without one.
  Point FramePosition() const;
  // Before the window is first shown, this places the frame; afterwards, the inside.
  void SetPosition(Point position);
  // The frame's place and size on the desktop, and the part of its monitor that windows may use; empty without a
  // window system.
  Rect Frame() const;
  Rect UsableArea() const;
  // The window system keeps this window above the other one, which must outlive it.
  void KeepAbove(const Window& owner);
  void CenterOn(int display);
  // Covers a monitor without changing its mode: the picture of the given size is stretched over it.
  void SetFullScreen(int display, Size resolution);

  void SetTitle(std::string_view title);
  // A square of ARGB pixels, rows from the top.
  void SetIcon(std::span<const uint32_t> pixels, int side);
  void Show();
  void Hide();
  // Flashes the window and brings it to the front.
  void Raise();
  // Gives it the keyboard, and brings it to the front.
  void Focus();
  bool HasFocus() const;

  // Whether the system's cursor is drawn while it is over this window's client area.
  void SetCursorVisible(bool visible);
  bool IsCursorVisible() const { return cursorVisible; }
  // Holds the cursor in the window, so that only its motion counts.
  void SetMouseLock(bool on);
  // Moves the cursor to a client point. The jump does not count as motion.
  void WarpCursor(Point position);

  // For the rest of the host layer.
  SDL_Window* Handle() const { return handle; }
  // A point that the window system reported, in the range of ClientSize().
  Point ToClient(Point position) const;

 private:
  Size SystemSize() const;

  std::optional<VideoUse> video;
  SDL_Window* handle = nullptr;
  void* glContext = nullptr;
  std::string error;
  Size chosenSize;
  Size madeSize;
  bool keepsMadeSize = false;  // the buffer that OpenGL draws into
  bool fullScreen = false;
  bool cursorVisible = true;
};

// At its end, the OpenGL context that was current at its start is current again.
class GlContextKeeper {
 public:
  GlContextKeeper();
  ~GlContextKeeper();
  GlContextKeeper(const GlContextKeeper&) = delete;
  GlContextKeeper& operator=(const GlContextKeeper&) = delete;

 private:
  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace host
