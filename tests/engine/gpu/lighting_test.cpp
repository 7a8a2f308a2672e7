/*
 * Checks the device's fixed lighting against shades worked out by hand. Each test adds lights,
 * draws one wall and reads the pixel in the middle. Light is computed at the corners and blended
 * across, so that pixel shows what the four equal corners receive, not what a light straight
 * before it would give.
 */
#include "engine/render/kernel/lights.h"
#include "tests/engine/gpu/drawing_test.h"

namespace {

// A white wall, lit by nothing yet. Its corners are 1.5 from the point (0, 0, 1.5), which they see at a cosine of 1/3.
class Lighting : public DrawingTest {
 protected:
  Lighting() {
    UsePerspective();
    // Lets each wall cover the one before it without a clear, even after the camera has moved.
    D3dSetZEnable(false);
    D3dSetLighting(true);
    D3dSetMaterialEmissive({});
  }

  static int AddLight(int type, VECTOR3 position, VECTOR3 direction = kAxisZ) {
    const int light = D3dLightAlloc();
    D3dLightSetType(light, type);
    D3dLightSetPosition(light, position);
    D3dLightSetDirection(light, direction);
    // Distance plays no part unless a test asks for it.
    D3dLightSetAttenuationMode(light, kAttenuationNone);
    return light;
  }

  static uint32_t Shade(VECTOR3 normal = {0, 0, -1}) {
    DrawWall(2, 0xFF123456, normal);  // the vertex colour must not matter
    return Centre();
  }
};

TEST_F(Lighting, AmbientAndEmissiveAdd) {
  D3dSetAmbient({1, 0.4f, 0});
  D3dSetMaterialAmbient({0.2f, 0.5f, 1});
  D3dSetMaterialEmissive({0, 0.2f, 0.8f});
  // Ambient light times material plus emissive: 1 * 0.2 + 0, 0.4 * 0.5 + 0.2 and 0 * 1 + 0.8 give
  // 0.2, 0.4 and 0.8.
  EXPECT_THAT(Shade(), IsRgb(0x3366CC));
}

TEST_F(Lighting, ADirectionalLightFallsByTheCosineWhereverTheCameraIs) {
  const int sun = AddLight(kLightDirectional, {}, {0, -4, 3});
  D3dLightSetDiffuse(sun, {1, 1, 0});
  D3dSetMaterialDiffuse({1, 0.5f, 1, 1});
  // The direction has length 5, so the cosine is 3 / 5. Red is 0.6, green 0.6 * 0.5 = 0.3, and
  // blue is missing from the light.
  EXPECT_THAT(Shade(), IsRgb(0x994C00));
  frame.UseCamera({1, 1, 0}, {0, 0, 2});
  EXPECT_THAT(Shade(), IsRgb(0x994C00));
  EXPECT_THAT(Shade({0, 0, 1}), IsRgb(0));
  D3dLightEnable(sun, false);
  EXPECT_THAT(Shade(), IsRgb(0));
}

TEST_F(Lighting, APointLightDimsWithDistanceAndEndsAtItsRange) {
  const int lamp = AddLight(kLightPoint, {0, 0, 1.5f});
  EXPECT_THAT(Shade(), IsRgb(0x555555));
  D3dLightSetRange(lamp, 1.4f);
  EXPECT_THAT(Shade(), IsRgb(0));
  D3dLightSetRange(lamp, 3);
  D3dLightSetAttenuationMode(lamp, kAttenuationQuadratic);  // 1 + 10 / 4
  // The corners are at half the range, so the third that the cosine leaves is divided by 3.5: 255
  // / 3 / 3.5 = 24.
  EXPECT_THAT(Shade(), IsRgb(0x181818));
}

TEST_F(Lighting, ASpotLightFadesBetweenItsCones) {
  const int spot = AddLight(kLightSpot, {0, 0, 1.5f});
  // With an inner cone of 120 degrees, the cosine runs from 1/2 to 0 between the cones.
  for (const auto& [degrees, expected] :
       {std::pair(160.0f, 0x555555), std::pair(120.0f, 0x393939), std::pair(60.0f, 0)}) {
    // The corners lie about 70.5 degrees off the axis: within the inner cone at 160, between the
    // cones at 120, where 2/3 of the light is left, and outside both at 60.
    D3dLightSetSpotCone(spot, ToRadians(degrees));
    EXPECT_THAT(Shade(), IsRgb(expected)) << degrees;
  }
}

TEST_F(Lighting, TheHighlightIsAddedAfterTheStages) {
  D3dLightSetSpecular(AddLight(kLightDirectional, {}), {1, 1, 0});
  D3dSetMaterialSpecular({1, 0.5f, 1});
  D3dSetTextureFactor(0xFF000040);
  // Drops the lit diffuse colour, so only a highlight added later can change the shade.
  D3dStage(0).Color(gpu::Select(gpu::Arg::kFactor));
  EXPECT_THAT(Shade(), IsRgb(0x000040));
  // The eye is seen at a cosine of 2 / sqrt(6); half that angle has a squared cosine of 0.908, and 0.908^5 = 0.618.
  D3dSetSpecularEnable(true);
  EXPECT_THAT(Shade(), IsRgb(0x9E4F40));
}

TEST_F(Lighting, NormalsStaySquareToAScaledSurface) {
  AddLight(kLightDirectional, {});
  D3dSetWorld(Mat4Scaling({1, 1, 2}));
  // The length is then 2.5 and the cosine 1.5 / 2.5 = 0.6.
  EXPECT_THAT(Shade({0, 2, -3}), IsRgb(0x999999));  // becomes (0, 2, -1.5)
  D3dSetNormalizeNormals(false);
  // The scale halves this normal, and without normalizing the light is halved with it.
  EXPECT_THAT(Shade(), IsRgb(0x808080));
  D3dSetWorld(Mat4Scaling({-1, 1, 2}));
  // The mirrored world turns the winding round, and the wall would be culled.
  D3dSetCullMode(gpu::Cull::kNone);
  EXPECT_THAT(Shade(), IsRgb(0x808080));
}

TEST_F(Lighting, OfTooManyLightsTheFirstAndTheNearestShine) {
  D3dLightSetDiffuse(AddLight(kLightPoint, {0, 0, -5000}), {1, 0, 0});
  for (int i = 0; i < 40; ++i) D3dLightSetDiffuse(AddLight(kLightPoint, {0, 0, -1000}), {0, 0, 1});
  for (int i = 0; i < 7; ++i) D3dLightSetDiffuse(AddLight(kLightPoint, {0, 0, -500}), {0, 0.1f, 0});
  // Eight lights count: the first one gives full red however far it is, and the seven nearest give
  // 7 * 0.1 green. No blue one gets in.
  EXPECT_THAT(Shade(), IsRgb(0xFFB200));
}

}  // namespace
