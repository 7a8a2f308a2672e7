#pragma once

#include <optional>
#include <string>

namespace host {

struct GraphicsCard {
  std::string description;
  std::string driver;
  int maxTextureSize = 0;
  int maxTextures = 0;  // that one draw can sample
};

// The card that draws, on whichever monitor; none without OpenGL 3.3. It needs no device and disturbs none, but makes
// a context of its own: ask once.
std::optional<GraphicsCard> QueryGraphicsCard();

}  // namespace host
