#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/byte_stream.h"

// Where a glyph lies on its font's texture, and how it sits on the line.
struct Glyph {
  float leftU = 0;
  float topV = 0;
  float rightU = 0;
  float bottomV = 0;
  int offset = 0;   // pixels from the pen to its left edge
  int width = 0;    // pixels
  int advance = 0;  // pixels from its left edge to the next pen position
};

// The contents of a font's ".abc" file.
struct GlyphFile {
  float fontHeight = 0;
  float topPadding = 0;
  float bottomPadding = 0;
  float yAdvance = 0;
  std::vector<uint16_t> translator;  // an index into glyphs for each character code
  std::vector<Glyph> glyphs;         // never empty; the first stands for every character that has none
};

// Nothing for a file that is cut short, of another version, or without glyphs.
std::optional<GlyphFile> ParseGlyphFile(ByteSpan bytes);
