#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/platform/managed_res.h"
#include "engine/render/font/glyph_file.h"

class GlyphBatch;
class I3DTEXTURE2;

// Where a text's x and y lie on it.
enum HorizontalAlignment { HAL_LEFT, HAL_CENTER, HAL_RIGHT };
enum VerticalAlignment { VAL_TOP, VAL_CENTER, VAL_BOTTOM };

// A font: a sheet of glyphs and their metrics. It draws in pixels, with y downwards, under the current matrices. Fonts
// are shared, so set the style before each use.
class CXBFont : public MANAGEDRES {
 public:
  // Reads the path's ".abc" and ".dds" files. 0 or -1.
  int Load(std::string_view path);

  void SetScale(float x, float y) { xScale = x, yScale = y; }
  // How many pixels the top of each glyph is shifted to the right.
  void SetItalic(float skew) { italic = skew; }
  void SetAsDebugFont();

  // The widest line, and the height of all lines. 0, or -1 with the outputs left alone when nothing is loaded.
  int MeasureText(std::u16string_view text, float& width, float& height, bool firstLineOnly = false) const;
  float TextWidth(std::u16string_view text) const;
  // Narrow texts are widened byte by byte and cut to 2048 characters.
  float TextWidthA(std::string_view text) const;
  // Without charSpacing.
  float CharWidth(char16_t code) const;
  // Where the first line ends: at a newline, the end of the text, the last space that fits, or else the first
  // character that does not. That may be 0.
  size_t FindLineBreak(std::u16string_view text, float maxWidth) const;

  // All give 0.
  int DrawText(float x, float y, std::u16string_view text);
  int DrawTextA(float x, float y, std::string_view text);
  // Sets the colour. A first line wider than a width above 0 ends the text with "..." within that width.
  int DrawTextClipped(float x, float y, uint32_t textColor, std::u16string_view text, float width);

  // From the file, in texels.
  float fontHeight = 36;
  float topPadding = 0;
  float bottomPadding = 0;
  float yAdvance = 36;

  // The style.
  float lineSpacing = 0;  // added to yAdvance
  float charSpacing = 0;  // added to each character's advance
  float xScale = 1;
  float yScale = 1;  // stretches the glyphs, but neither the line advance nor the vertical alignment
  float italic = 0;
  int hAlign = HAL_LEFT;  // of each line
  int vAlign = VAL_TOP;   // of the first line
  uint32_t color = 0xFFFFFFFF;

 protected:
  CXBFont();
  ~CXBFont() override;

 private:
  const Glyph& GlyphOf(char16_t code) const;
  float FirstLineWidth(std::u16string_view text) const;
  float LineStart(float x, std::u16string_view text) const;
  float FirstLineTop(float y) const;
  // Gives the pen's next x.
  float PutGlyph(const Glyph& glyph, float penX, float penY) const;
  void RenderText(float x, float y, std::u16string_view text, float clipWidth) const;

  std::vector<uint16_t> translator;
  std::vector<Glyph> glyphs;  // empty until loaded
  ResRef<I3DTEXTURE2> texture;
  std::shared_ptr<GlyphBatch> batch;
};

// A font that is shared by the title of its file.
class TEXFONT2 : public CXBFont {
 public:
  // Null when it does not load.
  static ResRef<TEXFONT2> GetOrLoad(std::string_view path);

 private:
  ~TEXFONT2() override = default;
};

extern ResList<TEXFONT2> gFonts;
// For developer labels; null when there is none.
extern CXBFont* gDebugFont;
