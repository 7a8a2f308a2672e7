#include <epoxy/gl.h>

#include "engine/gpu/gl_device.h"
#include "engine/host/message_box.h"
#include "engine/render/kernel/lights.h"
#include "engine/render/kernel/shapes.h"
#include "tests/engine/gpu/drawing_test.h"

namespace {

void DrawShapes(const RenderFixture& frame, const MESHBUFFER& sphere, const MESHBUFFER& arrow, const MESHBUFFER& disc) {
  frame.Clear(0x8CB0D8);
  frame.UseCamera({0, 2.5f, -4}, {0, 0, 2}, 0.9f);
  D3dSetFogEnable(true);
  D3dSetFogTableMode(gpu::FogMode::kLinear);
  D3dSetFogColor(0x8CB0D8);
  D3dSetFogStart(4);
  D3dSetFogEnd(20);
  D3dSetMaterialDiffuse({0.3f, 0.6f, 0.2f, 1});
  D3dSetWorld(Mat4Scaling({20, 1, 20}) * Mat4Translation({0, -0.5f, 0}));
  disc.DrawFan();
  for (float z = 0; z < 15; z += 3) {
    D3dSetMaterialDiffuse({0.9f, 0.3f, 0.2f, 1});
    D3dSetWorld(Mat4Translation({-1.2f, 0, z}));
    sphere.Draw();
    D3dSetMaterialDiffuse({0.9f, 0.8f, 0.3f, 1});
    D3dSetWorld(Mat4Scaling({1, 0.2f, 1}) * Mat4Translation({1.2f, 0, z}));
    arrow.Draw();
  }
}

TEST(Device, DrawsTheSamePictureAfterALossAndAReset) {
  const RenderFixture frame(480, 270);
  const auto sphere = D3dMeshSphere(16, 32), arrow = D3dMeshArrow(), disc = D3dMeshCircle(32);
  const int sun = D3dLightAlloc();
  D3dLightSetType(sun, kLightDirectional);
  D3dLightSetDirection(sun, {1, -2, 1});
  D3dSetLighting(true);
  D3dSetAmbient({0.1f, 0.1f, 0.1f});
  D3dSetMaterialEmissive({});
  DrawShapes(frame, *sphere, *arrow, *disc);
  SaveScreenshot("gpu-shapes");
  const Picture before = ReadPicture();
  EXPECT_LT(before.CountOf(0x8CB0D8), 480 * 270 / 2);

  D3dDevice().ForceLoss(gpu::Device::Status::kLost);
  EXPECT_FALSE(D3dIsDeviceOk());
  EXPECT_FALSE(D3dIsDeviceResettable());
  EXPECT_EQ(D3dPresent(), -1);
  EXPECT_EQ(D3dResetDevice(), -1);
  DrawShapes(frame, *sphere, *arrow, *disc);

  D3dDevice().ForceLoss();
  EXPECT_TRUE(D3dIsDeviceResettable());
  ASSERT_EQ(D3dResetDevice(), 0);
  EXPECT_TRUE(D3dIsDeviceOk());
  EXPECT_EQ(ReadPicture().CountOf(0), 480 * 270);
  D3dInvalidateStateCache();
  D3dLightsReapply();
  DrawShapes(frame, *sphere, *arrow, *disc);
  EXPECT_EQ(ReadPicture().pixels, before.pixels);
}

// The shapes, then a band cleared through a scissor and the lower right drawn again into a viewport of its own, and
// a copy of it all in a target: what a frame of the game asks of the back buffer.
Picture DrawEverything(const RenderFixture& frame, const MESHBUFFER& sphere, const MESHBUFFER& arrow,
                       const MESHBUFFER& disc, const gpu::TexturePtr& copy) {
  D3dSetViewport(0, 0, 480, 270);  // which a target's end sets to the whole back buffer
  DrawShapes(frame, sphere, arrow, disc);
  D3dSetScissor(30, 200, 100, 40);
  D3dSetClearColor({0.2f, 0.4f, 0.6f});
  D3dClear(kClearTarget);
  D3dDisableScissor();
  D3dSetViewport(240, 135, 240, 135);
  DrawShapes(frame, sphere, arrow, disc);
  D3dSetViewport(0, 0, 480, 270);
  D3dCopyBackBuffer(*copy);
  return ReadPicture();
}

// What the window itself holds, top row first, read past the device.
Picture WindowPicture(int width, int height) {
  GLint bound = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
  glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
  Picture picture{width, height, {}};
  for (int row = height - 1; row >= 0; --row)
    picture.pixels.insert(picture.pixels.end(), rows.begin() + row * width, rows.begin() + (row + 1) * width);
  return picture;
}

Picture ReadTarget(const gpu::TexturePtr& target) {
  D3dSetRenderTarget(target);
  Picture picture = ReadPicture();
  D3dRestoreRenderTarget();
  return picture;
}

// On a software rasteriser the back buffer is the window itself while their sizes agree, and a buffer of its own
// otherwise; a frame that asks for another size moves the picture to that buffer for the frames that follow.
TEST(Device, DrawsTheSamePictureIntoTheWindowAndIntoABufferOfItsOwn) {
  const RenderFixture frame(480, 270);
  const auto sphere = D3dMeshSphere(16, 32), arrow = D3dMeshArrow(), disc = D3dMeshCircle(32);
  const gpu::TexturePtr copy = gpu::Texture::Create({.width = 480, .height = 270, .target = true});
  const Picture first = DrawEverything(frame, *sphere, *arrow, *disc, copy);
  EXPECT_EQ(WindowPicture(480, 270).pixels, first.pixels);  // before it is shown
  const Picture firstCopy = ReadTarget(copy);
  EXPECT_EQ(firstCopy.pixels, first.pixels);
  EXPECT_EQ(first.CountOf(0x336699), 100 * 40);

  D3dSetScreenSize(479, 270);
  ASSERT_EQ(D3dPresent(), 0);
  D3dSetScreenSize(480, 270);
  EXPECT_EQ(ReadPicture().pixels, first.pixels);
  D3dClear(kClearTarget | kClearDepth);
  EXPECT_EQ(DrawEverything(frame, *sphere, *arrow, *disc, copy).pixels, first.pixels);
  EXPECT_NE(WindowPicture(480, 270).pixels, first.pixels);  // still the narrower frame, stretched
  EXPECT_EQ(ReadTarget(copy).pixels, firstCopy.pixels);

  ASSERT_EQ(D3dPresent(), 0);
  EXPECT_EQ(ReadPicture().pixels, first.pixels);
  D3dClear(kClearTarget | kClearDepth);
  EXPECT_EQ(DrawEverything(frame, *sphere, *arrow, *disc, copy).pixels, first.pixels);
}

// A window that may grow has a back buffer as large as the desktop, and shows its top left.
TEST(Device, DrawsAsWellIntoAWindowSmallerThanItsBackBuffer) {
  Picture asLarge;
  {
    const RenderFixture frame(480, 270);
    const auto sphere = D3dMeshSphere(16, 32), arrow = D3dMeshArrow(), disc = D3dMeshCircle(32);
    const gpu::TexturePtr copy = gpu::Texture::Create({.width = 480, .height = 270, .target = true});
    asLarge = DrawEverything(frame, *sphere, *arrow, *disc, copy);
  }
  const RenderFixture frame(480, 270, RenderFixture::Device::kReal, {640, 400});
  const auto sphere = D3dMeshSphere(16, 32), arrow = D3dMeshArrow(), disc = D3dMeshCircle(32);
  const gpu::TexturePtr copy = gpu::Texture::Create({.width = 480, .height = 270, .target = true});
  EXPECT_EQ(DrawEverything(frame, *sphere, *arrow, *disc, copy).pixels, asLarge.pixels);
  EXPECT_EQ(ReadTarget(copy).pixels, asLarge.pixels);
  ASSERT_EQ(D3dPresent(), 0);
  EXPECT_EQ(WindowPicture(480, 270).pixels, asLarge.pixels);
  D3dClear(kClearTarget | kClearDepth);
  EXPECT_EQ(DrawEverything(frame, *sphere, *arrow, *disc, copy).pixels, asLarge.pixels);
  EXPECT_EQ(WindowPicture(480, 270).pixels, asLarge.pixels);  // before it is shown
}

TEST(Device, TellsItsCapabilitiesBeforeItExists) {
  host::RunUnattended();
  const std::optional<gpu::Capabilities> caps = gpu::ProbeGlCapabilities();
  ASSERT_TRUE(caps);
  EXPECT_FALSE(caps->adapter.empty());
  EXPECT_GE(caps->maxTextureSize, 1024);
}

void ExpectOneFailure(int width, const char* reason) {
  host::MessageRecorder boxes;
  host::Window window("Test");
  ASSERT_EQ(D3dInit(), 0);
  EXPECT_EQ(D3dCreateDevice(0, window, true, width, 480, 0), -1);
  EXPECT_FALSE(D3dIsDeviceOk());
  EXPECT_EQ(D3dShutdown(), 0);
  ASSERT_EQ(boxes.messages.size(), 1);
  EXPECT_EQ(boxes.messages[0].caption, "D3D8 Error");
  EXPECT_THAT(boxes.messages[0].text, testing::HasSubstr(reason));
}

TEST(Device, ThatCannotBeMadeGivesOneMessage) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // has no OpenGL
  ExpectOneFailure(640, "OpenGL 3.3 is not available: ");
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ExpectOneFailure(100000, "back buffer of 100000 x 480");
}

}  // namespace
