/*
 * Loads a font through stb_truetype and draws single lines of text with it. The constructor reads
 * the file and settles one scale from font units to pixels, which the later measurements and
 * bitmaps share. DrawText and TextWidth both take their pen positions from PenPositions, so
 * measured and drawn text agree.
 */
#include "tools/bake/kit/paint/typeface.h"

#include <stb_truetype.h>

#include "engine/host/text.h"

namespace bake {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/";

// Where each character's pen stands, and last the width of them all.
std::vector<float> PenPositions(const Typeface& typeface, std::u16string_view text, float tracking) {
  // Holds one entry more than the text has characters, so even empty text has a width, 0.
  std::vector<float> pens = {0};
  for (size_t i = 0; i < text.size(); ++i) {
    // Kerning and tracking go between letters only; after the last one they would widen the text
    // and pull centred lines off the middle.
    const float gap = i + 1 < text.size() ? typeface.Kerning(text[i], text[i + 1]) + tracking : 0;
    pens.push_back(pens.back() + typeface.Advance(text[i]) + gap);
  }
  return pens;
}

}  // namespace

// The font info keeps a pointer into the bytes, so both live together behind one shared pointer:
// copies of a Typeface share them, and the bytes must not change after loading.
struct Typeface::File {
  std::string bytes;
  stbtt_fontinfo info{};
};

std::string TypefaceFile(Output& out, std::string_view face) { return out.Read(std::string(kFontFolder).append(face)); }

Typeface::Typeface(Output& out, std::string_view face, float size) : file(std::make_shared<File>()) {
  file->bytes = TypefaceFile(out, face);
  if (!stbtt_InitFont(&file->info, AsBytes(file->bytes).data(), 0)) Fail(std::string(face) + " is no typeface");
  const int smallHeight = HeightInUnits(u'x');
  // Rounds the height of the x to whole pixels and derives the scale from that: if it came to 6.3
  // pixels it becomes 6, and all other letters shrink by the same 6 / 6.3.
  scale = std::round(smallHeight * stbtt_ScaleForMappingEmToPixels(&file->info, size)) / smallHeight;
}

// Glyph 0 is the one fonts show for missing characters.
bool Typeface::Has(char16_t character) const { return stbtt_FindGlyphIndex(&file->info, character) != 0; }

Typeface::Glyph Typeface::Rasterise(char16_t character, float shift) const {
  int left = 0, top = 0, right = 0, bottom = 0;
  // The box must be asked for with the same scale and shift as the bitmap below, or the shape
  // would not fit it. Its top is negative for what rises above the base line.
  stbtt_GetCodepointBitmapBoxSubpixel(&file->info, character, scale, scale, shift, 0, &left, &top, &right, &bottom);
  const int width = right - left, height = bottom - top;
  Bytes coverage(static_cast<size_t>(width) * height);
  stbtt_MakeCodepointBitmapSubpixel(&file->info, coverage.data(), width, height, width, scale, scale, shift, 0,
                                    character);
  Glyph glyph = {Canvas(width, height), left, top};
  std::ranges::transform(coverage, glyph.image.Pixels().begin(), [](uint8_t level) { return Grey(1, level / 255.0f); });
  return glyph;
}

float Typeface::Advance(char16_t character) const {
  int advance = 0;
  stbtt_GetCodepointHMetrics(&file->info, character, &advance, nullptr);
  // Left unrounded, so that errors do not add up along a line.
  return advance * scale;
}

float Typeface::Kerning(char16_t first, char16_t second) const {
  return stbtt_GetCodepointKernAdvance(&file->info, first, second) * scale;
}

float Typeface::CapitalHeight() const { return HeightInUnits(u'H') * scale; }

int Typeface::HeightInUnits(char16_t character) const {
  int top = 0;
  stbtt_GetCodepointBox(&file->info, character, nullptr, nullptr, nullptr, &top);
  return top;
}

void DrawText(Canvas& canvas, const Typeface& typeface, std::string_view text, Point anchor, const TextStyle& style) {
  const std::u16string characters = FromUtf8(text);
  const std::vector<float> pens = PenPositions(typeface, characters, style.tracking);
  // The alignment counts halves of the width: 0 for left, 1 for centre and 2 for right.
  const float start = anchor.x - pens.back() * static_cast<int>(style.align) / 2;
  // The base line is rounded to a whole row, which keeps the heights fitted by the constructor
  // sharp.
  const int baseLine = static_cast<int>(std::lround(anchor.y + typeface.CapitalHeight() / 2));
  for (size_t i = 0; i < characters.size(); ++i) {
    const float pen = start + pens[i];
    // The pen is split into a whole column and a fraction that goes into the glyph: 10.75 draws at
    // column 10 with shift 0.75, and -0.25 at column -1 with the same shift.
    const Typeface::Glyph glyph = typeface.Rasterise(characters[i], Fraction(pen));
    canvas.Stencil(glyph.image, static_cast<int>(std::floor(pen)) + glyph.left, baseLine + glyph.top, style.paint);
  }
}

float TextWidth(const Typeface& typeface, std::string_view text, float tracking) {
  return PenPositions(typeface, FromUtf8(text), tracking).back();
}

}  // namespace bake
