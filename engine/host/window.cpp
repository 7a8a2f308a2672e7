#include "engine/host/window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <utility>

#include "engine/host/debugger.h"
#include "engine/host/display_windows.h"
#include "engine/host/x_window.h"

#include <algorithm>

namespace host {
namespace {

constexpr int kExitDisplayLost = 1;
// A window that a window manager has not mapped by then it does not map (it hangs).
constexpr auto kMapDeadline = std::chrono::seconds(3);
constexpr auto kMapLookInterval = std::chrono::milliseconds(10);

void (*displayLostHandler)() = [] {};

// Xlib's own answer to a broken connection ends the program without a word, before anything is saved.
int OnBrokenDisplay(void* /*display*/) {
  static bool ending = false;
  // The handler itself met the broken connection again.
  if (std::exchange(ending, true)) std::_Exit(kExitDisplayLost);
  DebuggerWrite("The connection to the display was lost.\n");
  displayLostHandler();
  // No static teardown: what statics still hold (textures, models, sounds) would go back to a device whose display is
  // gone, and the libraries below it are half torn down already.
  std::fflush(nullptr);
  std::_Exit(kExitDisplayLost);
}

// SDL loads Xlib by itself, so the handler is set through the library that is already loaded.
void WatchTheDisplay() {
  const char* const driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!xlib) return;
  using IoErrorHandler = int (*)(void*);
  if (auto* const setHandler = reinterpret_cast<IoErrorHandler (*)(IoErrorHandler)>(dlsym(xlib, "XSetIOErrorHandler")))
    setHandler(OnBrokenDisplay);
}

void AskForOpenGl33(bool withDepth) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // The device may draw into the window itself (gl_device.cpp), with the depth and stencil of its own back buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, withDepth ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, withDepth ? 8 : 0);
}

bool MapsInTime(uint32_t window) {
  const DisplayWindows display;
  // Without a look of its own at the display, SDL's own wait is all there is.
  if (!display.IsConnected()) return true;
  display.Map(window);
  const auto deadline = std::chrono::steady_clock::now() + kMapDeadline;
  while (!display.IsViewable(window)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kMapLookInterval);
  }
  return true;
}

int CenteredOn(int display) {
  const bool exists = display >= 0 && display < SDL_GetNumVideoDisplays();
  return static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(exists ? display : 0));
}

}  // namespace

Window::Window(std::string_view title, Size size, Kind kind) : chosenSize(size), madeSize(size) {
  if (kind == Kind::kImaginary) return;
  if (video.emplace().IsRunning()) {
    const auto create = [&](bool withDepth) {
      AskForOpenGl33(withDepth);
      return SDL_CreateWindow(std::string(title).c_str(), CenteredOn(0), CenteredOn(0), size.width, size.height,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    };
    // Without a buffer that deep the window has colour only, and the device draws into a buffer of its own.
    handle = create(true);
    if (!handle) handle = create(false);
  }
  if (!handle) {
    error = SDL_GetError();
    return;
  }
  WatchTheDisplay();
  const char* const driver = SDL_GetCurrentVideoDriver();
  keepsMadeSize = driver && std::string_view(driver) == "offscreen";
}

void SetDisplayLostHandler(void (*handler)()) {
  displayLostHandler = handler ? handler : [] {};
}

Window::~Window() {
  DestroyGlContext();
  if (handle) SDL_DestroyWindow(handle);
}

bool Window::CreateGlContext() {
  if (!handle) return false;
  if (!glContext) glContext = SDL_GL_CreateContext(handle);
  if (!glContext) error = SDL_GetError();
  MakeGlCurrent();
  return glContext;
}

void Window::DestroyGlContext() {
  if (glContext) SDL_GL_DeleteContext(glContext);
  glContext = nullptr;
}

void Window::MakeGlCurrent() {
  if (glContext) SDL_GL_MakeCurrent(handle, glContext);
}

void Window::SetVsync(bool on) {
  if (glContext) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SwapBuffers() {
  if (glContext) SDL_GL_SwapWindow(handle);
}

Size Window::SystemSize() const {
  Size size = chosenSize;
  if (handle) SDL_GetWindowSize(handle, &size.width, &size.height);
  return size;
}

Size Window::ClientSize() const { return fullScreen ? chosenSize : SystemSize(); }

Size Window::DrawableSize() const {
  Size size = chosenSize;
  if (handle) SDL_GL_GetDrawableSize(handle, &size.width, &size.height);
  return size;
}

Size Window::GlBufferSize() const { return keepsMadeSize ? madeSize : DrawableSize(); }

void Window::SetClientSize(Size size) {
  chosenSize = size;
  if (handle) SDL_SetWindowSize(handle, size.width, size.height);
}

void Window::SetMinimumSize(Size size) {
  if (handle) SDL_SetWindowMinimumSize(handle, size.width, size.height);
}

Point Window::Position() const {
  Point position;
  if (handle) SDL_GetWindowPosition(handle, &position.x, &position.y);
  return position;
}

Point Window::FramePosition() const {
  Point position = Position();
  int top = 0, left = 0;
  if (handle && SDL_GetWindowBordersSize(handle, &top, &left, nullptr, nullptr) == 0) {
    position.x -= left;
    position.y -= top;
  }
  return position;
}

void Window::SetPosition(Point position) {
  if (handle) SDL_SetWindowPosition(handle, position.x, position.y);
}

Rect Window::Frame() const {
  const Point position = FramePosition();
  const Size size = SystemSize();
  int top = 0, left = 0, bottom = 0, right = 0;
  if (handle) SDL_GetWindowBordersSize(handle, &top, &left, &bottom, &right);
  return {position.x, position.y, size.width + left + right, size.height + top + bottom};
}

Rect Window::UsableArea() const {
  SDL_Rect area = {};
  if (!handle || SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(handle), 0), &area) != 0) return {};
  return {area.x, area.y, area.w, area.h};
}

void Window::KeepAbove(const Window& owner) {
  if (handle && owner.handle) SDL_SetWindowModalFor(handle, owner.handle);
}

void Window::CenterOn(int display) {
  if (handle) SetPosition({CenteredOn(display), CenteredOn(display)});
}

void Window::SetFullScreen(int display, Size resolution) {
  SetClientSize(resolution);
  CenterOn(display);
  fullScreen = true;
  if (handle && !IsUnattended()) SDL_SetWindowFullscreen(handle, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::SetTitle(std::string_view title) {
  if (handle) SDL_SetWindowTitle(handle, std::string(title).c_str());
}

void Window::SetIcon(std::span<const uint32_t> pixels, int side) {
  if (!handle || pixels.size() != static_cast<size_t>(side) * side) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), side, side, 32, side * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(handle, icon);
  SDL_FreeSurface(icon);
}

// SDL waits until the window manager has mapped the window, for ever where it maps nothing (it hangs). Mapped first,
// and given a few seconds, the window is either on the screen, and SDL's wait ends at once, or the program goes on
// without it: whatever it has to tell then reaches the terminal, and the window shows once the manager maps it.
void Window::Show() {
  if (!handle) return;
  if (const std::optional<uint32_t> window = XWindowOf(handle); window && !MapsInTime(*window)) {
    DebuggerWrite("** WARNING ** the window is not on the screen yet: the window manager does not map it\n");
    return;
  }
  SDL_ShowWindow(handle);
}

void Window::Hide() {
  if (handle) SDL_HideWindow(handle);
}

void Window::Raise() {
  if (!handle) return;
  SDL_FlashWindow(handle, SDL_FLASH_BRIEFLY);
  if (SDL_GetWindowFlags(handle) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(handle);
  SDL_RaiseWindow(handle);
}

void Window::Focus() {
  if (handle) SDL_RaiseWindow(handle);
}

bool Window::HasFocus() const { return !handle || IsUnattended() || SDL_GetKeyboardFocus() == handle; }

void Window::SetCursorVisible(bool visible) {
  cursorVisible = visible;
  if (handle) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::SetMouseLock(bool on) {
  if (handle) SDL_SetRelativeMouseMode(on ? SDL_TRUE : SDL_FALSE);
}

void Window::WarpCursor(Point position) {
  if (!handle) return;
  const Size real = SystemSize();
  const Size seen = ClientSize();
  SDL_WarpMouseInWindow(handle, position.x * real.width / seen.width, position.y * real.height / seen.height);
}

Point Window::ToClient(Point position) const {
  const Size real = SystemSize();
  const Size seen = ClientSize();
  return {position.x * seen.width / real.width, position.y * seen.height / real.height};
}

GlContextKeeper::GlContextKeeper() : window(SDL_GL_GetCurrentWindow()), context(SDL_GL_GetCurrentContext()) {}

GlContextKeeper::~GlContextKeeper() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GL_MakeCurrent(window, context);
}

}  // namespace host

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps caches in its globals. If it were unloaded with the last window, they would be reported as
// leaks from an unknown module, among which ours would be lost.
extern "C" int dlclose(void*) { return 0; }
#endif
