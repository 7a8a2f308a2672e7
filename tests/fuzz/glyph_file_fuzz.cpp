/*
 * Aborts if an accepted glyph file has no glyphs or has a translator entry that is not below the
 * glyph count.
 */
#include <cstdlib>

#include "engine/render/font/glyph_file.h"

// Fonts index their glyphs without a check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<GlyphFile> file = ParseGlyphFile({data, size});
  if (!file) return 0;
  if (file->glyphs.empty()) std::abort();
  for (const uint16_t glyph : file->translator)
    if (glyph >= file->glyphs.size()) std::abort();
  return 0;
}
