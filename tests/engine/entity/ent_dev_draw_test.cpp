/*
 * Draws an entity's debug box and label on a 128 x 128 target and reads single pixels back. The
 * fixture starts the renderer before the debug drawing that needs it and shuts the latter down
 * first. Its camera stands at z = -4, so a unit at distance d spans 64 / d pixels around the
 * centre (64, 64), and the expected positions follow from that.
 */
#include "engine/entity/ent_dev_draw.h"

#include "engine/entity/entity.h"
#include "engine/render/draw/dev_draw.h"
#include "engine/render/font/font.h"
#include "engine/render/kernel/render_state.h"
#include "tests/engine/entity/buoy.h"
#include "tests/engine/render/drawing_test.h"

namespace {

// From 4 units away, one unit at z = 0 is 16 pixels.
class EntityDevDraw : public DrawingTest {
 protected:
  EntityDevDraw() {
    Start(128, 128);
    DevDrawInit();
    kernel->UseCamera({0, 0, -4}, {});
  }
  ~EntityDevDraw() override { DevDrawShutdown(); }

  // Every character is a block of 4 x 6 pixels.
  ResRef<TEXFONT2> BlockFont() {
    // The character table maps to the single glyph 0, whose texture coordinates span the whole
    // sheet. On a plain white sheet a label becomes a solid block whose pixels can be counted.
    ByteWriter writer;
    writer.U32(5);
    for (const float metric : {6, 0, 0, 6}) writer.F32(metric);
    writer.Zeros(4);  // one character, with glyph 0
    writer.U32(1);
    for (const float uv : {0, 0, 1, 1}) writer.F32(uv);
    for (const int pixels : {0, 4, 4, 0}) writer.I16(pixels);
    return TEXFONT2::GetOrLoad(folder.Write("Block.abc", AsText(writer.Written())));
  }
};

// The box reaches from z = 0 to z = 4. Its near face is 4 away, where 2 units are 32 pixels (32 to
// 96), and its far face 8 away, where they are 16 (48 to 80). Halfway along a joining edge they
// are 24, which gives 40 and 88.
TEST_F(EntityDevDraw, ABoxShowsItsEdgesAndLeavesTheFogOn) {
  D3dSetFogEnable(true);
  const MAT4 matrix = Mat4Translation({0, 0, 2});
  EntDevDrawBox(BoxSetHalfSize(2), &matrix, 0xFF0000FF);
  SaveScreenshot("entity-box");

  // The near face, the far one, and the edges that join them.
  for (const auto& [x, y] : {std::pair{32, 64},
                             {96, 64},
                             {64, 32},
                             {64, 96},
                             {48, 64},
                             {80, 64},
                             {64, 48},
                             {64, 80},
                             {40, 40},
                             {88, 40},
                             {40, 88},
                             {88, 88}})
    EXPECT_THAT(PixelRgb(x, y), IsRgb(0x0000FF)) << x << ", " << y;
  EXPECT_THAT(PixelRgb(64, 64), IsRgb(0));
  EXPECT_TRUE(gRenderState.pipeline.fog.enabled);
}

TEST_F(EntityDevDraw, TheNameStandsAtThePositionUnlessThatIsBehindTheEye) {
  const ResRef<I3DTEXTURE2> sheet = Plain(0xFFFFFFFF);
  I3DTEXTURE2::SetDefault(sheet);
  const ResRef<TEXFONT2> font = BlockFont();
  font->SetAsDebugFont();
  ENTBUOY buoy;
  buoy.SetName("abc");
  buoy.Start();

  // At z = -8 the distance is -4. A plain perspective divide would mirror the point back onto the
  // screen, at x = 64 - 32 = 32, so the label has to be dropped before that.
  buoy.pos = {2, 1, -8};
  buoy.DrawLabel("behind");
  EXPECT_EQ(ReadPicture().CountOf(0x00FF00), 0);

  buoy.pos = {2, 1, 0};
  buoy.DrawDev();
  SaveScreenshot("entity-label");
  // Three characters of 4 x 6 pixels make 72. The label starts at (64 + 2 * 16, 64 - 16) = (96,
  // 48), so its last pixel is (107, 53).
  EXPECT_EQ(ReadPicture().CountOf(0x00FF00), 3 * 4 * 6);
  EXPECT_THAT(PixelRgb(96, 48), IsRgb(0x00FF00));
  EXPECT_THAT(PixelRgb(107, 53), IsRgb(0x00FF00));
  EXPECT_NE(PixelRgb(64, 64), 0u) << "the box, under the camera's own matrices again";
}

}  // namespace
