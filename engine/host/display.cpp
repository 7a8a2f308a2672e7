#include "engine/host/display.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace host {
namespace {

constexpr char kDriverVariable[] = "SDL_VIDEODRIVER";

// Full screen scales the picture to the desktop, so these work wherever they fit, listed by the monitor or not.
constexpr std::array<Size, 6> kCommonModes = {
    {{640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1600, 900}, {1920, 1080}}};

bool IsInvisibleDriver(const char* name) {
  const std::string_view driver = name ? name : "";
  return driver == "offscreen" || driver == "dummy";
}

void SetHints() {
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Signals keep their usual effect: a game stuck in a long load can still be interrupted.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  setenv("SDL_VIDEO_X11_WMCLASS", "VORNICGAME", /*replace=*/0);
}

Display Describe(int index) {
  Display display;
  if (const char* name = SDL_GetDisplayName(index)) display.name = name;
  SDL_DisplayMode mode = {};
  SDL_GetDesktopDisplayMode(index, &mode);
  display.desktop = {mode.w, mode.h};

  std::vector<Size>& modes = display.modes;
  modes.push_back(display.desktop);
  for (const Size size : kCommonModes)
    if (size.width <= display.desktop.width && size.height <= display.desktop.height) modes.push_back(size);
  for (int i = 0; i < SDL_GetNumDisplayModes(index); ++i)
    if (SDL_GetDisplayMode(index, i, &mode) == 0) modes.push_back({mode.w, mode.h});
  std::sort(modes.begin(), modes.end());
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return display;
}

}  // namespace

bool IsUnattended() { return IsInvisibleDriver(std::getenv(kDriverVariable)); }

void RunUnattended() {
  if (!IsUnattended()) setenv(kDriverVariable, "offscreen", /*replace=*/1);
}

std::string UnattendedEndScreen() {
  const char* screen = std::getenv("VORNIC_END_AFTER_SCREEN");
  return screen && IsUnattended() ? screen : "";
}

VideoUse::VideoUse() {
  SetHints();
  running = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Without a display SDL falls back to drawing off screen, where a player would wait for a window for ever.
  if (running && !IsUnattended() && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetError("no display was found");
    running = false;
  }
}

VideoUse::~VideoUse() {
  if (running) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::vector<Display> Displays() {
  const VideoUse video;
  std::vector<Display> displays;
  for (int i = 0; video.IsRunning() && i < SDL_GetNumVideoDisplays(); ++i) displays.push_back(Describe(i));
  return displays;
}

}  // namespace host
