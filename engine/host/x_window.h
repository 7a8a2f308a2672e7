#pragma once

#include <cstdint>
#include <optional>

struct SDL_Window;

namespace host {

// The X window of a window of SDL's, where the window system is X. Apart, because X's headers take common words.
std::optional<uint32_t> XWindowOf(SDL_Window* handle);

}  // namespace host
