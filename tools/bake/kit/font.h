#pragma once

#include "tools/bake/kit/paint/typeface.h"

namespace bake {

// The letters are white, so that the game can colour them; outline and shadow are black.
struct FontStyle {
  std::string_view face;
  float size = 16;  // of the em, in pixels
  float tracking = 0;
  float outline = 0;
  float shadow = 0;  // how far it falls to the right and down
};

// Writes `path`.abc and `path`.dds with the characters of Latin-1 and code page 1252.
void WriteFont(Output& out, const std::string& path, const FontStyle& style);

}  // namespace bake
