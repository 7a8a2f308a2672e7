/*
 * Checks the debug shapes in two ways. Most tests run on the null device, where a draw callback
 * reads the submitted geometry, either to measure the outlines in world space or to look at single
 * vertices. The last one renders a scene for real and samples its pixels. DevDrawInit has to come
 * after the kernel has started, and shapes drawn before it produce nothing.
 */
#include "engine/render/draw/dev_draw.h"

#include "engine/render/draw/procedural_meshes.h"
#include "engine/render/kernel/render_state.h"
#include "tests/engine/render/drawing_test.h"

namespace {

class DevDraw : public DrawingTest {
 protected:
  // Runs before the base class releases the materials and the kernel goes.
  ~DevDraw() override { DevDrawShutdown(); }

  // Keeps the outlines that are drawn, in world space.
  void RecordLines() {
    StartRecording();
    DevDrawInit();
    // Replaces the recorder set by StartRecording. Fills are skipped by their primitive type, and
    // each line draw starts the measuring anew, so a shape must send its whole outline in one
    // draw.
    kernel->Null().onDraw = [this](const gpu::State&, const gpu::Geometry& geometry) {
      const bool isStrip = geometry.type == gpu::Primitive::kLineStrip;
      if (!isStrip && geometry.type != gpu::Primitive::kLineList) return;
      lineLength = 0;
      for (int line = 0; line < geometry.primitiveCount; ++line) {
        const VECTOR3 from = Corner(geometry, isStrip ? line : 2 * line);
        lineLength += Vec3Distance(from, Corner(geometry, isStrip ? line + 1 : 2 * line + 1));
        // Only the start of each line widens the extent. A closed outline loses nothing by that,
        // since each end is the start of another line.
        low = line == 0 ? from : Vec3Min(low, from);
        high = line == 0 ? from : Vec3Max(high, from);
      }
    };
  }

  static VECTOR3 Corner(const gpu::Geometry& geometry, int number) {
    const int index = reinterpret_cast<const uint16_t*>(geometry.indices->Bytes().data())[geometry.firstIndex + number];
    VECTOR3 position;
    std::memcpy(&position, &geometry.vertices->Bytes()[index * geometry.layout.stride], sizeof position);
    // The world matrix must be read during the draw, as a later shape may set another.
    return Vec3TransformPoint(position, gTransforms.world);
  }

  void ExpectOutline(float length, VECTOR3 min, VECTOR3 max) const {
    EXPECT_NEAR(lineLength, length, length * 0.005f);
    EXPECT_THAT(low, IsAt(min.x, min.y, min.z)) << length;
    EXPECT_THAT(high, IsAt(max.x, max.y, max.z)) << length;
  }

  float lineLength = 0;
  VECTOR3 low;
  VECTOR3 high;
};

TEST_F(DevDraw, OutlinesHaveTheLengthAndExtentOfTheirShapes) {
  RecordLines();
  const MAT4 moved = Mat4Translation({10, 0, 0});
  DevDrawBox({}, {2, 4, 6}, &moved);
  // Four edges in each direction: 4 * (2 + 4 + 6) = 48.
  ExpectOutline(48, {10, 0, 0}, {12, 4, 6});
  DevDrawCube({1, 1, 1}, 2);
  ExpectOutline(24, {}, {2, 2, 2});
  DevDrawDisc({0, 1, 0}, 2);
  ExpectOutline(4 * kPi, {-2, 1, -2}, {2, 1, 2});
  DevDrawColumn({}, 1, 3);
  // Two circles of radius 1 and 24 uprights of height 3.
  ExpectOutline(4 * kPi + 24 * 3, {-1, -1.5f, -1}, {1, 1.5f, 1});
  DevDrawSphere({}, 2);
  ExpectOutline(6 * kPi, {-1, -0.966f, -1}, {1, 1, 1});  // no line starts at the bottom pole
  DevDrawArc({0, 5, 0}, 2, kHalfPi, Mat4Identity());
  // Two radii of 2 and a quarter circle of length kPi. The arc opens evenly to both sides of +Z,
  // so x ends at 2 * sin(45°) = 1.414.
  ExpectOutline(4 + kPi, {-1.414f, 5, 0}, {1.414f, 5, 2});
  DevDrawArc({}, 1, kPi, Mat4RotationY(kHalfPi));
  ExpectOutline(2 + kPi, {0, 0, -1}, {1, 0, 1});
}

TEST_F(DevDraw, ACurveIsAFenceAndALineKeepsTheFog) {
  StartRecording();
  DevDrawSphere({}, 1);
  EXPECT_TRUE(draws.empty());

  DevDrawInit();
  // With one step the fence is a single quad. It runs between the two middle points, (1, 0, 0) and
  // (2, 0, 1); the outer two only shape the curve.
  DevDrawCurve({}, {1, 0, 0}, {2, 0, 1}, {3, 0, 0}, 1, 5, 0);
  EXPECT_THAT(draws.at(0).At(0).position, IsAt(2, 0, 1));
  EXPECT_THAT(draws.at(0).At(2).position, IsAt(1, 5, 0));

  D3dSetFogEnable(true);
  DevDrawLine({1, 0, 0}, kUp, 3, 0);
  EXPECT_THAT(draws.at(1).At(1).position, IsAt(1, 3, 0));
  EXPECT_TRUE(gRenderState.pipeline.fog.enabled);
}

TEST_F(DevDraw, FillsAreFaintAndOutlinesBright) {
  Start(800, 400);
  DevDrawInit();
  kernel->UseCamera({0, 9, -16}, {}, 0.6f);
  DevDrawDisc({}, 1.5f);
  DevDrawBox({-8, -1, -1}, {-6, 1, 1});
  DevDrawColumn({-3.5f, 0, 0}, 1, 2);
  DevDrawSphere({3.5f, 0, 0}, 2.5f);
  DevDrawArc({7, 0, -1}, 3, 1.2f, Mat4Identity());
  DevDrawDirectionColored({-4, 0, 7}, kAxisX, 0x80FFA000);
  DevDrawLine({-7, 0, -5}, kAxisX, 5, 0xFFFF0000);
  DevDrawCurve({-3, 0, 2}, {0, 0, -5}, {6, 0, -4}, {7, 0, -15}, 12, 0.5f, 0xFF00C0FF);
  D3dSetWorld(Mat4Scaling({3, 3, 3}) * Mat4Translation({4, 0, 7}));
  DevDrawWireframe(D3dMeshTorus(12, 6, 0.4f).get());
  // The rectangle is given in pixels, so the camera has to make way for pixel space first.
  kernel->UsePixelSpace();
  DevDrawRectR({10, 10, 70, 50}, 0xFFFFFFFF);
  SaveScreenshot("render-dev-draw");

  EXPECT_THAT(PixelRgb(400, 200), IsRgb(0x001F00));
  // The centre of the rectangle lies on its diagonal, which is drawn, while (60, 20) lies off it
  // and stays black.
  EXPECT_THAT(PixelRgb(40, 30), IsRgb(0xFFFFFF));
  EXPECT_THAT(PixelRgb(60, 20), IsRgb(0));
  EXPECT_GT(ReadPicture().CountOf(0x00B400, 8), 1000);
}

}  // namespace
