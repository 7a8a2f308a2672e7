/*
 * Checks billboards, single quads and particle groups, mostly by the vertices they send to the
 * null device and otherwise by rendered pixels. Billboards are queued in slots and reach the
 * device on a flush, with their quads counted per draw. Particle groups keep their own particles
 * but share one set of buffers, so loading one group can affect the room that others have.
 */
#include "engine/render/draw/billboards.h"
#include "engine/render/draw/particle_group.h"
#include "engine/render/draw/quads.h"
#include "tests/engine/render/drawing_test.h"
#include "tests/render_support/allocation_counter.h"

namespace {

using testing::ElementsAre;

class Billboards : public DrawingTest {
 protected:
  ~Billboards() override { D3dBillboardsDestroy(); }

  void SetUp() override {
    StartRecording();
    kernel->UseCamera({0, 0, -10}, {});
    // Room for four quads in the whole batch and for two slots. The expected counts below depend
    // on both numbers.
    D3dBillboardsCreate(4, 2);
  }

  int AddSlot(int capacity) {
    // The callback counts how often a slot is set up for drawing; setUpCalls is handed over by
    // address.
    return D3dBillboardsAddSlot(
        capacity, [](void* count) { ++*static_cast<int*>(count); }, &setUpCalls);
  }
  static void Add(int slot, int count, VECTOR3 centre = {}) {
    for (int i = 0; i < count; ++i) D3dBillboardsAddRotated(slot, centre, 1, 0, 0xFFFFFFFF);
  }
  std::vector<int> FlushedQuads() {
    draws.clear();
    D3dBillboardsFlush();
    std::vector<int> quads;
    for (const Draw& draw : draws) quads.push_back(draw.geometry.primitiveCount / 2);
    return quads;
  }

  int setUpCalls = 0;
};

TEST_F(Billboards, TurnAboutTheLineToTheEyeAndFaceTheViewOfTheLastFlush) {
  const int slot = AddSlot(2);
  // The quads still face the camera from SetUp, because the axes were taken when the billboards
  // were created. The new view counts only after the first flush.
  D3dSetView(Mat4LookAtLH({10, 0, 0}, {}));
  D3dBillboardsAddRotated(slot, {0, 1, 0}, 2, 0, 0x11223344);
  D3dBillboardsAddRotated(slot, {}, 1, kHalfPi, 0);
  ASSERT_THAT(FlushedQuads(), ElementsAre(2));
  EXPECT_THAT(draws[0].At(0).position, IsAt(-2, -1, 0));
  EXPECT_THAT(draws[0].At(1).position, IsAt(-2, 3, 0));
  EXPECT_THAT((std::array{draws[0].At(1).u, draws[0].At(1).v}), ElementsAre(0, 1));
  EXPECT_EQ(draws[0].At(3).color, 0x11223344u);
  EXPECT_THAT(draws[0].At(4).position, IsAt(-1, 1, 0));  // a quarter turn about -Z takes +Y to +X

  Add(slot, 1);
  FlushedQuads();
  // Seen from +X, the right of the view is +Z, so the lower left corner is at z = -1.
  EXPECT_THAT(draws[0].At(0).position, IsAt(0, -1, -1));
}

TEST_F(Billboards, AQuadThatAFullSlotRefusesStillUsesUpTheBatch) {
  const int small = AddSlot(1);
  const int large = AddSlot(4);
  EXPECT_EQ(AddSlot(1), -1);
  Add(small, 2);
  Add(large, 4);
  // The second quad for small is refused but still takes one of the four places, so large gets two
  // of its four quads in.
  EXPECT_THAT(FlushedQuads(), ElementsAre(1, 2));

  Add(large, 5);
  EXPECT_THAT(FlushedQuads(), ElementsAre(4));
  // Two slots in the first flush and one in the second: a slot without quads is not set up.
  EXPECT_EQ(setUpCalls, 3);

  D3dBillboardsRemoveSlot(small);
  D3dBillboardsRemoveSlot(-1);
  Add(small, 1);
  EXPECT_EQ(AddSlot(1), small);
}

TEST_F(Billboards, AreRefusedOutOfViewWhileDisabledAndWhileTheDeviceIsLost) {
  const int slot = AddSlot(4);
  Add(slot, 1, {10.5f, 0, 0});
  D3dBillboardsSetCulling(false);
  Add(slot, 1, {10.5f, 0, 0});
  D3dBillboardsEnable(false);
  Add(slot, 1);
  // A disabled flush draws nothing but keeps what is queued, and the next one still finds the quad
  // accepted with culling off.
  EXPECT_THAT(FlushedQuads(), ElementsAre());
  D3dBillboardsEnable(true);
  EXPECT_THAT(FlushedQuads(), ElementsAre(1));

  Add(slot, 1);
  // Drops the queued quad. Had it survived, the last flush would show four quads instead of three,
  // as the slot has room for four.
  D3dBillboardsLost();
  Add(slot, 1);
  EXPECT_THAT(FlushedQuads(), ElementsAre());
  D3dBillboardsRestore();
  Add(slot, 3);
  EXPECT_THAT(FlushedQuads(), ElementsAre(3));
}

using Quads = DrawingTest;

TEST_F(Quads, AnOutlineHasNoDiagonalAndABillboardIsUpright) {
  Start(32, 32);
  MatSlotSetColor(0, 0xFFFFFFFF);
  DrawWith("Color", [] { D3dDrawRectOutline(4, 4, 14, 24, 0); });
  // The outline of a 10 x 20 rectangle covers about 60 pixels; a diagonal would add some 20 more.
  EXPECT_NEAR(ReadPicture().CountOf(0xFFFFFF), 60, 2);
  EXPECT_THAT(PixelRgb(14, 10), IsRgb(0xFFFFFF));

  const ResRef<I3DTEXTURE2> topLeftRed = Paint(2, 2, [](int x, int y) { return x + y == 0 ? 0xFFFF0000 : 0xFF0000FF; });
  MatSlotSetTexture(0, topLeftRed);
  kernel->UseCamera({2, 0, 0}, {});
  DrawWith("Hud", [] { D3dDrawBillboard({}, 1); });
  EXPECT_THAT(PixelRgb(11, 11), IsRgb(0xFF0000));
  EXPECT_THAT(PixelRgb(11, 21), IsRgb(0x0000FF));
}

TEST_F(Quads, ARegionRunsToHalfATexelPastItsEnd) {
  StartRecording();
  const ResRef<I3DTEXTURE2> strip = I3DTEXTURE2::Create(256, 1, TEXFMT_A8, 1, "Strip");
  TEXREGION region;
  // The end texel is included: u runs from 0.5 to 256.5 texels, and the region is drawn 256 pixels
  // wide.
  region.Set(strip, 0, 0, 255, 0);
  // A missing texture leaves the region as it was.
  region.Set(nullptr, 1, 1, 2, 2);
  EXPECT_THAT((std::array{region.uLeft, region.uRight, region.vTop, region.vBottom}),
              ElementsAre(0.5f / 256, 1 + 0.5f / 256, 0.5f, 0.5f));
  region.Draw(10, 20, 0);
  EXPECT_THAT(draws.at(0).At(2).position, IsAt(266, 21, 0));
}

TEST_F(Quads, ScalingAlphaTruncates) {
  // Half of 255 is 127.5, which becomes 0x7F.
  EXPECT_EQ(D3dColorScaleAlpha(0xFF123456, 0.5f), 0x7F123456u);
  EXPECT_EQ(D3dColorScaleAlpha(0xFF123456, 1), 0xFF123456u);
  EXPECT_EQ(D3dColorScaleAlpha(0x80123456, 0), 0x00123456u);
}

using ParticleGroups = DrawingTest;

TEST_F(ParticleGroups, ShareBuffersThatGrowUntilTheLastGroupGoes) {
  ResRef<I3DPARTICLEGROUP> sparks = I3DPARTICLEGROUP::Load("Sparks", 100);
  // Folder, extension and case do not matter to the name, so this is the same group and its 999 is
  // ignored.
  EXPECT_EQ(I3DPARTICLEGROUP::Load("Other\\sparks.dds", 999), sparks);
  I3DPARTICLEGROUP::Load("Smoke", 400);
  // Twice the 400 of the largest group. The smoke group is not kept, but the buffers stay this
  // large while sparks lives.
  EXPECT_EQ(I3DPARTICLEGROUP::SharedQuadCapacity(), 800);
  sparks.Reset();
  EXPECT_FALSE(SHADER1::Find("ParticleBasic"));
  sparks = I3DPARTICLEGROUP::Load("Sparks", 50);
  EXPECT_EQ(I3DPARTICLEGROUP::SharedQuadCapacity(), 100);
}

TEST_F(ParticleGroups, DrawTheirVisibleParticlesWithTheirFrames) {
  struct Vertex {
    VECTOR3 position;
    uint32_t color;
    float u, v;
  };
  StartRecording();
  kernel->UseCamera({0, 0, -10}, {});
  const ResRef<I3DPARTICLEGROUP> group = I3DPARTICLEGROUP::Load("Sparks", 3);
  EXPECT_EQ(group->Draw(), 0);
  group->Add({.size = 9});
  group->Add({.size = 2, .frame = 1, .visible = true});
  group->Add({.size = 1, .frame = 16, .visible = true});
  // More than the three particles the group can hold, so Draw must stop at its capacity.
  group->liveCount = 99;
  ASSERT_EQ(group->Draw(), 2);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_THAT(draws[0].At<Vertex>(0).position, IsAt(-2, 2, 0));
  EXPECT_THAT(draws[0].At<Vertex>(2).position, IsAt(2, -2, 0));
  // Each frame is a quarter of the sheet wide: frame 1 spans 0.25 to 0.5, and frame 16 is back in
  // the first column, whose right edge is 0.25.
  EXPECT_THAT((std::array{draws[0].At<Vertex>(0).u, draws[0].At<Vertex>(2).u, draws[0].At<Vertex>(6).u}),
              ElementsAre(0.25f, 0.5f, 0.25f));

  group->showAll = true;
  I3DPARTICLEGROUP::ReleaseBuffers();
  EXPECT_EQ(group->Draw(), 0);
  I3DPARTICLEGROUP::CreateBuffers();
  // With showAll the particle that was never marked visible is drawn, too.
  EXPECT_EQ(group->Draw(), 3);
}

TEST_F(ParticleGroups, ACloudAddsUpItsLightAndAllocatesNothing) {
  Start(480, 360);
  kernel->UseCamera({0, 5, -9}, {}, 1);
  const ResRef<I3DPARTICLEGROUP> group = I3DPARTICLEGROUP::Load(DataPath("Particles"), 400);
  ASSERT_TRUE(group->texture);
  for (int i = 0; i < 400; ++i) {
    const VECTOR3 onSpiral = Vec3OnSphere({}, i % 3 * kTwoPi / 3 + i * 0.012f, 0.1f * std::sin(i * 7.0f), i / 80.0f);
    group->Add({onSpiral, 0.45f, i % 5 ? 0x60FF8020u : 0xA04080FFu, 0, true});
  }
  group->Draw();
  SaveScreenshot("render-particles");
  // Neither colour is white by itself, so white in the centre comes from many particles adding up.
  EXPECT_THAT(PixelRgb(240, 180), IsRgb(0xFFFFFF));
  EXPECT_THAT(PixelRgb(5, 5), IsRgb(0));

  // Counting starts after a first draw, so whatever is set up only once does not count.
  const AllocationCounter allocations;
  group->Draw();
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
