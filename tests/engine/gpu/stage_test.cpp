/*
 * Sets up texture stages, draws a shape over the picture and compares the pixels read back with
 * colours worked out by hand. Stage 0 starts from the diffuse colour or a texture, and later
 * stages work on the result of the one before. Stage settings last from one draw to the next
 * within a test, and several tests change just one of them between draws. Where alpha matters, the
 * draw goes through ArgbOf instead of straight to the main picture.
 */
#include "tests/engine/gpu/drawing_test.h"

namespace {

using enum gpu::Arg;
using gpu::TexTransform;
using testing::ElementsAre;
using Stages = DrawingTest;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Draws to a target that keeps its alpha.
uint32_t ArgbOf(const auto& draw) {
  D3dSetRenderTarget(gpu::Texture::Create({.width = 64, .height = 64, .target = true}));
  draw();
  // Reads go to the current target, so this must come before the restore.
  const uint32_t pixel = D3dReadRenderTargetPixel(32, 32);
  D3dRestoreRenderTarget();
  return pixel;
}

TEST_F(Stages, EveryOperationGivesItsColourAndAlpha) {
  // In fifths, as alpha, red, green, blue: texture 1 5 2 0, diffuse 3 1 4 5, factor 4 0 1 3, current 2 3 3 1.
  const struct {
    gpu::Combine combine;
    uint32_t expected;
  } cases[] = {
      {Select(kTexture), 0x33FF6600},
      {Select(kInvTexture), 0xCC0099FF},
      {Select(kInvCurrent), 0x996666CC},
      {Select(kInvFactor), 0x33FFCC66},
      {Select(kInvDiffuse), 0x66CC3300},
      {{gpu::Op::kSelectArg2, kTexture, kFactor}, 0xCC003399},
      {Modulate(kTexture, kDiffuse), 0x1F335200},
      {Add(kTexture, kDiffuse), 0xCCFFFFFF},
      {AddSigned(kTexture, kFactor), 0x80801A1A},
      {AddSigned(kTexture, kInvDiffuse), 0x1AFF1A00},
      {BlendByTextureAlpha(kTexture, kCurrent), 0x5CAD8F29},
      {BlendByFactorAlpha(kDiffuse, kCurrent), 0x8F47C2D6},
      {BlendByCurrentAlpha(kFactor, kDiffuse), 0xAD1F8FD6},
  };
  D3dSetZEnable(false);
  D3dSetTextureFactor(0xCC003399);
  // Stage 0 hands this colour on, and it becomes the current of stage 1, the stage under test.
  ShowTexture(MakeTexture(1, 1, {0x66999933}));
  D3dBindTexture(1, MakeTexture(1, 1, {0x33FF6600}));
  for (const auto& c : cases) {
    // For example, Modulate gives alpha 1/5 * 3/5 = 0.12, or 0x1F, and AddSigned of texture and
    // factor gives 1/5 + 4/5 - 1/2, or 0x80.
    D3dStage(1).ColorAndAlpha(c.combine);
    const uint32_t pixel = ArgbOf([] { Cover(0x9933CCFF); });
    EXPECT_THAT(pixel, IsRgb(c.expected)) << &c - cases;
    EXPECT_NEAR(pixel >> 24, c.expected >> 24, 2) << &c - cases;
  }
}

TEST_F(Stages, OnlyADisabledColourEndsTheChain) {
  D3dSetTextureFactor(0x00800000);
  D3dStage(1).Color(Modulate(kTexture, kCurrent)).NoAlpha();  // it has no texture
  D3dStage(2).Color(Add(kFactor, kCurrent)).NoAlpha();
  // Stage 3 was left disabled, so this must not replace the result with the factor. Stage 1 passes
  // the colour on, stage 2 adds 0x80 of red, and the diffuse alpha 0x40 is kept throughout.
  D3dStage(4).ColorAndAlpha(Select(kFactor));
  EXPECT_EQ(ArgbOf([] { Cover(0x40002030); }), 0x40802030);
}

TEST_F(Stages, AllEightCanSample) {
  for (int stage = 0; stage < gpu::kStageCount; ++stage) {
    // Each stage adds its own bit of blue, 1 + 2 + 4 up to 128, so 0xFF is reached only if all
    // eight were sampled.
    D3dBindTexture(stage, MakeTexture(1, 1, {1u << stage}));
    D3dStage(stage).Color(Add(kTexture, kCurrent));
  }
  Cover(0xFF000000);
  EXPECT_EQ(Centre(), kBlue);
}

TEST_F(Stages, APairScrollsByTheThirdRowAndWrapsOrClamps) {
  ShowTexture(Quarters());
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));

  // A pair counts as (u, v, 1), so the third row moves u by a half. The 0.5 in the fourth row must
  // do nothing; if it were used, the rows of the picture would change places too.
  const MAT4 scroll = Mat4FromAxes(kAxisX, kAxisY, {0.5f, 0, 1}, {0, 0.5f, 0});
  for (const TexTransform use : {TexTransform::kCount2, TexTransform::kCount3}) {
    D3dStage(0).Transform(scroll, use);
    Cover();
    EXPECT_THAT(Corners(), ElementsAre(kGreen, kRed, kWhite, kBlue));
  }
  // Now u runs from 0.5 to 1.5 and stays at the right edge once past 1, so the left half of the
  // texture is not seen.
  D3dStage(0).Clamp();
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(kGreen, kGreen, kWhite, kWhite));
  D3dStage(0).NoTransform();
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(Stages, TheSecondPairIsUsedWhenAskedFor) {
  // The first pair stays zero and would pick red; 0.75 in the second picks green. The triangle is
  // large enough to cover the square from 0 to 64.
  const std::array<TwoUvVertex, 3> corners = {{{.position = {0, 0, 0}, .u2 = 0.75f},
                                               {.position = {128, 0, 0}, .u2 = 0.75f},
                                               {.position = {0, 128, 0}, .u2 = 0.75f}}};
  VTXBUFFER buffer(false, TwoUvVertex::kFlags, 3);
  buffer.Write<TwoUvVertex>(corners);
  ShowTexture(Quarters());
  D3dStage(0).Uv1();
  D3dBindBuffers(&buffer);
  D3dDrawPrimitive(gpu::Primitive::kTriangleList, 1);
  EXPECT_EQ(Centre(), kGreen);
}

TEST_F(Stages, TheCameraPositionMovesByTheFourthRowAndCanBeProjected) {
  frame.UseCamera({5, 0, -2}, {5, 0, 0});
  D3dSetWorld(Mat4Scaling({2, 2, 1}) * Mat4Translation({5, 0, 0}));  // fills the view: x and y from -2 to 2 at z = 2
  ShowTexture(Quarters());
  // Here u = 0.5 - x / 4 and v = 0.5 - y / 4: the left edge, x = -2, gets u = 1, which mirrors the
  // picture. World positions, around x = 5, would give other values.
  D3dStage(0).Clamp().CameraPosition().Transform(Mat4FromAxes({-0.25f, 0, 0}, {0, -0.25f, 0}, {}, {0.5f, 0.5f, 0}));
  DrawWall(0);
  EXPECT_THAT(Corners(), ElementsAre(kGreen, kRed, kWhite, kBlue));

  // The third result is z and divides the others, so u = 0.5 + 0.5 * x / z. At z = 2 this runs
  // from 0 to 1 without mirroring, and the quarters meet at the middle of the view.
  D3dStage(0).Transform(Mat4FromAxes({0.5f, 0, 0}, {0, -0.5f, 0}, {0.5f, 0.5f, 1}), TexTransform::kProjected3);
  DrawWall(0);
  EXPECT_EQ(PixelRgb(30, 30), kRed);
  EXPECT_EQ(PixelRgb(34, 34), kWhite);
}

TEST_F(Stages, TheReflectionVectorPicksACubeFace) {
  const gpu::TexturePtr cube = gpu::Texture::Create({.width = 1, .height = 1, .cube = true});
  for (int face = 0; face < gpu::kCubeFaces; ++face) Fill(*cube, {0x10u * (face + 1)}, 0, face);
  UsePerspective();
  ShowTexture(cube);
  D3dStage(0).CameraReflection().NoTransform();
  // At the centre the view runs along (0, 0, 1). A normal halfway between +x and -z turns it to
  // +x, the first face; (1, 0, 0) is at right angles and leaves it at +z, the fifth; (0, 0, -1)
  // sends it straight back.
  const std::array<VECTOR3, 6> normals = {{{1, 0, -1}, {-1, 0, -1}, {0, 1, -1}, {0, -1, -1}, {1, 0, 0}, {0, 0, -1}}};
  for (int face = 0; face < gpu::kCubeFaces; ++face) {
    DrawWall(10, 0xFFFFFFFF, normals[face]);
    EXPECT_EQ(Centre(), 0x10 * (face + 1));
  }

  ShowTexture(MakeTexture(1, 1, {kRed}));  // as when the cube's file is missing
  DrawWall(10);
  EXPECT_EQ(Centre(), kRed);
}

TEST_F(Stages, ABumpMapShiftsTheNextStage) {
  D3dBindTexture(0, MakeTexture(1, 1, {0xFFFF8000}));  // du = 1, dv = 0
  D3dStage(0).Color(gpu::kBumpEnvMap);
  D3dBindTexture(1, Quarters());
  D3dStage(1).Uv0().Point().Color(Select(kTexture));
  D3dSetBumpEnvMat01(0.5f);  // du moves v
  // Multiplies dv, which is 0. With the two entries mixed up, u would move by a half instead of v.
  D3dSetBumpEnvMat10(0.5f);
  Cover();
  EXPECT_THAT(Corners(), ElementsAre(kBlue, kWhite, kRed, kGreen));
}

TEST_F(Stages, LinearFilteringBlendsNeighbours) {
  ShowTexture(MakeTexture(2, 1, {0xFF000000, 0xFF0000FF}));
  D3dStage(0).Linear();
  DrawRect(0, 0, 64, 64);
  // The texels' centres lie at 16 and 48, so 24 is a quarter of the way: 0.25 * 255 is about 0x40.
  EXPECT_THAT(PixelRgb(24, 8), IsRgb(0x000040));
}

TEST_F(Stages, AStageReadAtTheVerticesShadesBetweenThemUntilItsCoordinatesAreSetAgain) {
  // Black at the left edge, blue at the right; read at each pixel, the halves are plain.
  ShowTexture(MakeTexture(2, 1, {0xFF000000, 0xFF0000FF}));
  // Without it, u = 1 at the right edge would wrap round to the black texel when read at the
  // vertices.
  D3dStage(0).Clamp();
  const auto row = [] {
    Cover();
    return std::array{PixelRgb(16, 8), PixelRgb(48, 8)};
  };
  EXPECT_THAT(row(), ElementsAre(IsRgb(0x000000), IsRgb(0x0000FF)));
  D3dStage(0).PerVertex();
  // A quarter and three quarters of the way, at the pixels' centres: 16.5 and 48.5 of 64.
  EXPECT_THAT(row(), ElementsAre(IsRgb(0x000042), IsRgb(0x0000C1)));
  D3dStage(0).Uv0();
  EXPECT_THAT(row(), ElementsAre(IsRgb(0x000000), IsRgb(0x0000FF)));
}

TEST_F(Stages, MipmapsAreOneLevelSharperAndAPartialChainWorks) {
  const gpu::TexturePtr texture = gpu::Texture::Create({.width = 64, .height = 64, .levels = 3});
  const std::array<uint32_t, 3> colors = {kRed, kGreen, kBlue};
  for (int level = 0; level < 3; ++level) Fill(*texture, std::vector(64 * 64 >> 2 * level, colors[level]), level);
  ShowTexture(texture);
  // The levels are 64, 32 and 16 wide. At 32 pixels the matching level is 1, and one sharper is 0;
  // at 16 it is 2, so 1 is used; at 2 it would be far past the chain, so the last level serves.
  for (const auto& [side, expected] : {std::pair(32.0f, kRed), std::pair(16.0f, kGreen), std::pair(2.0f, kBlue)}) {
    DrawRect(0, 0, side, side);
    EXPECT_THAT(PixelRgb(1, 1), IsRgb(expected)) << side;
  }
}

TEST_F(Stages, EachFormatSamplesAsItShould) {
  const struct {
    gpu::Format format;
    std::vector<uint8_t> bytes;
    uint32_t expected;
  } cases[] = {
      {gpu::Format::kArgb8, {0x10, 0x20, 0x30, 0x40}, 0x40302010},
      {gpu::Format::kXrgb8, {0x10, 0x20, 0x30, 0x40}, 0xFF302010},
      {gpu::Format::kA8, {0x40}, 0x40000000},
      {gpu::Format::kL8, {0x40}, 0xFF404040},
      // Red and blue: two parts of the first to one of the second; then, in the other order, the hole.
      {gpu::Format::kDxt1, {0x00, 0xF8, 0x1F, 0x00, 2, 0, 0, 0}, 0xFFAA0055},
      {gpu::Format::kDxt1, {0x1F, 0x00, 0x00, 0xF8, 3, 0, 0, 0}, 0x00000000},
      {gpu::Format::kDxt3, {0x06, 0, 0, 0, 0, 0, 0, 0, 0x1F, 0x00, 0x00, 0xF8, 3, 0, 0, 0}, 0x66AA0055},
      // Six sevenths of the way back to 140, and one fifth of the way to 100.
      {gpu::Format::kDxt5, {140, 0, 2, 0, 0, 0, 0, 0, 0xE0, 0x07, 0, 0, 0, 0, 0, 0}, 0x7800FF00},
      {gpu::Format::kDxt5, {0, 100, 2, 0, 0, 0, 0, 0, 0xE0, 0x07, 0, 0, 0, 0, 0, 0}, 0x1400FF00},
  };
  for (const auto& c : cases) {
    const gpu::TexturePtr texture = gpu::Texture::Create({1, 1, c.format});
    // Even a 1 by 1 texture holds a whole block in the compressed formats, 8 or 16 bytes. The copy
    // below relies on the sizes being equal.
    ASSERT_EQ(texture->Pixels().size(), c.bytes.size());
    std::memcpy(texture->Pixels().data(), c.bytes.data(), c.bytes.size());
    ShowTexture(texture);
    EXPECT_EQ(ArgbOf([] { Cover(); }), c.expected) << &c - cases;
  }
}

}  // namespace
