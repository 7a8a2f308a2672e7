#pragma once

#include <cstdint>

#include "engine/render/font/font.h"

// All of a font's style. Fonts are shared, so whoever draws or measures sets the whole of it:
//
//   Styled(*font, {.color = color, .hAlign = HAL_CENTER}).DrawText(x, y, caption);
struct FontStyle {
  uint32_t color = 0xFFFFFFFF;
  int hAlign = HAL_LEFT;
  int vAlign = VAL_TOP;
  int kernBias = 0;
  float italic = 0;
  float hScale = 1;
  float vScale = 1;
  float lineSpacing = 0;
};

inline CXBFont& Styled(CXBFont& font, const FontStyle& style) {
  font.color = style.color;
  font.hAlign = style.hAlign;
  font.vAlign = style.vAlign;
  font.charSpacing = static_cast<float>(style.kernBias);
  font.lineSpacing = style.lineSpacing;
  font.SetItalic(style.italic);
  font.SetScale(style.hScale, style.vScale);
  return font;
}
