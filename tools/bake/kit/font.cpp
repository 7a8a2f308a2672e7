#include "tools/bake/kit/font.h"

#include <bit>

#include "tools/bake/kit/paint/filters.h"
#include "tools/bake/kit/paint/image_files.h"

namespace bake {
namespace {

constexpr uint32_t kGlyphFileVersion = 5;
constexpr char16_t kDefaultCharacter = u'?';
// Narrow texts are widened byte by byte, so these answer to the codes from 0x80 as well as to their own.
constexpr std::u16string_view kCodePageExtras = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
constexpr char16_t kFirstExtra = 0x80;
constexpr int kGap = 2;  // between cells, so that scaled text picks up nothing from its neighbours

// One character on the sheet. All cells are equally high.
struct GlyphCell {
  Canvas image;
  int offset = 0;   // from the pen to the cell
  int advance = 0;  // from the cell to the next pen
  int x = 0;
  int y = 0;
};

std::u16string CharactersOf(const Typeface& typeface) {
  std::u16string wanted(kCodePageExtras), characters(1, kDefaultCharacter);
  for (char16_t code = u' '; code <= 0xFF; ++code)
    if (code < 0x7F || code >= 0xA0) wanted += code;
  for (const char16_t code : wanted)
    if (code != kDefaultCharacter && typeface.Has(code)) characters += code;
  return characters;
}

Canvas Decorated(Canvas letter, const FontStyle& style) {
  // Light letters on a dark ground look thinner than their coverage says.
  letter.Shade([](Point, Color color) { return color.WithAlpha(std::pow(color.a, 0.8f)); });
  if (style.outline > 0) letter = Outlined(letter, style.outline, kBlack);
  if (style.shadow > 0) letter = Shadowed(letter, {style.shadow, style.shadow}, style.shadow / 2, Grey(0, 0.8f));
  return letter;
}

std::vector<GlyphCell> DrawCells(const Typeface& typeface, std::u16string_view characters, const FontStyle& style) {
  // Accents above and tails below get the same room, which centres the capitals in the cell.
  const int capitals = static_cast<int>(std::lround(typeface.CapitalHeight()));
  const Typeface::Glyph tail = typeface.Rasterise(u'g');
  const int room = std::max(-typeface.Rasterise(u'É').top - capitals, tail.top + tail.image.Height());
  const int margin = static_cast<int>(std::ceil(style.outline + 1.5f * style.shadow));
  const int baseLine = margin + room + capitals;

  std::vector<GlyphCell> cells;
  for (const char16_t character : characters) {
    const Typeface::Glyph glyph = typeface.Rasterise(character);
    Canvas letter(glyph.image.Width() + 2 * margin, baseLine + room + margin);
    letter.Draw(glyph.image, margin, baseLine + glyph.top);
    const int step = static_cast<int>(std::lround(typeface.Advance(character) + style.tracking + style.outline));
    cells.push_back({Decorated(letter, style), glyph.left - margin, step - (glyph.left - margin)});
  }
  return cells;
}

// Puts the cells in rows and gives the height that they take.
int Arrange(std::vector<GlyphCell>& cells, int width) {
  const int rowHeight = cells[0].image.Height() + kGap;
  int x = kGap, y = kGap;
  for (GlyphCell& cell : cells) {
    if (x + cell.image.Width() + kGap > width) {
      x = kGap;
      y += rowHeight;
    }
    cell.x = x;
    cell.y = y;
    x += cell.image.Width() + kGap;
  }
  return y + rowHeight;
}

Canvas PackSheet(std::vector<GlyphCell>& cells) {
  int width = 128;
  while (Arrange(cells, width) > width) width *= 2;
  Canvas sheet(width, std::bit_ceil<unsigned>(Arrange(cells, width)));
  for (const GlyphCell& cell : cells) sheet.Draw(cell.image, cell.x, cell.y);
  return sheet;
}

void WriteTranslator(ByteWriter& file, std::u16string_view characters) {
  const char16_t highest = std::ranges::max(characters);
  file.U16(highest);
  for (char16_t code = 0; code <= highest; ++code) {
    const bool extra = code >= kFirstExtra && code < kFirstExtra + kCodePageExtras.size();
    const size_t glyph = characters.find(extra ? kCodePageExtras[code - kFirstExtra] : code);
    file.U16(glyph == std::u16string_view::npos ? 0 : glyph);
  }
}

Bytes GlyphFile(std::u16string_view characters, const std::vector<GlyphCell>& cells, const Canvas& sheet) {
  const float height = cells[0].image.Height(), across = sheet.Width(), down = sheet.Height();
  ByteWriter file;
  file.U32(kGlyphFileVersion);
  file.F32(height);
  file.F32(0);       // top padding
  file.F32(0);       // bottom padding
  file.F32(height);  // from line to line
  WriteTranslator(file, characters);
  file.U32(cells.size());
  for (const GlyphCell& cell : cells) {
    const int width = cell.image.Width();
    for (const float edge : {cell.x / across, cell.y / down, (cell.x + width) / across, (cell.y + height) / down})
      file.F32(edge);
    for (const int field : {cell.offset, width, cell.advance, 0}) file.I16(field);
  }
  return file.Written();
}

}  // namespace

void WriteFont(Output& out, const std::string& path, const FontStyle& style) {
  const Typeface typeface(out, style.face, style.size);
  const std::u16string characters = CharactersOf(typeface);
  std::vector<GlyphCell> cells = DrawCells(typeface, characters, style);
  const Canvas sheet = PackSheet(cells);
  out.Write(path + ".abc", GlyphFile(characters, cells, sheet));
  out.Write(path + ".dds", Dds(sheet, kScreenArt));
}

}  // namespace bake
