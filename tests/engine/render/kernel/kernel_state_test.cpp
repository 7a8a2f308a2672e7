/*
 * Verifies the state that the kernel keeps in globals: start and shutdown, scenes, fog, colours,
 * camera, visibility and lights. Tests change it through the D3d functions and read it back from
 * gRenderState, gTransforms, gView and gLights. The fixture starts the kernel on a null device for
 * each test and shuts it down afterwards, so changes do not leak into the next test. Visibility
 * checks depend on the projection, world matrix, scissor and clip plane set just before them.
 */
#include <gmock/gmock.h>

#include "engine/render/kernel/color.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/stage.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "tests/render_support/render_fixture.h"

namespace {

using testing::ElementsAre;

class KernelState : public testing::Test {
 protected:
  RenderFixture frame{1280, 720, RenderFixture::Device::kNull};
};

// Uses no fixture class, because the first check needs a kernel that has not been started. The
// inner block ends the fixture's life, and the checks after it expect the globals to be back at
// their defaults.
TEST(KernelLife, StartsOnceAndLeavesNothingBehind) {
  EXPECT_EQ(D3dShutdown(), -1);
  {
    const RenderFixture frame(64, 64, RenderFixture::Device::kNull);
    EXPECT_EQ(D3dInit(), -1);
    D3dLightAlloc();
    D3dSetFarDist(10);
    D3dSetMirrorCulling(true);
  }
  EXPECT_EQ(D3dGetDynamicVB(), nullptr);
  EXPECT_FALSE(gLights[0].allocated);
  EXPECT_EQ(gView.farDist, 200000);
  EXPECT_EQ(D3dBackFaceCull(), gpu::Cull::kCounterClockwise);
}

TEST_F(KernelState, AnEmptyWindowBeginsNoSceneButPresents) {
  D3dSetScreenSize(0, 720);
  EXPECT_EQ(D3dBeginScene(), -1);
  EXPECT_EQ(D3dPresent(), 0);
}

TEST_F(KernelState, EndingTheSceneLetsGoOfTextures) {
  const gpu::TexturePtr texture = gpu::Texture::Create({1, 1});
  D3dBindTexture(7, texture, 3);
  D3dEndScene();
  // The remaining reference is the local one, so neither the stage nor the device state still
  // holds the texture.
  EXPECT_EQ(texture.use_count(), 1);
  EXPECT_EQ(gRenderState.stages[7].textureSlot, -1);
}

TEST_F(KernelState, AfterInvalidationWhiteFogArrivesButADistanceOfZeroDoesNot) {
  const gpu::Fog& fog = gRenderState.pipeline.fog;
  D3dSetFogEnd(50);
  D3dInvalidateStateCache();
  // After the invalidation a fog end of 0 counts as already set and is not passed on, so 50 stays.
  // Code that needs 0 at this point has to set another distance first, as done below.
  D3dSetFogEnd(0);
  D3dSetFogColorRgb({1, 1, 1});
  EXPECT_EQ(fog.end, 50);
  EXPECT_EQ(fog.color, 0xFFFFFFFF);
  D3dSetFogEnd(1);
  D3dSetFogEnd(0);
  EXPECT_EQ(fog.end, 0);
}

TEST(KernelColor, PackingTruncatesAndBlendingStopsShort) {
  // Channels are clamped to 0 to 1, scaled by 255 and cut: 0.5 gives 127.5 and so 7F.
  EXPECT_EQ(PackRgb({1, 0.5f, 0}), 0xFFFF7F00);
  EXPECT_EQ(PackRgb({0, 1.5f, -1}), 0xFF00FF00);
  // Even a weight of 1 ends at FE, one step short of the target. A channel that is equal at both
  // ends, such as the 40 below, keeps its value.
  EXPECT_EQ(Color4bLerp(0xFF000000, 0xFFFFFFFF, 1), 0xFFFEFEFE);
  EXPECT_EQ(Color4bLerp(0xFFFF0040, 0x00000040, 0.5f), 0x80800040);
}

TEST_F(KernelState, CornersFollowTheCamera) {
  D3dSetView(Mat4LookAtLH({}, kAxisX));  // its right is -Z
  // With right as -Z, the order is top right, bottom left, bottom right, top left.
  EXPECT_THAT(gTransforms.corners,
              ElementsAre(VECTOR3{0, 1, -1}, VECTOR3{0, -1, 1}, VECTOR3{0, -1, -1}, VECTOR3{0, 1, 1}));
}

TEST_F(KernelState, AViewportBeyondTheBackBufferBecomesAllOfIt) {
  // 1180 + 100 is exactly the width of 1280, so this still fits. One pixel further right it would
  // not, and the whole back buffer is used, with the requested depth range kept.
  D3dSetViewport(1180, 0, 100, 50);
  EXPECT_EQ(D3dGetAspect(), 2);
  // A view of half height 1 and aspect 2 has a half width of 2, so (2, 1) is its upper right
  // corner.
  EXPECT_EQ(Vec3TransformPoint({2, 1, 0}, D3dOrthoUnitHeight()), (VECTOR3{1, 1, 0}));
  D3dSetViewport(1181, 0, 100, 50, 0.5f, 1);
  EXPECT_EQ(gRenderState.pipeline.viewport, (gpu::Viewport{{0, 0, 1280, 720}, 0.5f, 1}));
  EXPECT_FLOAT_EQ(D3dGetAspect(), 1.7777778f);
}

TEST_F(KernelState, ABoxIsVisibleUnlessAllOfItIsBeyondOneSide) {
  D3dSetProjection(D3dPerspective(kHalfPi, 1, 1, 101));
  // At 90 degrees the view is as wide to each side as it is deep. The box at -13 ends at -12,
  // outside even at its far depth of 11, while the one at -10 straddles the edge. The box at 0.5
  // reaches past the near plane. Distance alone hides nothing: 5000 lies far beyond the far plane
  // at 101 and still counts as visible.
  const std::pair<VECTOR3, bool> cases[] = {{{0, 0, 10}, true},   {{-13, 0, 10}, false}, {{-10, 0, 10}, true},
                                            {{0, 13, 10}, false}, {{0, 0, -10}, false},  {{0, 0, 0.5f}, true},
                                            {{0, 0, 5000}, true}};
  for (const auto& [position, visible] : cases) {
    D3dSetWorld(Mat4Translation(position));
    EXPECT_EQ(D3dIsBoxVisible(BoxSetHalfSize(1)), visible) << position.x << " " << position.z;
    EXPECT_EQ(D3dIsWorldBoxVisible(BoxTransform(BoxSetHalfSize(1), gTransforms.world)), visible);
  }

  float depth = 0;
  D3dSetWorld(Mat4Translation({0, 0, 10}));
  D3dIsBoxVisibleMinMax({}, {2, 2, 2}, &depth);
  // The depth belongs to the middle of the box, at z = 11, and is taken before the division by w:
  // (11 - 1) * 101 / 100 = 10.1.
  EXPECT_FLOAT_EQ(depth, 10.1f);
  EXPECT_FLOAT_EQ(D3dProjectPoint({5, 0, 0}).x, 0.5f);
}

// Nothing can be drawn outside the scissor or behind the clip plane, so a box that lies only there is out of view too.
TEST_F(KernelState, ABoxOutsideTheScissorOrBehindTheClipPlaneIsNotVisible) {
  D3dSetProjection(D3dPerspective(kHalfPi, D3dGetAspect(), 1, 101));
  // Tests the box in object space and again in world space, and both must agree. It leaves the
  // world matrix changed.
  const auto visible = [](VECTOR3 centre) {
    D3dSetWorld(Mat4Translation(centre));
    const bool inObjectSpace = D3dIsBoxVisible(BoxSetHalfSize(1));
    EXPECT_EQ(D3dIsWorldBoxVisible(BoxTransform(BoxSetHalfSize(1), gTransforms.world)), inObjectSpace) << centre.x;
    return inObjectSpace;
  };
  D3dSetScissor(640, 0, 640, 720);  // the right half
  const std::pair<VECTOR3, bool> cases[] = {
      {{-5, 0, 10}, false}, {{5, 0, 10}, true}, {{-0.5f, 0, 10}, true}, {{-16, 0, 10}, false}};
  for (const auto& [centre, expected] : cases) EXPECT_EQ(visible(centre), expected) << centre.x;
  D3dSetScissor(0, 600, 1280, 120);  // the bottom sixth, below y = -10 / 1.5 at z = 10
  EXPECT_FALSE(visible({0, 0, 10}));
  EXPECT_TRUE(visible({0, -8, 10}));
  // A scissor without width leaves nothing to draw on, so even a box in the centre is hidden.
  D3dSetScissor(0, 0, 0, 720);
  EXPECT_FALSE(visible({0, 0, 10}));
  D3dDisableScissor();
  EXPECT_TRUE(visible({-5, 0, 10}));

  D3dSetClipPlane(0, {0, 1, 0, -3});  // away with y < 3
  D3dEnableClipPlane(0, true);
  EXPECT_FALSE(visible({0, 0, 10}));
  // The box reaches up to 3.5, so a part of it is on the kept side.
  EXPECT_TRUE(visible({0, 2.5f, 10}));
  D3dEnableClipPlane(0, false);
  EXPECT_TRUE(visible({0, 0, 10}));
}

TEST_F(KernelState, LightsRunOutAndComeBackWithTheirDefaults) {
  for (int i = 0; i < 50; ++i) ASSERT_EQ(D3dLightAlloc(), i);
  const int none = D3dLightAlloc();
  EXPECT_EQ(none, -1);
  // The index from a failed allocation may be passed on, and the call has to cope with -1.
  D3dLightSetRange(none, 1);

  D3dLightSetRange(7, 100);
  EXPECT_EQ(gLights[7].attenuation, (VECTOR3{1, 0, 0.001f}));
  D3dLightFree(7);
  EXPECT_EQ(D3dLightAlloc(), 7);
  // The slot is handed out again with the default range, not with the 100 set before it was freed.
  EXPECT_EQ(gLights[7].range, 10000);
}

TEST_F(KernelState, AResetSwitchesOnOnlyTheLightsThatWereEnabled) {
  // A reference, so the later checks see the current mask. Bit 0 gets set without a D3dLightEnable
  // call, as new lights start enabled.
  const uint64_t& shining = gRenderState.pipeline.lighting.lightsOn;
  D3dLightAlloc();
  D3dLightAlloc();
  const int spare = D3dLightAlloc();
  D3dLightEnable(1, false);
  D3dLightFree(spare);
  EXPECT_EQ(shining, 0b001u);

  D3dDevice().ForceLoss();
  ASSERT_EQ(D3dResetDevice(), 0);
  EXPECT_EQ(shining, 0u) << "the device forgets its lights";
  // Resetting the device does not bring the lights back, so the caller has to do it as a separate
  // step.
  D3dLightsReapply();
  EXPECT_EQ(shining, 0b001u);
}

TEST_F(KernelState, TheNearestLightsAreTheEnabledOnesInOrder) {
  for (const float x : {5.0f, 1.0f, 2.0f, -2.0f, 100000.0f}) D3dLightSetPosition(D3dLightAlloc(), {x, 0, 0});
  D3dLightEnable(1, false);
  std::array<const D3DLIGHTINFO*, 4> nearest;
  // Fills the result with a pointer that must not survive, which proves that the unused last entry
  // is set to null.
  nearest.fill(&gLights[9]);
  EXPECT_EQ(D3dLightsNearest({}, nearest), 3);
  // Lights 2 and 3 are both 2 away, and the lower index comes first. Light 1 is disabled, and
  // light 4 lies beyond its default range of 10000.
  EXPECT_THAT(nearest, ElementsAre(&gLights[2], &gLights[3], &gLights[0], nullptr));
}

TEST_F(KernelState, ShadingANormalCountsDisabledDirectionalLights) {
  D3dSetAmbient({0.25f, 0.5f, 0});
  D3dLightAlloc();
  const int sun = D3dLightAlloc();
  D3dLightSetType(sun, kLightDirectional);
  D3dLightSetDiffuse(sun, {0.5f, 1, 0});
  D3dLightEnable(sun, false);
  // The normal faces the sun's default direction and gets ambient plus full diffuse: 0.25 + 0.5 =
  // 0.75, while 0.5 + 1 is held at 1. The opposite normal keeps the ambient light alone.
  EXPECT_EQ(D3dLightsShadeNormal({0, 0, -1}), (VECTOR3{0.75f, 1, 0}));
  EXPECT_EQ(D3dLightsShadeNormal({0, 0, 1}), (VECTOR3{0.25f, 0.5f, 0}));
}

}  // namespace
