/*
 * Builds small DDS files in memory, loads them through I3DTEXTURE2, and judges the outcome by the
 * returned reference, the log text and pixels read back. DdsRecipe supplies the bytes,
 * folder.Write puts them on disk, and Load turns them into a texture or falls back to the default.
 * The first tests need no picture, while those that draw call Start first to get a screen of known
 * size. The last two work on the kernel's numbered slots, whose table must be set up before
 * D3dTexCreate and is freed at the end.
 */
#include "engine/render/draw/quads.h"
#include "engine/render/image/dds.h"
#include "engine/render/image/image.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"
#include "engine/render/texture/texture_slots.h"
#include "tests/engine/render/drawing_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Textures = DrawingTest;

// The defaults describe one 4x4 DXT1 block, which takes 8 bytes, so a test names only the fields
// it wants to differ.
struct DdsRecipe {
  uint32_t width = 4;
  uint32_t height = 4;
  uint32_t levels = 0;
  std::string_view fourCc = "DXT1";
  uint32_t bitCount = 0;
  uint32_t caps2 = 0;
  size_t dataSize = 8;

  std::string Text() const {
    std::string file = "DDS ";
    // The header is 128 bytes with the magic included, so the offsets below count from the start
    // of the file. Resizing fills the rest with zeros, and fields not written stay 0.
    file.resize(128 + dataSize);
    for (const auto& [offset, value] : {std::pair{12, height}, {16, width}, {28, levels}, {88, bitCount}, {112, caps2}})
      std::memcpy(&file[offset], &value, sizeof value);
    // The code must be exactly four characters long, as "none" is; any other length would shift
    // the pixel data that follows.
    return file.replace(84, 4, fourCc);
  }
};

// A file the parser refuses makes value() throw, so a wrong recipe fails the test instead of
// giving an empty list.
std::vector<size_t> LevelSizes(const DdsRecipe& recipe) {
  const std::string file = recipe.Text();
  const DdsImage image = ParseDds(AsBytes(file)).value();
  std::vector<size_t> sizes;
  for (const ByteSpan surface : image.surfaces) sizes.push_back(surface.size());
  return sizes;
}

TEST_F(Textures, LevelsAreNeverSmallerThanATexelOrABlock) {
  // DXT5 takes 16 bytes per 4x4 block: 64x32 is 16 * 8 blocks, or 2048 bytes. From 4x2 down, each
  // level still fills one block, and the seven add up to 2768.
  EXPECT_THAT(LevelSizes({.width = 64, .height = 32, .levels = 7, .fourCc = "DXT5", .dataSize = 2768}),
              ElementsAre(2048, 512, 128, 32, 16, 16, 16));
  // Sizes round up to whole blocks: 6x5 needs 2 * 2 blocks of 8 bytes. A level count of 0 still
  // yields one level.
  EXPECT_THAT(LevelSizes({.width = 6, .height = 5, .dataSize = 32}), ElementsAre(32));
  // Without compression the limit is one texel: 4x1, 2x1 and 1x1 at 4 bytes each.
  EXPECT_THAT(LevelSizes({.height = 1, .levels = 3, .fourCc = "none", .bitCount = 32, .dataSize = 28}),
              ElementsAre(16, 8, 4));
}

TEST_F(Textures, AreSharedByTitleOnlyWhenAskedTo) {
  folder.Write("Textures/Rock.dds", DdsRecipe().Text());
  // The .tga ending is asked for but only Rock.dds exists, so the ending must be swapped before
  // the file is opened.
  const ResRef<I3DTEXTURE2> rock = I3DTEXTURE2::Load(PathOf("Textures\\Rock.tga"));
  ASSERT_TRUE(rock);
  EXPECT_EQ(rock->Name(), "ROCK");
  // Reuse compares only the bare title, regardless of folder and case, so a folder that does not
  // exist still finds ROCK.
  EXPECT_EQ(I3DTEXTURE2::Load("Elsewhere\\rock"), rock);
  EXPECT_NE(I3DTEXTURE2::Load(PathOf("Textures\\Rock"), 0), rock);
  EXPECT_EQ(I3DTEXTURE2::Load(PathOf("Textures\\Rock"), "Stone", kTexReuse)->Name(), "STONE");
  EXPECT_THAT(log.Text(), HasSubstr("  D3dTexCreate(4, 24, "));
}

TEST_F(Textures, TheDefaultStandsInForWhatDoesNotLoad) {
  const ResRef<I3DTEXTURE2> fallback = Plain(0);
  I3DTEXTURE2::SetDefault(fallback);
  // Each case breaks one thing: 7 bytes are one short of a block, and a 4x4 image has only three
  // levels (4, 2, 1), so a fourth is refused however much data follows. With both sides 0x80000000
  // the block count is 2^58, which 32-bit arithmetic would wrap to 0 and so let through.
  const std::pair<std::string, std::string> cases[] = {
      {"PNG", "DDS magic number failed!"},
      {"DDS ", "damaged"},
      {DdsRecipe{.dataSize = 7}.Text(), "damaged"},
      {DdsRecipe{.width = 0}.Text(), "damaged"},
      {DdsRecipe{.width = 0x80000000, .height = 0x80000000}.Text(), "damaged"},
      {DdsRecipe{.levels = 4, .dataSize = 999}.Text(), "damaged"},
      {DdsRecipe{.fourCc = "none", .bitCount = 24, .dataSize = 999}.Text(), "unsupported"},
  };
  for (const auto& [contents, warning] : cases) {
    // Without this, a warning from an earlier case could satisfy the check.
    log.Clear();
    EXPECT_EQ(I3DTEXTURE2::Load(folder.Write("bad.dds", contents)), fallback);
    EXPECT_THAT(log.Text(), HasSubstr(warning));
  }
  EXPECT_EQ(I3DTEXTURE2::Load("missing"), fallback);
  EXPECT_THAT(log.Text(), HasSubstr("(WARN) I3DTEXTURE2::CreateFromDds(missing.dds): File not found!\n"));
  EXPECT_FALSE(I3DTEXTURE2::Load("missing", kTexNoDefault));
}

TEST_F(Textures, ADyingTextureLeavesTheSlotsAndTheDefault) {
  ResRef<I3DTEXTURE2> texture = Plain(0);
  I3DTEXTURE2::SetDefault(texture);
  MatSlotSetTexture(3, texture);
  // This drops the last counted reference. The slot and the default hold none, so both must be
  // cleared as the texture dies or they would point at freed memory.
  texture.Reset();
  EXPECT_EQ(gMaterialSlots.textures[3], nullptr);
  EXPECT_FALSE(I3DTEXTURE2::Load("missing"));
}

TEST_F(Textures, ACubeMapNeedsAllSixFaces) {
  // Each face has two levels of one 8-byte block, hence 6 * 16. The marked last byte must come out
  // at the end of level 1 of face 5.
  std::string file = DdsRecipe{.levels = 2, .caps2 = 0xFE00, .dataSize = 6 * 16}.Text();
  file.back() = 42;
  const ResRef<I3DTEXTURE2> cube = I3DTEXTURE2::Load(folder.Write("sky.dds", file), kTexCube);
  ASSERT_TRUE(cube && cube->IsCube());
  EXPECT_EQ(cube->DeviceTexture()->Pixels(1, 5).back(), std::byte{42});
  EXPECT_FALSE(I3DTEXTURE2::Load(folder.Write("flat.dds", DdsRecipe().Text()), kTexCube));
}

TEST_F(Textures, LockGivesTheLevelOrFails) {
  const ResRef<I3DTEXTURE2> texture = I3DTEXTURE2::Create(8, 4, TEXFMT_A8R8G8B8, 2, "Levels");
  TEXTURELOCK lock;
  EXPECT_EQ(texture->Lock(1, lock), 0);
  EXPECT_EQ(texture->Lock(2, lock), -1);
  // Checked after the failed call on purpose: level 1 of 8x4 is 4x2 with a pitch of 4 * 4 bytes,
  // and the refused lock of level 2 must leave these values alone.
  EXPECT_THAT((std::array{lock.width, lock.height, lock.pitch}), ElementsAre(4, 2, 16));
  EXPECT_THAT(log.Text(), HasSubstr("I3DTEXTURE2:Lock() ERROR could not lock texture!\n"));
  EXPECT_EQ(texture->Unlock(2), -1);
  EXPECT_FALSE(I3DTEXTURE2::Create(8, 4, TEXFMT_R8G8B8, 1, "Refused"));
}

TEST_F(Textures, DdsFromAnotherProgramDrawsTheRightWayUp) {
  Start(192, 64);
  MatSlotSetColor(0, 0xFFFFFFFF);
  int left = 0;
  for (const std::string compression : {"none", "dxt1", "dxt5"}) {
    const std::string options = "-type TrueColorAlpha -define dds:compression=" + compression;
    const ResRef<I3DTEXTURE2> texture = I3DTEXTURE2::Load(ForeignQuarters(compression + ".dds", options));
    ASSERT_TRUE(texture) << log.Text();
    MatSlotSetTexture(0, texture);
    DrawWith("Hud", [&] { D3dDrawQuad(left + 4, 4, left + 60, 60, 0); });
    // Red belongs top left, green top right and blue bottom left; a flipped image would show blue
    // where red is expected.
    EXPECT_THAT((std::array{PixelRgb(left + 16, 16), PixelRgb(left + 48, 16), PixelRgb(left + 16, 48)}),
                ElementsAre(IsRgb(0xFF0000), IsRgb(0x00FF00), IsRgb(0x0000FF)))
        << compression;
    left += 64;
  }
  SaveScreenshot("render-foreign-dds");
}

TEST_F(Textures, KernelSlotsAreReusedAndComeBeforeTheTexture) {
  Start(16, 16);
  D3dTexTableInit(1);
  ASSERT_EQ(D3dTexCreate(1, 1, TEXFMT_A8R8G8B8, 1, "Red"), 0);
  EXPECT_EQ(D3dTexCreate(1, 1, TEXFMT_A8R8G8B8, 1, "Too many"), -1);
  IMGBUF image;
  ASSERT_EQ(D3dTexLockImage(0, 0, image), 0);
  ImgFill(image, 0xFFFF0000);
  D3dTextureUnlock(0, 0);

  const ResRef<I3DTEXTURE2> blue = Plain(0xFF0000FF);
  MatSlotSetColor(0, 0xFFFFFFFF);
  gMaterialSlots.textures[0] = blue;
  DrawWith("Hud", [] { D3dDrawQuad(0, 0, 8, 16, 0); });
  // The blue texture stays set, so red in the second quad proves that the kernel slot wins over
  // it.
  gMaterialSlots.kernelSlots[0] = 0;
  DrawWith("Hud", [] { D3dDrawQuad(8, 0, 16, 16, 0); });
  EXPECT_THAT(PixelRgb(4, 8), IsRgb(0x0000FF));
  EXPECT_THAT(PixelRgb(12, 8), IsRgb(0xFF0000));

  EXPECT_EQ(D3dTexRelease(0), 0);
  // Releasing a slot also takes it out of the stage; otherwise the stage would go on naming an
  // index that the next D3dTexCreate hands out again.
  EXPECT_EQ(gRenderState.stages[0].textureSlot, -1);
  EXPECT_EQ(D3dTexLockImage(0, 0, image), -1);
  EXPECT_EQ(D3dTexCreate(1, 1, TEXFMT_A8, 1, "Again"), 0);
  D3dTexTableFree();
}

TEST_F(Textures, AFrameLargerThanTheScreenCanBeDrawnIntoASlot) {
  Start(16, 16);
  D3dTexTableInit(4);
  const int slot = D3dTexCreate(64, 64, TEXFMT_A8R8G8B8, 1, "Target");
  ASSERT_EQ(D3dBeginRenderToTexture(slot), 0);
  D3dSetViewport(0, 0, 64, 64);
  kernel->Clear(0x0000FF);
  kernel->UsePixelSpace();
  MatSlotSetColor(0, 0xFFFF0000);
  DrawWith("ColorUnlit", [] { D3dDrawQuad(32, 0, 64, 32, 0.5f); });
  ASSERT_EQ(D3dEndRenderToTexture(), 0);

  IMGBUF image;
  ASSERT_EQ(D3dTexLockImage(slot, 0, image), 0);
  // Bytes lie in blue, green, red order, so row 8 at pixel 60 is the red quad and row 56 the blue
  // clear colour. Row 0 is thus the top of what was drawn.
  EXPECT_THAT(image.Row(8).subspan(4 * 60, 3), ElementsAre(0, 0, 255));
  EXPECT_THAT(image.Row(56).subspan(4 * 60, 3), ElementsAre(255, 0, 0));
  // Ending the pass must bring back the 16x16 screen size, and nothing drawn into the slot may
  // have reached the screen.
  EXPECT_THAT((std::array{gD3d.renderWidth, gD3d.backBufferHeight}), ElementsAre(16, 16));
  EXPECT_EQ(ReadPicture().CountOf(0), 16 * 16);
  D3dTexTableFree();
}

}  // namespace
