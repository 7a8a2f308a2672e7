/*
 * Gets the X11 identifier of a window from SDL.
 */
#include "engine/host/x_window.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace host {

std::optional<uint32_t> XWindowOf(SDL_Window* handle) {
  SDL_SysWMinfo info;
  // SDL reads this version before filling the struct, so it must be set first.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(handle, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return static_cast<uint32_t>(info.info.x11.window);
}

}  // namespace host
