/*
 * Checks the image code by exact bytes and values: pixel buffers and their views, TGA files in
 * both directions, byte maps and float grids. TgaFile builds tiny files by hand, which go to the
 * decoder directly or through the fixture's folder, and RowOf copies one row of an image out for
 * comparison. Saved files are compared as raw bytes or loaded again, so writer and reader are held
 * to the same row order, channel order and padding.
 */
#include "engine/platform/noise.h"
#include "engine/render/image/byte_map.h"
#include "engine/render/image/float_grid.h"
#include "engine/render/image/tga.h"
#include "tests/engine/render/drawing_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Images = FileTest;

Bytes RowOf(const IMGBUF& image, int y) { return {image.Row(y).begin(), image.Row(y).end()}; }

Bytes TgaFile(uint8_t type, uint8_t bits, uint8_t width, uint8_t height, const Bytes& pixels) {
  // The header is 18 bytes long and the pixels follow at once. Width and height are 16-bit
  // little-endian fields whose high byte stays 0 here, so a side can be at most 255.
  Bytes file = {0, 0, type, 0, 0, 0, 0, 0, 0, 0, 0, 0, width, 0, height, 0, bits, 0x08};
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

TEST_F(Images, FillingAViewTouchesOnlyItsPixels) {
  IMGBUF image = ImgCreate(3, 2, IMGFMT_R8G8B8);
  // Three pixels of 3 bytes make 9, which the pitch rounds up to 12. RowOf still yields 9 bytes,
  // as the rows below show.
  EXPECT_EQ(image.pitch, 12);
  IMGBUF view = ImgCreateView(image, 1, 1, 1, 1);
  ImgFill(view, 0x010203);
  // The bounds are inclusive, so equal pairs select a single pixel. The flip then moves this one
  // from row 0 to row 1, and the pixel filled before it from row 1 to row 0.
  ImgSetView(view, image, 2, 0, 2, 0);
  ImgFill(view, 0x040506);
  ImgFlipVertical(image);
  EXPECT_THAT(RowOf(image, 0), ElementsAre(0, 0, 0, 1, 2, 3, 0, 0, 0));
  EXPECT_THAT(RowOf(image, 1), ElementsAre(0, 0, 0, 0, 0, 0, 4, 5, 6));

  IMGBUF words = ImgCreate(1, 1, IMGFMT_A8R8G8B8);
  ImgFill(words, 0x01020304);
  ImgSetView(words, image, 0, 0, 1, 1);  // no view, so it stays
  EXPECT_THAT(RowOf(words, 0), ElementsAre(4, 3, 2, 1));
}

TEST_F(Images, TgaIsWrittenBottomRowFirstAndBlueFirst) {
  IMGBUF image = ImgCreate(1, 2, IMGFMT_R8G8B8);
  ImgFill(image, 0x010203);
  // Makes the bottom row 9, 2, 3, so the file must begin with 3, 2, 9. With equal rows the row
  // order would not show.
  image.Row(1)[0] = 9;
  ASSERT_EQ(ImgSaveTga(image, PathOf("a.tga")), 0);
  EXPECT_EQ(folder.Read("a.tga"), AsText(TgaFile(2, 24, 1, 2, {3, 2, 9, 3, 2, 1})));

  IMGRASTER raster;
  ASSERT_EQ(ImgRasterReadTga(raster, PathOf("a.tga")), 0);
  EXPECT_THAT(raster.pixels, ElementsAre(1, 2, 3, 9, 2, 3));
  EXPECT_EQ(ImgRasterReadTga(raster, PathOf("missing.tga")), -1);
  // The failed read resets the size that the successful read left behind.
  EXPECT_EQ(raster.width, 0);
}

TEST_F(Images, APaletteTravelsWithItsImage) {
  IMGBUF image = ImgCreate(1, 1, IMGFMT_P8);
  ImgFill(image, 7);
  const ImagePalette palette = {1, 2, 3, 4};
  ASSERT_EQ(ImgSaveTga(image, PathOf("p.tga"), &palette), 0);
  EXPECT_EQ(folder.Read("p.tga").substr(18, 3), "\3\2\1");

  // Refusals leave the file as it is.
  EXPECT_EQ(ImgSaveTga(image, PathOf("p.tga")), -1);
  EXPECT_EQ(ImgSaveTga(ImgCreate(1, 1, IMGFMT_R5G6B5), PathOf("p.tga")), -1);
  EXPECT_EQ(ImgSaveTga(image, PathOf("no folder/p.tga"), &palette), -1);

  ImagePalette loaded = {};
  // Loading after the three refused saves shows that the first file survived them, pixel and
  // palette alike.
  EXPECT_THAT(RowOf(ImgLoadTga(PathOf("p.tga"), &loaded).value(), 0), ElementsAre(7));
  EXPECT_EQ(loaded, palette);
}

TEST_F(Images, SixteenBitTgaGainsAGreenBit) {
  // The input holds five bits per channel, the result has six for green. The new lowest green bit
  // is 0, so 0xFFFF becomes 0xFFDF, stored low byte first.
  EXPECT_THAT(RowOf(ImgDecodeTga(TgaFile(2, 16, 1, 1, {0xFF, 0xFF})).value(), 0), ElementsAre(0xDF, 0xFF));
}

TEST_F(Images, TgaRefusesWhatItCannotRead) {
  // In turn: run-length type 10, true colour with 8 bits, a paletted type without a colour map,
  // three bytes for four pixels, and a header cut off after three bytes.
  for (const Bytes& file : {TgaFile(10, 24, 1, 1, {0, 1, 2, 3}), TgaFile(2, 8, 1, 1, {1}), TgaFile(1, 8, 1, 1, {1}),
                            TgaFile(3, 8, 2, 2, {1, 2, 3}), Bytes{0, 0, 3}})
    EXPECT_FALSE(ImgLoadTga(folder.Write("bad.tga", AsText(file)))) << testing::PrintToString(file);
  EXPECT_THAT(log.Text(), HasSubstr("bad.tga): damaged"));
}

TEST_F(Images, TgaFromAnotherProgramLoads) {
  const struct {
    std::string type;
    int format;
    Bytes bottomLeft;
  } cases[] = {{"TrueColor", IMGFMT_R8G8B8, {0, 0, 255}},
               {"TrueColorAlpha", IMGFMT_A8R8G8B8, {255, 0, 0, 255}},
               {"Grayscale", IMGFMT_L8, {18}}};  // blue weighs 0.0722
  for (const auto& [type, format, bottomLeft] : cases) {
    // It stores rows in the order it holds them, whatever origin it declares.
    const auto image = ImgLoadTga(ForeignQuarters("foreign.tga", "-flip -compress none -type " + type));
    ASSERT_TRUE(image) << type;
    EXPECT_EQ(image->format, format);
    // The inclusive bounds give a view of the one pixel at (0, 7), so its row 0 is exactly that
    // pixel's bytes.
    EXPECT_EQ(RowOf(ImgCreateView(*image, 0, 7, 0, 7), 0), bottomLeft) << type;
  }
}

TEST_F(Images, ByteMapsSaturateAndSampleWithinTheirEdges) {
  BYTEMAP map = ByteMapCreate(2, 2, TEXFMT_A8);
  map.Fill(155);
  map.AddSat(0, 0, 100);
  map.AddSat(1, 0, 200);
  map.SubSat(0, 1, 200);
  map.SubSat(1, 1, 5);
  // From 155, adding 100 just reaches 255 and adding 200 is held there. Taking away 200 stops at
  // 0, and taking away 5 gives 150.
  EXPECT_THAT(Bytes(map.data, map.data + 4), ElementsAre(255, 255, 0, 150));
  // Coordinates are scaled by the size and cut to whole texels: 0.98 gives column 0 and 1.0 gives
  // row 1. Values beyond an edge use the nearest texel, and NaN counts as 0.
  EXPECT_EQ(map.Sample(0.49f, 0.5f), 0);
  EXPECT_EQ(map.Sample(1, 1e30f), 150);
  EXPECT_EQ(map.Sample(-3, NAN), 255);
}

TEST_F(Images, ASavedByteMapLoadsAsATextureWithoutItsPadding) {
  Bytes texels(2 * 32);
  BYTEMAP map;
  map.Attach(texels.data(), 4, 2, 32, TEXFMT_A8R8G8B8);
  map.Set(1, 1, 77, 2);
  ASSERT_EQ(map.SaveDds(PathOf("mask.dds")), 0);

  const std::string file = folder.Read("mask.dds");
  ASSERT_EQ(file.size(), 128u + 32);
  std::array<uint32_t, 32> header;
  std::memcpy(header.data(), file.data(), sizeof header);
  EXPECT_THAT(header, ElementsAre(0x20534444, 124, 0xA1007, 2, 4, 16, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0x40,
                                  0, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000, 0x1000, 0, 0, 0, 0));
  const ResRef<I3DTEXTURE2> texture = I3DTEXTURE2::Load(PathOf("mask"));
  TEXTURELOCK lock;
  ASSERT_EQ(texture->Lock(0, lock), 0);
  // Row 1 starts at 16, its second texel 4 bytes later, and channel 2 is the third byte. In the
  // attached memory, with its pitch of 32, the same byte is at 38.
  EXPECT_EQ(lock.bits[16 + 4 + 2], 77);

  EXPECT_EQ(ByteMapCreate(4, 2, TEXFMT_A8).SaveDds(PathOf("alpha.dds")), 0);
  EXPECT_EQ(I3DTEXTURE2::Load(PathOf("alpha"))->Format(), TEXFMT_A8);
  EXPECT_EQ(ByteMapCreate(4, 2, TEXFMT_R8G8B8).SaveDds(PathOf("rgb.dds")), -1);
  EXPECT_EQ(map.SaveDds(PathOf("no folder/mask.dds")), -1);
}

TEST_F(Images, SmoothingReadsTheGridAsItWas) {
  std::array<float, 6> cells = {16, 0, 0, 0, 0, 0};
  FLTGRID grid;
  grid.Attach(cells.data(), 3, 2);
  // A negative strength changes nothing, and the 20 further down acts as full strength.
  grid.Smooth(-1);
  EXPECT_EQ(cells[0], 16);
  // The corner keeps a quarter, and stands in for two sides and three corners: 4 + 4 + 3.
  grid.Smooth(20);
  // The neighbours must read the old 16: a side takes an eighth of it, 2, and the diagonal a
  // sixteenth, 1. Reading the new 11 would give other numbers.
  EXPECT_THAT(cells, ElementsAre(11, 2, 0, 2, 1, 0));

  grid.Fill(0);
  grid.At(0, 0) = 16;
  // Changes one cell, from 0 to 1, and leaves the 16 beside it alone. After the flip, Add turns
  // the two into 17 and 2.
  grid.SmoothCell(1, 0, 5);
  grid.FlipVertical();
  grid.Add(1);
  EXPECT_THAT(cells, ElementsAre(1, 1, 1, 17, 2, 1));
}

TEST_F(Images, HeightsComeFromThePicturesTopRowsBottomUp) {
  FLTGRID grid = FltGridCreate(2, 2);
  grid.Fill(-1);
  grid.LoadHeightsTga(PathOf("missing.tga"), 0.5f, 10);
  // The rows are stored bottom first, so 200 is on top. The grid has two rows and takes the upper
  // two of the picture: 100 * 0.5 + 10 = 60, then 200 * 0.5 + 10 = 110. The picture is one pixel
  // wide, so the second column keeps its -1.
  grid.LoadHeightsTga(folder.Write("heights.tga", AsText(TgaFile(3, 8, 1, 3, {2, 100, 200}))), 0.5f, 10);
  EXPECT_THAT(std::vector(grid.data, grid.data + 4), ElementsAre(60, -1, 110, -1));
}

TEST_F(Images, NoiseIsSpreadBetweenLowAndHigh) {
  FLTGRID grid = FltGridCreate(4, 4);
  grid.FillNoise(57, 0.5f, 2, 10, 30);
  SLNOISE noise;
  noise.SetStride(57);
  // Cell (3, 1) of 4 by 4 at frequency 2 samples the noise at 3 / 4 * 2 = 1.5 and 1 / 4 * 2 = 0.5.
  // The range 10 to 30 becomes a middle of 20 with 10 to either side.
  EXPECT_NEAR(grid.At(3, 1), 20 + 10 * noise.Fractal2d(1.5f, 0.5f, 0.5f), 1e-4);
}

}  // namespace
