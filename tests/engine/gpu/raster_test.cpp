/*
 * Checks the rules by which the device turns triangles and lines into pixels: coverage, culling,
 * depth, alpha test, blending, clipping and fog. Most tests draw flat rectangles in pixel space
 * and count or pick pixels. Pixel centres lie at whole coordinates there, which is why a full
 * cover runs from -0.5 to 63.5 and why edges at .5 fall between pixels.
 */
#include "tests/engine/gpu/drawing_test.h"

namespace {

using gpu::Compare;
using Raster = DrawingTest;

TEST_F(Raster, ACheckerboardAtOneToOneIsExactEvenWithLinearFiltering) {
  std::vector<uint32_t> board;
  // The dark cells carry their own x and y in blue and green, so a picture that is shifted or
  // flipped cannot match.
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) board.push_back((x + y) % 2 ? 0xFFFFFFFF : 0xFF000000 | y << 8 | x);
  ShowTexture(MakeTexture(kSide, kSide, board));
  // Must follow ShowTexture, which chooses point filtering. Texel and pixel centres coincide, so
  // the filter has nothing to mix.
  D3dStage(0).Linear();
  Cover();
  SaveScreenshot("gpu-checkerboard");
  EXPECT_EQ(ReadPicture().pixels, board);
}

TEST_F(Raster, APixelOnATopOrLeftEdgeIsFilledAndOneOnABottomOrRightEdgeIsNot) {
  DrawRect(2, 3, 6, 5);
  const Picture picture = ReadPicture();
  // Columns 2 to 5 and rows 3 and 4; column 6 and row 5 lie on the far edges.
  EXPECT_EQ(picture.CountOf(0xFFFFFF), 8);
  EXPECT_EQ(picture.Rgb(2, 3), 0xFFFFFF);
  EXPECT_EQ(picture.Rgb(5, 4), 0xFFFFFF);
}

TEST_F(Raster, CullingGoesByTheWindingOnTheScreen) {
  const struct {
    gpu::Cull cull;
    bool clockwise, counterClockwise;
  } cases[] = {{gpu::Cull::kCounterClockwise, true, false},
               {gpu::Cull::kClockwise, false, true},
               {gpu::Cull::kNone, true, true}};
  for (const auto& c : cases) {
    frame.Clear();
    D3dSetCullMode(c.cull);
    DrawRect(0, 0, 16, 16);
    // Left and right are exchanged, which reverses the winding and still covers x from 48 to 64.
    DrawRect(64, 0, 48, 16);
    EXPECT_EQ(PixelRgb(8, 8) != 0, c.clockwise);
    EXPECT_EQ(PixelRgb(56, 8) != 0, c.counterClockwise);
  }
}

TEST_F(Raster, DepthIsTestedWrittenAndBiased) {
  Cover(0xFFFF0000, 0.5f);
  Cover(0xFF00FF00, 0.6f);
  EXPECT_EQ(Centre(), 0xFF0000);

  D3dSetZWrite(false);
  Cover(0xFF00FF00, 0.1f);
  D3dSetZWrite(true);
  D3dSetZEnable(false);  // which writes nothing either
  Cover(0xFF00FF00, 0.1f);
  D3dSetZEnable(true);
  // Passes because equal depth is accepted and the buffer still holds 0.5. Had either green cover
  // stored its 0.1, blue would be hidden.
  Cover(0xFF0000FF, 0.5f);
  EXPECT_EQ(Centre(), 0x0000FF);

  D3dSetDepthBias(-0.02f);
  // The bias brings 0.51 to 0.49, in front of the 0.5 already stored.
  Cover(0xFFFFFF00, 0.51f);
  EXPECT_EQ(Centre(), 0xFFFF00);
}

TEST_F(Raster, WhatIsNearerThanDepthZeroIsCutAway) {
  Cover(0xFFFFFFFF, -0.01f);
  EXPECT_EQ(Centre(), 0);
}

TEST_F(Raster, TheAlphaTestComparesWholeSteps) {
  const struct {
    Compare compare;
    bool below, equal, above;
  } cases[] = {{Compare::kNever, false, false, false},      {Compare::kLess, true, false, false},
               {Compare::kEqual, false, true, false},       {Compare::kLessEqual, true, true, false},
               {Compare::kGreater, false, false, true},     {Compare::kNotEqual, true, false, true},
               {Compare::kGreaterEqual, false, true, true}, {Compare::kAlways, true, true, true}};
  D3dSetAlphaTest(true);
  for (const auto& c : cases) {
    D3dSetAlphaFunc(c.compare);
    // Draws on a cleared frame, so that any colour in the middle means the pixel passed. The
    // source says whether the tested alpha is the vertex's or the texture factor's.
    const auto passes = [&](uint32_t alpha, int reference, gpu::Arg source) {
      frame.Clear();
      D3dStage(0).Alpha(gpu::Select(source));
      D3dSetAlphaRef(reference);
      Cover(alpha << 24 | 0xFFFFFF);
      return Centre() != 0;
    };
    SCOPED_TRACE(static_cast<int>(c.compare));
    EXPECT_EQ(passes(159, 160, gpu::Arg::kDiffuse), c.below);
    EXPECT_EQ(passes(160, 160, gpu::Arg::kDiffuse), c.equal);
    EXPECT_EQ(passes(161, 160, gpu::Arg::kDiffuse), c.above);
    // The texture factor is opaque, which the device knows without testing a pixel.
    EXPECT_EQ(passes(0, 255, gpu::Arg::kFactor), c.equal);
    // The vertex alpha is 0 here, so only the factor's 255 can be above 254.
    EXPECT_EQ(passes(0, 254, gpu::Arg::kFactor), c.above);
  }
}

TEST_F(Raster, BlendsOverAndAdds) {
  D3dSetAlphaBlend(true);
  D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
  for (const auto& [dest, expected] :
       {std::pair(gpu::Blend::kInvSrcAlpha, 0x4000C0), std::pair(gpu::Blend::kOne, 0x4000FF)}) {
    frame.Clear(0x0000FF);
    D3dSetDestBlend(dest);
    Cover(0x40FF0000);
    // An alpha of 0x40 is about a quarter: a quarter of red arrives, while blue keeps three
    // quarters under the first blend and all of itself under the second.
    EXPECT_THAT(Centre(), IsRgb(expected));
  }
}

TEST_F(Raster, BlendingResumesWhenAnOpaqueTextureIsPaintedTranslucent) {
  D3dSetAlphaBlend(true);
  D3dSetSrcBlend(gpu::Blend::kSrcAlpha);
  D3dSetDestBlend(gpu::Blend::kInvSrcAlpha);
  const gpu::TexturePtr texture = MakeTexture(1, 1, {0xFFFF0000});
  ShowTexture(texture);
  Cover();
  // Same texture object and same render state, only new texels. If the second draw still took the
  // texture for opaque, the middle would be pure green.
  Fill(*texture, {0x8000FF00});
  Cover();
  EXPECT_THAT(Centre(), IsRgb(0x7F8000));
}

TEST_F(Raster, WireframeAndLinesLeaveTheInsideAlone) {
  D3dSetFillMode(gpu::Fill::kWireframe);
  DrawRect(4, 4, 24, 24);
  EXPECT_EQ(PixelRgb(14, 4), 0xFFFFFF);
  // Inside the rectangle, and off the diagonal from (4, 4) to (24, 24) that the two triangles
  // share.
  EXPECT_EQ(PixelRgb(18, 8), 0);

  const std::array<ColorVertex, 4> points = {{{{30, 30, 0}}, {{50, 30, 0}}, {{50, 50, 0}}, {{30, 50, 0}}}};
  D3dGetDynamicVB()->Write<ColorVertex>(points);
  // A list joins points 0-1 and 2-3, the top and bottom sides. The strip below also joins 1-2, the
  // right side.
  D3dDrawPrimitive(gpu::Primitive::kLineList, 2);
  EXPECT_EQ(PixelRgb(40, 50), 0xFFFFFF);
  EXPECT_EQ(PixelRgb(50, 40), 0);
  D3dDrawPrimitive(gpu::Primitive::kLineStrip, 3);
  EXPECT_EQ(PixelRgb(50, 40), 0xFFFFFF);
}

TEST_F(Raster, ClearingAndDrawingStayInTheViewport) {
  D3dSetViewport(32, 0, 32, 16);
  frame.Clear(0x0000FF);
  EXPECT_EQ(ReadPicture().CountOf(0x0000FF), 32 * 16);
  // Pixel space is set again for the new viewport, so x = 0 is now column 32 of the frame. The
  // rectangle's 100 rows are cut to 16.
  frame.UsePixelSpace();
  DrawRect(0, 0, 4, 100);
  EXPECT_EQ(ReadPicture().CountOf(0xFFFFFF), 4 * 16);
  EXPECT_EQ(PixelRgb(32, 0), 0xFFFFFF);
  EXPECT_EQ(PixelRgb(36, 15), 0x0000FF);
}

TEST_F(Raster, AScissorKeepsDrawsAndClearsInsideItUntilItIsTurnedOff) {
  frame.Clear(0x0000FF);
  D3dSetScissor(8, 4, 16, 8);
  Cover();
  Picture picture = ReadPicture();
  EXPECT_EQ(picture.CountOf(0xFFFFFF), 16 * 8);
  EXPECT_EQ(picture.Rgb(8, 4), 0xFFFFFF);
  EXPECT_EQ(picture.Rgb(23, 11), 0xFFFFFF);
  // The scissor spans columns 8 to 23 and rows 4 to 11, so these two pixels are the first ones
  // outside.
  EXPECT_EQ(picture.Rgb(24, 11), 0x0000FF);
  EXPECT_EQ(picture.Rgb(23, 12), 0x0000FF);

  // Also where the viewport and the scissor overlap only in part.
  D3dSetViewport(16, 0, 48, 64);
  frame.Clear(0x00FF00);
  // The overlap is columns 16 to 23 of the scissor's 8 rows.
  EXPECT_EQ(ReadPicture().CountOf(0x00FF00), 8 * 8);
  EXPECT_EQ(PixelRgb(15, 4), 0xFFFFFF);
  EXPECT_EQ(PixelRgb(16, 4), 0x00FF00);

  D3dDisableScissor();
  D3dSetViewport(0, 0, kSide, kSide);
  frame.Clear(0xFF0000);
  EXPECT_EQ(ReadPicture().CountOf(0xFF0000), kSide * kSide);
  Cover();
  EXPECT_EQ(ReadPicture().CountOf(0xFFFFFF), kSide * kSide);
}

TEST_F(Raster, AClipPlaneInWorldSpaceCutsFromTheNextDrawOn) {
  D3dSetWorld(Mat4Translation({10, 0, 0}));
  D3dEnableClipPlane(2, true);
  for (const int edge : {20, 40}) {
    frame.Clear();
    // Keeps x from edge - 0.5 on, measured after the world matrix; taken before it, the cut would
    // sit 10 pixels further right. The second round changes a plane that is already enabled.
    D3dSetClipPlane(2, {1, 0, 0, 0.5f - static_cast<float>(edge)});
    Cover();
    EXPECT_EQ(PixelRgb(edge - 1, 8), 0);
    EXPECT_EQ(PixelRgb(edge, 8), 0xFFFFFF);
  }
  D3dEnableClipPlane(2, false);
  Cover();
  // The shifted cover starts at 9.5, so only the plane had kept this pixel dark.
  EXPECT_EQ(PixelRgb(15, 8), 0xFFFFFF);
}

TEST_F(Raster, FogGoesByEyeDepthInPerspectiveAndByZOtherwise) {
  D3dSetFogEnable(true);
  D3dSetFogTableMode(gpu::FogMode::kLinear);
  D3dSetFogColorRgb({0, 0, 1});
  D3dSetFogStart(0.2f);
  D3dSetFogEnd(0.6f);
  Cover(0xFFFF0000, 0.5f);
  // (0.6 - 0.5) / (0.6 - 0.2) leaves a quarter of the red.
  EXPECT_THAT(Centre(), IsRgb(0x4000BF));

  UsePerspective();
  D3dSetFogStart(2);
  D3dSetFogEnd(6);
  for (const auto& [z, expected] : {std::pair(1.0f, 0xFF0000), std::pair(3.0f, 0xBF0040), std::pair(7.0f, 0x0000FF)}) {
    // Without this the wall at 1 would hide the farther ones. At 3 the fog leaves (6 - 3) / 4 of
    // the red; before 2 and beyond 6 it is clamped to none and all.
    frame.Clear();
    DrawWall(z, 0xFFFF0000);
    EXPECT_THAT(Centre(), IsRgb(expected)) << z;
  }
}

TEST_F(Raster, PositionsInPixelsIgnoreTheMatrices) {
  UsePerspective();
  VTXBUFFER buffer(false, VTX_XYZRHW, 4);
  const std::array<VECTOR4, 4> corners = {{{2, 3, 0, 1}, {6, 3, 0, 1}, {6, 5, 0, 1}, {2, 5, 0, 1}}};
  buffer.Write<VECTOR4>(corners);
  D3dBindBuffers(&buffer);
  D3dDrawPrimitive(gpu::Primitive::kTriangleFan, 2);
  // The same 4 x 2 pixels as in pixel space, although a perspective camera is set.
  EXPECT_EQ(ReadPicture().CountOf(0xFFFFFF), 8);
  EXPECT_EQ(PixelRgb(2, 3), 0xFFFFFF);
}

}  // namespace
