/*
 * Parses a glyph file strictly in file order: metrics, character table, then glyph records. It
 * validates the glyph count and repairs the table, so every index in a returned table refers to an
 * existing glyph.
 */
#include "engine/render/font/glyph_file.h"

namespace {

constexpr uint32_t kVersion = 5;
constexpr size_t kGlyphRecordSize = 24;

Glyph ReadGlyph(ByteReader& reader) {
  // Braced initialisers are evaluated left to right, which guarantees that the fields are read in
  // file order.
  const Glyph glyph = {reader.F32(), reader.F32(), reader.F32(), reader.F32(),
                       reader.I16(), reader.I16(), reader.I16()};
  // Four floats and three 16-bit values take 22 bytes; this completes the 24-byte record.
  reader.Skip(2);
  return glyph;
}

// Narrow text is widened byte by byte, which leaves the OE ligatures of code page 1252 at their byte values.
void AliasLigatures(std::vector<uint16_t>& translator) {
  constexpr size_t kLeastMaxGlyph = 340;
  // The highest index read below is 0x153, or 339, so shorter tables are left alone.
  if (translator.size() <= kLeastMaxGlyph) return;
  translator[0x8C] = translator[u'\u0152'];
  translator[0x9C] = translator[u'\u0153'];
}

}  // namespace

std::optional<GlyphFile> ParseGlyphFile(ByteSpan bytes) {
  ByteReader reader(bytes);
  if (reader.U32() != kVersion) return std::nullopt;

  GlyphFile file;
  file.fontHeight = reader.F32();
  file.topPadding = reader.F32();
  file.bottomPadding = reader.F32();
  file.yAdvance = reader.F32();
  // The file stores the highest character code, so the table has one entry more.
  file.translator.resize(reader.U16() + 1);
  for (uint16_t& entry : file.translator) entry = reader.U16();

  const uint32_t glyphCount = reader.U32();
  // Checking against the bytes that remain keeps a damaged count from causing a huge allocation.
  if (glyphCount == 0 || !reader.Holds(glyphCount, kGlyphRecordSize)) return std::nullopt;
  file.glyphs.resize(glyphCount);
  for (Glyph& glyph : file.glyphs) glyph = ReadGlyph(reader);

  for (uint16_t& entry : file.translator)
    if (entry >= glyphCount) entry = 0;
  AliasLigatures(file.translator);
  return file;
}
