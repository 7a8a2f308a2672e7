/*
 * Draws with streamed buffers, meshes, textures and render targets, then reads pixels back to see
 * what the resources really held. A test binds a texture or target, draws through the fixture's
 * helpers and compares the centre, the corners or the whole picture. Bindings last until they are
 * changed, so targets are restored before the main picture is read.
 */
#include "engine/gpu/dxt.h"
#include "engine/render/kernel/mesh_buffer.h"
#include "tests/engine/gpu/drawing_test.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;
using Resources = DrawingTest;

constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 0, 2, 3};

// Corners go round from the top left, as kQuadIndices needs to cut the square along its diagonal
// from 0 to 2.
std::array<ColorVertex, 4> Square(float left, float top, float side, uint32_t color) {
  return {{{{left, top, 0}, {}, color},
           {{left + side, top, 0}, {}, color},
           {{left + side, top + side, 0}, {}, color},
           {{left, top + side, 0}, {}, color}}};
}

TEST(Texture, RefusesWhatCannotBe) {
  // In turn: no width, a height past the limit, four levels where 4 by 4 has three (4, 2, 1), a
  // cube with unequal sides, and a block-compressed target.
  const gpu::TextureDesc cases[] = {{0, 4},
                                    {4, 8193},
                                    {.width = 4, .height = 4, .levels = 4},
                                    {.width = 4, .height = 2, .cube = true},
                                    {.width = 4, .height = 4, .format = gpu::Format::kDxt1, .target = true}};
  for (const auto& desc : cases) EXPECT_EQ(gpu::Texture::Create(desc), nullptr) << &desc - cases;
}

TEST(Texture, LevelsKeepWholeBlocks) {
  const gpu::TexturePtr texture = gpu::Texture::Create({20, 6, gpu::Format::kDxt5, 0});
  std::vector<size_t> sizes;
  // Blocks are 4 by 4 texels and 16 bytes: 20 by 6 rounds up to 5 * 2 blocks, or 160 bytes. Level
  // 5 lies past the 1 by 1 level and is empty.
  for (int level = 0; level < 6; ++level) sizes.push_back(texture->Pixels(level).size());
  EXPECT_THAT(sizes, ElementsAre(160, 48, 32, 16, 16, 0));
}

TEST(Texture, BlocksAreUnpackedToTheirPlaces) {
  // White and black; the first block is white at (1, 1) only, and the second, cut to one column, at (0, 0) only.
  const std::array<uint8_t, 16> blocks = {0xFF, 0xFF, 0, 0, 0x55, 0x51, 0x55, 0x55,
                                          0xFF, 0xFF, 0, 0, 0x54, 0x55, 0x55, 0x55};
  std::array<gpu::Argb, 10> pixels = {};
  gpu::DecodeDxt(gpu::Format::kDxt1, std::as_bytes(std::span(blocks)), 5, 2, pixels);
  for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(pixels[i], i == 4 || i == 6 ? 0xFFFFFFFF : 0xFF000000) << i;
}

TEST_F(Resources, StreamedDrawsKeepTheirOwnVerticesThroughEveryWrap) {
  std::vector<uint32_t> expected(kSide * kSide);
  // Two passes over the picture with i in the colour, so a draw that picked up another draw's
  // vertices leaves a wrong number.
  for (uint32_t i = 0; i < 2 * expected.size(); ++i) {
    const uint32_t pixel = i % expected.size();
    expected[pixel] = 0xFF000000 | i;
    const std::span<ColorVertex> vertices = D3dGetDynamicVB()->LockAs<ColorVertex>(7);
    const auto square =
        Square(static_cast<float>(pixel % kSide) - 0.5f, static_cast<float>(pixel / kSide) - 0.5f, 1, expected[pixel]);
    std::copy(square.begin(), square.end(), vertices.begin() + 3);
    D3dGetDynamicVB()->Unlock();
    // The start index 1 skips the 9, and the base vertex 2 turns indices 1 to 4 into vertices 3 to
    // 6, where the square was copied.
    D3dGetDynamicIB()->Write(std::array<uint16_t, 7>{9, 1, 2, 3, 1, 3, 4});
    D3dBindDynamicBuffers();
    D3dDrawIndexed(gpu::Primitive::kTriangleList, 2, 1, 2);
  }
  EXPECT_EQ(ReadPicture().pixels, expected);
}

TEST_F(Resources, AStaticMeshShowsItsChangesAndItsSuccessorIsNotMistakenForIt) {
  // The first mesh and texture are gone before the second round makes its own, perhaps at the same
  // addresses, so anything remembered by address would show the old colour.
  for (const uint32_t color : {0xFFFF0000, 0xFF00FF00}) {
    const auto mesh = MESHBUFFER::From<ColorVertex>(Square(0, 0, 64, color), kQuadIndices);
    ShowTexture(MakeTexture(1, 1, {color | 0x80}));
    D3dStage(0).Color(Modulate(gpu::Arg::kDiffuse, gpu::Arg::kTexture));
    mesh->Draw();
    EXPECT_EQ(Centre(), color & 0xFFFFFF);
    mesh->Lock();
    for (ColorVertex& vertex : mesh->Vertices<ColorVertex>()) vertex.color = 0xFF0000FF;
    mesh->Unlock();
    mesh->Draw();
    // The blue diffuse lets through only the texture's 0x80 of blue.
    EXPECT_EQ(Centre(), 0x000080);
  }
}

TEST_F(Resources, ATargetIsSampledTheWayItWasDrawn) {
  const gpu::TexturePtr target = gpu::Texture::Create({.width = 16, .height = 16, .target = true});
  D3dSetRenderTarget(target);
  ShowTexture(Quarters());
  Cover();
  D3dRestoreRenderTarget();
  EXPECT_EQ(Centre(), 0);
  ShowTexture(target);
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF));
}

TEST_F(Resources, ATargetSharesTheDepthBufferUnlessItHasItsOwn) {
  Cover(0xFFFFFFFF, 0.25f);
  // The draw at 0.5 is hidden only by the 0.25 already in the shared buffer. Own depth goes first,
  // so its clear would be noticed if it reached the shared buffer.
  for (const bool ownDepth : {true, false}) {
    D3dSetRenderTarget(gpu::Texture::Create({.width = 16, .height = 16, .target = true, .ownDepth = ownDepth}));
    if (ownDepth) D3dClear(kClearDepth);
    Cover(0xFFFF0000, 0.5f);
    EXPECT_EQ(PixelRgb(8, 8), ownDepth ? 0xFF0000 : 0);
    D3dRestoreRenderTarget();
  }
}

TEST_F(Resources, TheShownPartOfTheBackBufferIsCopiedScaledAndOutlastsPresenting) {
  ShowTexture(Quarters());
  DrawRect(0, 0, 32, 32);
  D3dSetScreenSize(32, 32);
  ASSERT_EQ(D3dPresent(), 0);
  EXPECT_EQ(D3dReadRenderTargetPixel(20, 4), 0xFF00FF00);
  // Beyond both the 32 by 32 screen and the drawn rectangle.
  EXPECT_EQ(D3dReadRenderTargetPixel(64, 4), 0);

  const gpu::TexturePtr copy =
      gpu::Texture::Create({.width = 128, .height = 128, .format = gpu::Format::kXrgb8, .target = true});
  D3dCopyBackBuffer(*copy);
  ShowTexture(copy);
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF));
}

TEST_F(Resources, ASteadyFrameAllocatesNothing) {
  const auto mesh = MESHBUFFER::From<ColorVertex>(Square(0, 0, 8, 0xFFFFFFFF), kQuadIndices);
  const gpu::TexturePtr texture = Quarters();
  const auto drawFrame = [&] {
    D3dBeginScene();
    frame.Clear();
    ShowTexture(texture);
    mesh->Draw();
    D3dStage(0).Color(gpu::Select(gpu::Arg::kDiffuse));
    Cover();
    D3dEndScene();
    D3dPresent();
    Centre();
  };
  // Two uncounted frames let buffers and caches reach their size; the counted one includes
  // presenting and reading back.
  drawFrame();
  drawFrame();
  const AllocationCounter allocations;
  drawFrame();
  EXPECT_EQ(allocations.Count(), 0);
}

TEST(Resource, OutlivesItsDeviceAndServesTheNext) {
  // Made before any device exists and kept through two of them, so each device must get the
  // vertices anew at its first draw.
  const auto mesh = MESHBUFFER::From<ColorVertex>(Square(0, 0, 8, 0xFFFF8000), kQuadIndices);
  for (int run = 0; run < 2; ++run) {
    const RenderFixture frame;
    frame.UsePixelSpace();
    mesh->Draw();
    EXPECT_EQ(PixelRgb(4, 4), 0xFF8000);
  }
}

}  // namespace
