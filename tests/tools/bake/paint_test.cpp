/*
 * Tests the painting kit from shapes on a canvas to finished image and font files. Many checks
 * measure paint as the sum of alpha, which for opaque colour is an area in pixels and can be
 * compared with plain geometry. The file tests write an image and read it back with ReadDds, or
 * compare the bytes directly.
 */
#include "tools/bake/kit/paint.h"

#include <gtest/gtest.h>

#include "tools/bake/kit/font.h"
#include "tools/bake/kit/paint/dds_reader.h"

namespace bake {
namespace {

constexpr Color kRed = Rgb(0xFF0000);

// A pixel that a shape covers in part counts by its alpha, so smooth edges do not distort the sum.
float PaintedArea(const Canvas& canvas) {
  float area = 0;
  for (const Color& color : canvas.Pixels()) area += color.a;
  return area;
}

TEST(Canvas, FiguresCoverTheirArea) {
  // 20.5 wide and 10 high, so 205. Cutting away all left of x = 20 below leaves 10.5 * 10 = 105.
  const Shape box = RoundedBox({10, 10, 30.5f, 20});
  // The ring is 2 * pi * 10 long and 2 wide, about 125.7. The stroke is 50 long and 4 wide with
  // round ends: 200 + 4 * pi, about 212.6.
  const std::vector<std::pair<Shape, float>> cases = {{Circle({32, 32}, 10), 314.2f},
                                                      {Circle({32, 32}, 10).Outline(2), 125.7f},
                                                      {Oval({32, 32}, {20, 10}), 628.3f},
                                                      {box, 205},
                                                      {box.Turned(1, {20, 15}).Moved({9, 9}), 205},
                                                      {box - RoundedBox({0, 0, 20, 64}), 105},
                                                      {Polygon({{5, 5}, {45, 5}, {5, 35}}), 600},
                                                      {Stroke({{10, 10}, {40, 50}}, 4), 212.6f}};
  for (const auto& [shape, area] : cases) EXPECT_NEAR(PaintedArea(Canvas(64, 64).Fill(shape, kRed)), area, 2);
}

TEST(Canvas, WrapsPaintOnlyWhenItTiles) {
  // The circle's centre is in a corner, so a quarter of its 314.2 falls on the canvas. With kTile
  // the other three quarters come in at the opposite edges.
  EXPECT_NEAR(PaintedArea(Canvas(32, 32).Fill(Circle({0, 0}, 10), kRed)), 78.5f, 1);
  EXPECT_NEAR(PaintedArea(Canvas(32, 32, kClear, Edges::kTile).Fill(Circle({0, 0}, 10), kRed)), 314.2f, 1);
}

TEST(Canvas, NoiseRepeats) {
  const auto all = [](Point uv) {
    return ValueNoise(uv, {3, 5}) + FractalNoise(Warped(uv, 2, 0.1f), 3, 4) + CellNoise(uv, 5).distance;
  };
  // The two points are one whole tile apart in both directions.
  EXPECT_NEAR(all({0.01f, 0.3f}), all({1.01f, -0.7f}), 1e-3f);
  // Half a tile away the value must differ, or noise that is constant would pass the check above.
  EXPECT_GT(std::abs(all({0.01f, 0.3f}) - all({0.51f, 0.3f})), 1e-3f);
}

TEST(Canvas, FiltersTakeNoColourFromClearPixels) {
  const Canvas dot = Canvas(32, 32).Fill(RoundedBox({15, 15, 18, 18}), kRed);
  // Two pixels left of the dot the blur has spread some alpha, and the colour there must still be
  // full red, not red mixed with the empty pixels' colour.
  EXPECT_NEAR(Blurred(dot, 2).At(13, 16).r, 1, 0.01f);
  // The dot is 3 by 3 pixels, and a blur only spreads those 9.
  EXPECT_NEAR(PaintedArea(Blurred(dot, 2)), 9, 0.01f);
  // This pixel stands for four of the original, of which the dot covers one, (15, 15).
  EXPECT_NEAR(Resized(dot, 16, 16).At(7, 7).a, 0.25f, 1e-4f);
  // Even a fully clear pixel far from the dot carries its red in the file, so that filtering at
  // the edge finds no foreign colour.
  const Color corner = ReadDds(Dds(dot))[0].At(0, 0);
  EXPECT_NEAR(corner.r, 1, 0.01f);
  EXPECT_EQ(corner.a, 0);
}

TEST(ImageFiles, DdsHoldsEveryLevelInEachFormat) {
  const Canvas picture(8, 2, Rgb(0xFF8000, 0.6f));
  // Levels of 8 x 2, 4 x 1, 2 x 1 and 1 x 1: 23 texels, or 5 blocks.
  for (const auto& [texels, size] :
       {std::pair{Texels::kArgb, 92u}, {Texels::kAlpha, 23u}, {Texels::kDxt1, 40u}, {Texels::kDxt5, 80u}}) {
    const Bytes file = Dds(picture, {.texels = texels});
    // 128 bytes come before the texels. After them, 23 texels take 4 bytes or 1, and 5 blocks take
    // 8 or 16.
    EXPECT_EQ(file.size(), 128 + size);
    const Color last = ReadDds(file).at(3).At(0, 0);
    // kAlpha stores no colour and reads back as white; kDxt1 here reads back opaque, whatever the
    // alpha was.
    EXPECT_NEAR(last.g, texels == Texels::kAlpha ? 1 : 0.5f, 0.02f);
    EXPECT_NEAR(last.a, texels == Texels::kDxt1 ? 1 : 0.6f, 0.01f);
  }
  const Bytes file = Dds(picture, kScreenArt);
  // The last texel, with blue first and alpha last: 0x99 is 153, which is 0.6 * 255.
  EXPECT_EQ(Bytes(file.end() - 4, file.end()), (Bytes{0x00, 0x80, 0xFF, 0x99}));
}

TEST(ImageFiles, ThinBladesSurviveTheAlphaTestInSmallerLevels) {
  Canvas grass(64, 64);
  for (float x = 4; x < 64; x += 8) grass.Fill(Stroke({{x, 64}, {x + 3, 0}}, 4, 1), kRed);
  // Level 3 is 8 by 8, so a texel averages 8 by 8 pixels of blade and gap and stays below 0.9. The
  // blades would vanish from the game's alpha test.
  EXPECT_EQ(CoverageOf(ReadDds(Dds(grass))[3], 0.9f), 0);
  // Told the threshold, Dds must keep about as much of the level above it as in the full picture.
  EXPECT_NEAR(CoverageOf(ReadDds(Dds(grass, {.alphaTest = 0.9f}))[3], 0.9f), CoverageOf(grass, 0.9f), 0.1f);
}

TEST(ImageFiles, CubeFacesLookAlongTheAxes) {
  // The colour of a texel is the direction it looks in, so reading a face back shows which way it
  // points.
  const auto faces = ReadDds(CubeDds(
      3,
      [](float x, float y, float z) {
        return Color{x, y, z};
      },
      kScreenArt));
  ASSERT_EQ(faces.size(), 6u);
  // With 3 texels to an edge, (1, 1) is the middle one and looks straight along the axis. Faces 0,
  // 2 and 4 are +x, +y and +z.
  EXPECT_EQ(faces[0].At(1, 1).r, 1);
  EXPECT_EQ(faces[2].At(1, 1).g, 1);
  EXPECT_EQ(faces[4].At(1, 1).b, 1);
  EXPECT_GT(faces[0].At(0, 0).g, 0.4f);  // up is at the top
  EXPECT_GT(faces[0].At(0, 0).b, 0.4f);  // and +z to the left of +x
}

TEST(ImageFiles, TgaStartsWithTheBottomRow) {
  Canvas picture(1, 2, kWhite);
  // Row 1 is the lower of the two. Its 0.2 is stored as 51 and must come before the 255 of the
  // white row above.
  picture.At(0, 1) = Grey(0.2f);
  EXPECT_EQ(GreyTga(picture), (Bytes{0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 8, 0, 51, 255}));
}

TEST(Fonts, GlyphRecordsFrameTheirLetters) {
  Output out("");
  WriteFont(out, "Test", {.face = kMonoFace, .size = 20});
  const Canvas sheet = ReadDds(out.Files().at("Test.dds"))[0];
  ByteReader file(out.Files().at("Test.abc"));
  EXPECT_EQ(file.U32(), 5u);
  // The number at 20 decides where the glyph records begin, after a table with 2 bytes per
  // character code.
  file.Seek(20);
  const size_t records = 28 + 2 * file.U16();

  // Finds a letter's record through the table, checks its measures and gives the amount of paint
  // in its frame. For 'E', code 69, the entry is at 22 + 138 = 160, and it holds the index of a
  // 24-byte record.
  const auto inkOf = [&](char16_t code) {
    file.Seek(22 + 2 * code);
    file.Seek(records + 24 * file.U16());
    // The corners are stored as fractions of the sheet. Braces evaluate from left to right, which
    // keeps these reads in the order of the file.
    const Area area = {file.F32() * sheet.Width(), file.F32() * sheet.Height(), file.F32() * sheet.Width(),
                       file.F32() * sheet.Height()};
    const int offset = file.I16(), width = file.I16(), advance = file.I16();
    EXPECT_EQ(width, area.right - area.left);
    // At size 20 that is 0.6 * 20 = 12, the same for all letters of a monospaced face.
    EXPECT_EQ(offset + advance, 12);  // the typeface's letters are 0.6 em wide
    return PaintedArea(Cropped(sheet, area.left, area.top, width, area.bottom - area.top));
  };
  EXPECT_EQ(inkOf(u' '), 0);
  EXPECT_GT(inkOf(u'E'), 3 * inkOf(u'.'));
  EXPECT_GT(inkOf(u'É'), inkOf(u'E'));
  // 0x9C is the place of this letter in Windows-1252, so both codes must show the same glyph.
  EXPECT_EQ(inkOf(0x9C), inkOf(u'œ'));
  // A code without a letter of its own falls back to the question mark.
  EXPECT_EQ(inkOf(1), inkOf(u'?'));
}

}  // namespace
}  // namespace bake
