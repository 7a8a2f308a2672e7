/*
 * Checks fonts against a tiny glyph file whose widths are easy to add up, and then against a real
 * font on a real device. The first group reads the top left corner of each glyph from the recorded
 * draws, so alignment, line breaks and clipping can be compared in whole pixels. The second
 * compares rendered pixels, since only these show whether filtering has blurred a glyph.
 */
#include "engine/render/font/font.h"

#include "engine/render/draw/quads.h"
#include "tests/engine/render/drawing_test.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;

// Cells 10 high on lines 12 apart. The default glyph takes 7 pixels, "a" and U+0153 take 10, and "." and " " take 3.
std::string GlyphFileText(uint16_t maxGlyph = 340) {
  // One entry for each character code up to and including maxGlyph. Entries left at 0 name the
  // default glyph.
  std::vector<uint16_t> translator(maxGlyph + 1);
  translator['a'] = translator[0x153] = 1;
  translator['.'] = translator[' '] = 2;
  translator['x'] = 3;  // no such glyph

  ByteWriter writer;
  writer.U32(5);
  for (const float metric : {10, 0, 0, 12}) writer.F32(metric);
  writer.U16(maxGlyph);
  for (const uint16_t glyph : translator) writer.U16(glyph);
  writer.U32(3);
  // A glyph moves the pen by offset plus advance, so "a" takes 1 + 9 = 10. With four floats, three
  // shorts and two spare bytes it fills 24 bytes, the size that the damaged files below are cut
  // by.
  for (const auto& offsetWidthAdvance : {std::array{0, 6, 7}, {1, 8, 9}, {0, 2, 3}}) {
    for (const float uv : {0.0f, 0.0f, 1.0f, 1.0f}) writer.F32(uv);
    for (const int pixels : offsetWidthAdvance) writer.I16(pixels);
    writer.Zeros(2);
  }
  return std::string(AsText(writer.Written()));
}

class Fonts : public DrawingTest {
 protected:
  void SetUp() override {
    StartRecording();
    // The test writes no picture for its font, so a plain white texture is made the default.
    I3DTEXTURE2::SetDefault(sheet);
    font = TEXFONT2::GetOrLoad(folder.Write("Small.abc", GlyphFileText()));
    ASSERT_TRUE(font);
  }

  // Of the last draw's glyphs, in whole pixels.
  std::vector<std::pair<float, float>> TopLeftCorners() const {
    std::vector<std::pair<float, float>> corners;
    for (int quad = 0; quad < draws.back().geometry.primitiveCount / 2; ++quad) {
      const VECTOR3 corner = draws.back().At(4 * quad + 1).position;
      // Glyphs are drawn half a pixel up and to the left, which puts texels on pixel centres.
      // Adding it back gives whole numbers that compare exactly.
      corners.emplace_back(corner.x + 0.5f, corner.y + 0.5f);
    }
    return corners;
  }
  static auto At(float x, float y) { return std::pair(x, y); }

  ResRef<I3DTEXTURE2> sheet = Plain(0xFFFFFFFF);
  ResRef<TEXFONT2> font;
};

TEST_F(Fonts, AreSharedAndRefusedWhenDamaged) {
  EXPECT_EQ(TEXFONT2::GetOrLoad("Elsewhere\\small"), font);
  const std::string whole = GlyphFileText();
  // Cuts off the three glyphs and their count, then writes a count of zero: complete, but without
  // even a default glyph.
  const std::string noGlyphs = whole.substr(0, whole.size() - 3 * 24 - 4) + std::string(4, '\0');
  for (const std::string& contents :
       {whole.substr(0, whole.size() - 1), whole.substr(0, 30), "\4" + whole.substr(1), noGlyphs})
    EXPECT_FALSE(TEXFONT2::GetOrLoad(folder.Write("Bad.abc", contents)));
  EXPECT_THAT(log.Text(), testing::HasSubstr("Bad.abc): damaged"));
  EXPECT_FALSE(TEXFONT2::GetOrLoad("Missing"));
  EXPECT_THAT(log.Text(), testing::HasSubstr("CXBFont::Load(Missing.abc): File not found!\n"));

  font->SetAsDebugFont();
  font.Reset();
  // The debug font is no owner, so releasing the last reference must also clear the global.
  EXPECT_EQ(gDebugFont, nullptr);
  // The reference that Find returns is one of the two.
  EXPECT_EQ(SHADER1::Find("FontBasic")->RefCount(), 2);
}

TEST_F(Fonts, CharactersWithoutAGlyphTakeTheDefaultOne) {
  for (const char16_t code : {u'b', u'x', u'\u4E00'}) EXPECT_EQ(font->CharWidth(code), 7);
  // Byte 0x9C is U+0153 in the Windows code page, number 339. A file whose maxGlyph is 339 does
  // have an entry for it, yet the limit itself counts as outside, so the default width of 7
  // applies.
  EXPECT_EQ(font->TextWidthA("\x9C"), 10);
  EXPECT_EQ(TEXFONT2::GetOrLoad(folder.Write("Short.abc", GlyphFileText(339)))->TextWidthA("\x9C"), 7);
}

TEST_F(Fonts, MeasureTheWidestLine) {
  font->SetScale(2, 3);
  font->charSpacing = 1;
  font->lineSpacing = 4;
  const auto measure = [&](std::u16string_view text, bool firstLineOnly) {
    std::pair<float, float> size;
    font->MeasureText(text, size.first, size.second, firstLineOnly);
    return size;
  };
  // Two letters take 2 * (10 + 1) * 2 = 44. Three lines take two steps of (12 + 4) * 3 = 48 and
  // one cell of 30, in all 126.
  EXPECT_EQ(measure(u"a\naa\n.", false), At(44, 126));
  EXPECT_EQ(measure(u"a\naa", true), At(22, 30));
  EXPECT_EQ(measure(u"", false), At(0, 0));
  // The narrow form reads at most 2048 characters, each (3 + 1) * 2 = 8 wide.
  EXPECT_EQ(font->TextWidthA(std::string(5000, '.')), 2048 * 8);
}

TEST_F(Fonts, LinesBreakAtTheLastSpaceThatFits) {
  // A space takes 3, so "a a a" needs 36 and breaks at its second space, position 3. A word with
  // no space before it is cut where it stops fitting, and a line feed ends the line at once.
  const std::pair<std::u16string_view, size_t> cases[] = {{u"aaa", 3},   {u"aaaa", 3},    {u"a a aa", 3},
                                                          {u"aaa a", 3}, {u"a\naaaa", 1}, {u"a aaa", 1}};
  for (const auto& [text, position] : cases) EXPECT_EQ(font->FindLineBreak(text, 30), position) << Narrow(text);
  // Zero means that not even one character fits, so a caller that loops over lines has to make
  // progress by itself.
  EXPECT_EQ(font->FindLineBreak(u"a", 5), 0u);
}

TEST_F(Fonts, EachLineIsAlignedByItself) {
  font->DrawTextA(100.7f, 50.7f, "aa");
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(101, 50), At(111, 50)));
  font->hAlign = HAL_CENTER;
  font->vAlign = VAL_CENTER;
  font->DrawText(100, 50, u"aa\n.");
  // "aa" is 20 wide and starts at 90, where the glyph's offset adds 1. The dot is centred on its
  // own: 98.5 drops to 98. Vertically only the first line is centred, from 45 to 55.
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(91, 45), At(101, 45), At(98, 57)));

  font->hAlign = HAL_RIGHT;
  font->vAlign = VAL_BOTTOM;
  font->SetScale(2, 2);
  font->SetItalic(3);
  font->DrawText(100, 50, u"a\n.");
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(85, 40), At(97, 52)));
  // The lower right corner of the "a". Italic shifts only the upper edge, by 3, so the lower one
  // ends at 80 + 2 + 16 = 98, less half a pixel.
  EXPECT_THAT(draws.back().At(3).position, IsAt(97.5, 59.5, 0));
}

TEST_F(Fonts, AnOverlongFirstLineEndsInDotsAfterItsLastGlyph) {
  font->DrawTextClipped(0, 0, 0xFF123456, u"aaaa\na", 30);
  // Two letters and three dots take 29 of the 30 pixels, and a third letter would not fit. The
  // second line is dropped.
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(1, 0), At(11, 0), At(20, 0), At(23, 0), At(26, 0)));
  EXPECT_EQ(draws.back().At(19).color, 0xFF123456);
  font->DrawTextClipped(0, 0, 0, u"aaa\naaaaa", 30);
  // The first line fits exactly, so nothing is cut, not even the longer second line.
  EXPECT_EQ(TopLeftCorners().size(), 8u);

  font->hAlign = HAL_CENTER;
  font->vAlign = VAL_BOTTOM;
  font->DrawTextClipped(10, 10, 0, u"aa", 8);
  // One letter stays even where the dots alone are too wide. The shortened text is 19 wide and is
  // centred as such, from 0.5, which drops to 0.
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(1, 0), At(10, 0), At(13, 0), At(16, 0)));
}

TEST_F(Fonts, ALongTextIsSplitAndAnEmptyOneLeavesTheBufferFree) {
  font->DrawText(0, 0, u"\n");
  font->DrawText(0, 0, std::u16string(2001, u'a'));
  // Nothing for the line feed, then 1000, 1000 and 1 glyphs.
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_THAT(TopLeftCorners(), ElementsAre(At(20001, 0)));
  EXPECT_FALSE(D3dGetDynamicVB()->IsLocked());

  // The recorder copies each draw into a vector, which would count as allocations of the font.
  kernel->Null().onDraw = nullptr;
  const AllocationCounter allocations;
  font->DrawTextA(0, 0, "a text too long to fit in a small string");
  EXPECT_EQ(allocations.Count(), 0);
}

using ConsoleFont = DrawingTest;

std::vector<uint32_t> SortedInk(const Picture& picture, uint32_t background) {
  std::vector<uint32_t> ink;
  for (const uint32_t pixel : picture.pixels)
    if (RgbDistance(pixel, background) > 0) ink.push_back(pixel & 0xFFFFFF);
  // Sorting drops the positions, so a glyph can be compared wherever it is drawn, as long as each
  // pixel keeps its exact colour.
  std::ranges::sort(ink);
  return ink;
}

TEST_F(ConsoleFont, PutsEachTexelOnOnePixelInEveryAlignment) {
  constexpr uint32_t kBackground = 0x406080;
  Start(64, 64);
  const ResRef<TEXFONT2> font = TEXFONT2::GetOrLoad(DataPath("Fonts/CourierNew9o"));
  ASSERT_TRUE(font);

  // The glyph's cell, copied without any filtering.
  const std::string file = ReadWholeFile(DataPath("Fonts/CourierNew9o.abc"));
  const GlyphFile metrics = ParseGlyphFile(AsBytes(file)).value();
  const Glyph& glyph = metrics.glyphs[metrics.translator['W']];
  MatSlotSetTexture(0, MANAGEDRES::Lookup("CourierNew9o", gTextures));
  MatSlotSetColor(0, 0xFFFFFFFF);
  kernel->Clear(kBackground);
  DrawWith("Hud", [&] {
    // The offset of half a pixel and the size of the cell put each texel on one pixel, which gives
    // the reference for all alignments.
    D3dDrawQuadUV({7.5f, 7.5f, 7.5f + glyph.width, 7.5f + metrics.fontHeight},
                  {glyph.leftU, glyph.topV, glyph.rightU, glyph.bottomV}, 0);
  });
  const std::vector<uint32_t> texels = SortedInk(ReadPicture(), kBackground);
  ASSERT_GT(texels.size(), 20u);

  for (int alignment = 0; alignment < 9; ++alignment) {
    font->hAlign = alignment % 3;
    font->vAlign = alignment / 3;
    kernel->Clear(kBackground);
    // The fractions are deliberate: unless the text snaps to whole pixels, filtering mixes
    // neighbouring texels and the colours differ.
    font->DrawText(30.3f, 30.6f, u"W");
    EXPECT_EQ(SortedInk(ReadPicture(), kBackground), texels) << alignment;
  }
}

TEST_F(ConsoleFont, StaysOnItsSideOfTheAnchor) {
  constexpr int kCellWidth = 200;
  constexpr int kCellHeight = 70;
  // Three columns and three rows for the alignments, and a fourth row for the other styles.
  Start(3 * kCellWidth, 4 * kCellHeight);
  kernel->Clear(0x406080);
  const ResRef<TEXFONT2> font = TEXFONT2::GetOrLoad(DataPath("Fonts/CourierNew9o"));
  ASSERT_TRUE(font);
  MatSlotSetColor(0, 0xFFFF4040);
  for (int alignment = 0; alignment < 9; ++alignment) {
    font->hAlign = alignment % 3;
    font->vAlign = alignment / 3;
    const int x = font->hAlign * kCellWidth + kCellWidth / 2;
    const int y = font->vAlign * kCellHeight + kCellHeight / 2;
    font->DrawText(x, y, u"Fernhollow");
    // Text lies up and to the left of its anchor only if it is neither left- nor top-aligned, so
    // the 10 x 10 pixels sampled there must otherwise stay background.
    const bool reachesUpLeft = font->hAlign != HAL_LEFT && font->vAlign != VAL_TOP;
    int inkUpLeft = 0;
    for (int i = 0; i < 100; ++i) inkUpLeft += PixelRgb(x - 3 - i % 10, y - 1 - i / 10) != 0x406080;
    EXPECT_EQ(inkUpLeft > 0, reachesUpLeft) << alignment;
    DrawWith("Color", [&] { D3dDrawRectOutline(x - 1, y - 1, x + 1, y + 1, 0); });
  }

  font->hAlign = HAL_LEFT;
  font->DrawTextClipped(10, 250, 0xFFFFE060, u"A line too long for its box", 150);
  font->SetItalic(3);
  font->DrawText(220, 250, u"Italic \u0152uvre\nand a second line");
  font->SetScale(2, 2);
  font->DrawTextA(420, 250, "Doubled");
  SaveScreenshot("render-text");
}

}  // namespace
