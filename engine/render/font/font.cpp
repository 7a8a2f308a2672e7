/*
 * Loads glyph metrics with their sheet, measures texts and turns them into quads. Each draw call
 * ends in RenderText, which gets the pen's start from LineStart and FirstLineTop, has PutGlyph
 * emit one quad per character, and passes the quads to a batch that all fonts share. MeasureText
 * and PutGlyph advance by the same sum of offset, advance and charSpacing, so alignment and
 * clipping agree with what is drawn. The style fields are read at draw time and persist between
 * calls.
 */
#include "engine/render/font/font.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/files/file.h"
#include "engine/platform/files/path_text.h"
#include "engine/platform/log.h"
#include "engine/render/font/glyph_batch.h"
#include "engine/render/texture/texture.h"

// Constant initialisation makes the list usable before any dynamic initialiser runs.
constinit ResList<TEXFONT2> gFonts;
CXBFont* gDebugFont = nullptr;

namespace {

constexpr int kEllipsisDots = 3;
constexpr size_t kMaxNarrowLength = 2048;

// Widens on the stack, as texts are drawn every frame.
auto WithWideText(std::string_view narrow, auto use) {
  // Only the first length elements are ever written, and the view covers just those. The array
  // dies on return, so the callback must not keep the view.
  std::array<char16_t, kMaxNarrowLength> wide;
  const size_t length = std::ranges::copy(AsBytes(narrow.substr(0, wide.size())), wide.begin()).out - wide.begin();
  return use(std::u16string_view(wide.data(), length));
}

}  // namespace

CXBFont::CXBFont() : batch(GlyphBatch::Shared()) {}

CXBFont::~CXBFont() {
  // Keeps the global from pointing at a destroyed font.
  if (gDebugFont == this) gDebugFont = nullptr;
}

int CXBFont::Load(std::string_view path) {
  const std::string glyphPath = SlSetExt(path, "abc");
  const std::optional<Bytes> bytes = SlLoadFile(glyphPath);
  if (!bytes) {
    SlLog(SLLOG_D3D, "(WARN) CXBFont::Load(%s): File not found!\n", glyphPath.c_str());
    return -1;
  }
  std::optional<GlyphFile> file = ParseGlyphFile(*bytes);
  if (!file) {
    SlLog(SLLOG_D3D, "(WARN) CXBFont::Load(%s): damaged or unsupported file!\n", glyphPath.c_str());
    return -1;
  }
  const ResRef<I3DTEXTURE2> sheet = I3DTEXTURE2::Load(glyphPath);
  if (!sheet) return -1;

  // Members change only after both the metrics and the sheet have loaded, so a failed Load leaves
  // the font as it was.
  texture = sheet;
  fontHeight = file->fontHeight;
  topPadding = file->topPadding;
  bottomPadding = file->bottomPadding;
  yAdvance = file->yAdvance;
  translator = std::move(file->translator);
  glyphs = std::move(file->glyphs);
  return 0;
}

void CXBFont::SetAsDebugFont() { gDebugFont = this; }

const Glyph& CXBFont::GlyphOf(char16_t code) const {
  static constexpr Glyph kBlank;
  if (glyphs.empty()) return kBlank;
  // Codes beyond the table fall back to glyph 0. ParseGlyphFile has already forced every table
  // entry below the glyph count, so the looked-up index needs no check.
  return glyphs[code < translator.size() ? translator[code] : 0];
}

int CXBFont::MeasureText(std::u16string_view text, float& width, float& height, bool firstLineOnly) const {
  if (glyphs.empty()) return -1;
  // Without a newline, find gives npos and substr keeps the whole text.
  if (firstLineOnly) text = text.substr(0, text.find(u'\n'));

  float widest = 0;
  float lineWidth = 0;
  // An empty text has no height. Otherwise the first line counts as fontHeight and each newline
  // adds one line advance: with both at 36, no lineSpacing and a scale of 1, two lines measure 72.
  float tallness = text.empty() ? 0 : fontHeight;
  for (const char16_t code : text) {
    if (code == u'\n') {
      lineWidth = 0;
      tallness += yAdvance + lineSpacing;
      continue;
    }
    const Glyph& glyph = GlyphOf(code);
    lineWidth += glyph.offset + glyph.advance + charSpacing;
    widest = std::max(widest, lineWidth);
  }
  width = widest * xScale;
  height = tallness * yScale;
  return 0;
}

float CXBFont::TextWidth(std::u16string_view text) const {
  // Stays 0 for a font that is not loaded, as MeasureText then leaves its outputs alone.
  float width = 0;
  float height = 0;
  MeasureText(text, width, height);
  return width;
}

float CXBFont::TextWidthA(std::string_view text) const {
  return WithWideText(text, [this](std::u16string_view wide) { return TextWidth(wide); });
}

float CXBFont::FirstLineWidth(std::u16string_view text) const { return TextWidth(text.substr(0, text.find(u'\n'))); }

float CXBFont::CharWidth(char16_t code) const {
  const Glyph& glyph = GlyphOf(code);
  return (glyph.offset + glyph.advance) * xScale;
}

size_t CXBFont::FindLineBreak(std::u16string_view text, float maxWidth) const {
  float width = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') return i;
    width += CharWidth(text[i]) + charSpacing;
    // If there is no space up to i, rfind gives npos, the largest size_t, and min picks i. When
    // "ab cd" overflows at the d, i is 4 and the result is 2, the index of the space. A space that
    // itself overflows is returned as the break.
    if (width > maxWidth) return std::min(text.rfind(u' ', i), i);
  }
  return text.size();
}

int CXBFont::DrawText(float x, float y, std::u16string_view text) {
  RenderText(x, y, text, 0);
  return 0;
}

int CXBFont::DrawTextA(float x, float y, std::string_view text) {
  return WithWideText(text, [&](std::u16string_view wide) { return DrawText(x, y, wide); });
}

int CXBFont::DrawTextClipped(float x, float y, uint32_t textColor, std::u16string_view text, float width) {
  // The colour stays on the font and also applies to later draws.
  color = textColor;
  RenderText(x, y, text, width);
  return 0;
}

float CXBFont::LineStart(float x, std::u16string_view text) const {
  // Rounding down starts centred and right-aligned lines on a whole pixel, while a left-aligned x
  // passes through unchanged. Only the text up to the first newline counts, so callers pass the
  // rest of the text from the line they want placed.
  if (hAlign == HAL_CENTER) return std::floor(x - FirstLineWidth(text) * 0.5f);
  return hAlign == HAL_RIGHT ? std::floor(x - FirstLineWidth(text)) : x;
}

float CXBFont::FirstLineTop(float y) const {
  const float top = std::floor(y);
  // For example, y = 100.5 with a fontHeight of 36 gives a top of 100 and a centred line at 82.
  if (vAlign == VAL_CENTER) return std::floor(top - fontHeight * 0.5f);
  return vAlign == VAL_BOTTOM ? std::floor(top - fontHeight) : top;
}

float CXBFont::PutGlyph(const Glyph& glyph, float penX, float penY) const {
  const float left = penX + glyph.offset * xScale;
  const float right = left + glyph.width * xScale;
  const float bottom = penY + fontHeight * yScale;
  // Pixel centres lie on whole numbers, so this puts each texel's centre on one.
  const auto corner = [this](float x, float y, float u, float v) {
    return ColorVertex{{x - 0.5f, y - 0.5f, 0}, {}, color, u, v};
  };
  // The corners run bottom left, top left, top right, bottom right. Only the top two take the
  // italic shift, so the glyph leans while its base stays in place.
  batch->Add({corner(left, bottom, glyph.leftU, glyph.bottomV), corner(left + italic, penY, glyph.leftU, glyph.topV),
              corner(right + italic, penY, glyph.rightU, glyph.topV),
              corner(right, bottom, glyph.rightU, glyph.bottomV)});
  // The offset is already part of left: from a pen at 10, an offset of 1 and an advance of 8 give
  // 19 when unscaled and without charSpacing.
  return left + (glyph.advance + charSpacing) * xScale;
}

void CXBFont::RenderText(float x, float y, std::u16string_view text, float clipWidth) const {
  if (glyphs.empty()) return;
  // A width of 0 turns clipping off, which is how DrawText gets here.
  const bool isTooWide = clipWidth > 0 && FirstLineWidth(text) > clipWidth;
  const float ellipsisWidth = kEllipsisDots * CharWidth(u'.');
  float penX = std::floor(LineStart(x, text));
  float penY = FirstLineTop(y);

  // This is an upper limit, as newlines make no quad and a clipped text stops early.
  batch->Begin(texture, text.size() + (isTooWide ? kEllipsisDots : 0));
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') {
      penX = LineStart(x, text.substr(i + 1));
      penY += yAdvance + lineSpacing;
      continue;
    }
    const Glyph& glyph = GlyphOf(text[i]);
    const float right = penX + (glyph.offset + glyph.width) * xScale;
    // Looks ahead so that the dots still fit after this glyph. With x = 0, a width of 100, dots 15
    // wide in total and no italic, the first glyph whose right edge passes 85 is replaced by the
    // dots. The break then drops everything after it, later lines included.
    if (isTooWide && x + clipWidth < right + ellipsisWidth + italic) {
      penX = std::floor(penX);
      for (int dot = 0; dot < kEllipsisDots; ++dot) penX = PutGlyph(GlyphOf(u'.'), penX, std::floor(penY));
      break;
    }
    penX = PutGlyph(glyph, penX, penY);
  }
  batch->End();
}

ResRef<TEXFONT2> TEXFONT2::GetOrLoad(std::string_view path) {
  const std::string_view name = SlGetFileTitle(path);
  // The lookup uses the title alone, so two paths with the same title share whichever font was
  // loaded first.
  if (ResRef<TEXFONT2> loaded = Find(name, gFonts)) return loaded;
  ResRef<TEXFONT2> font = MakeRes<TEXFONT2>();
  if (font->Load(path) != 0) return nullptr;
  font->SetName(name);
  // Linking comes last, so a font that failed to load is never found in the list and a later
  // request tries again.
  font->Link(gFonts);
  return font;
}
