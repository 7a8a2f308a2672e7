/*
 * Draws a red card through scene views and reads pixels back to check drawing order, fading, blur,
 * water, mirroring, shadow capture and viewports. The fixture makes the game, the card and a
 * camera and runs one step. Most tests then change fields of the view, step again and look at the
 * frame, while the mirror test calls the drawing directly and also checks the state that it
 * leaves.
 */
#include "engine/world/view/scene_view.h"

#include <gmock/gmock.h>

#include "engine/render/environment.h"
#include "engine/render/kernel/device.h"
#include "engine/render/kernel/render_state.h"
#include "engine/render/kernel/view.h"
#include "engine/world/view/menu_root.h"
#include "tests/harness/card.h"
#include "tests/harness/harness.h"
#include "tests/render_support/allocation_counter.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::IsEmpty;

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

// A red card before a blue background, seen from 4 units away: a unit is 240 / (4 tan 30) = 103.9 pixels, so the card
// covers x 217 to 423 and y 137 to 343.
class SceneViews : public testing::Test {
 protected:
  SceneViews() {
    scene.color = {0, 0, 1};
    // The cursor would add its own pixels to the counts.
    gEngine.cursor->Destroy();
    // The camera is a card too, but it hangs under the root and not the world, so it stays out of
    // the picture.
    scene.entCamera = &AddCard(gEngine.root, {0, 0, -4}, {});
    game.Step();
  }

  Card& AddCard(ENTBASE* parent, VECTOR3 pos, VECTOR3 color) {
    Card& added = game.Create<Card>("?", parent);
    added.pos = pos;
    added.color = color;
    added.Start();
    return added;
  }

  int PixelsOtherThanRedAndBlue() const {
    const Picture frame = game.Frame();
    return frame.width * frame.height - frame.CountOf(kRed, 2) - frame.CountOf(kBlue, 2);
  }

  Harness game{{.draw = true, .width = 640, .height = 480, .changeParts = [](GameParts& parts) {
                  parts.classes.push_back(Publish<Card>());
                }}};
  ENTSCENEVIEW& scene = game.Find<ENTSCENEVIEW>("Scene");
  Card& card = AddCard(gEngine.world, {}, {1, 0, 0});
};

TEST_F(SceneViews, DrawTheWorldThenTheMenusThenTheMasterFader) {
  AddCard(gEngine.menus, {300, 200, 0}, {0, 1, 0});  // two pixels wide
  // The target equals the alpha, so the fade holds at half: red 0xFF becomes 0x80, while the menus
  // keep their full green.
  scene.fadeAlpha = scene.fadeTarget = 0.5f;
  game.Step();
  EXPECT_THAT(game.Pixel(220, 240), IsRgb(0x800000));
  EXPECT_THAT(game.Pixel(213, 240), IsRgb(0x000080));
  EXPECT_THAT(game.Pixel(299, 199), IsRgb(kGreen));
  EXPECT_EQ(game.Frame().CountOf(kGreen), 4);

  ENTSCENEVIEW& master = game.Find<ENTSCENEVIEW>("MasterFader");
  master.fadeTarget = 1;
  master.fadeRate = 2;
  // 0.2 x 2 gives an alpha of 0.4, and 255 x 0.6 = 153 = 0x99. The 0.4 seconds after that would
  // reach 1.2, but the fade stops at 1.
  game.StepSeconds(0.2f);
  EXPECT_THAT(game.Pixel(299, 199), IsRgb(0x009900));
  game.Screenshot("hud-views-faded");
  game.StepSeconds(0.4f);
  EXPECT_EQ(master.fadeAlpha, 1);
  EXPECT_EQ(game.Frame().CountOf(0), 640 * 480);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(SceneViews, BlurTheRimButNotTheMenusAlsoAfterALostDevice) {
  AddCard(gEngine.menus, {600, 20, 0}, {0, 1, 0});
  scene.postBlur = true;
  for (const bool lose : {false, true}) {
    if (lose) D3dDevice().ForceLoss();
    MatSlotSetMatrix(0, Mat4Scaling({3, 3, 3}));
    game.Step(3);
    EXPECT_THAT(game.Pixel(320, 240), IsRgb(kRed));
    EXPECT_THAT(game.Pixel(20, 400), IsRgb(kBlue));
    // The card's edge is about 4 x 206 = 824 pixels long, so more than 1000 mixed pixels mean a
    // rim wider than one pixel.
    EXPECT_GT(PixelsOtherThanRedAndBlue(), 1000);
    EXPECT_EQ(game.Frame().CountOf(kGreen), 4);
  }
  game.Screenshot("hud-views-blur");
}

TEST_F(SceneViews, WaverUnderWaterWithoutAllocating) {
  scene.postUnderwater = true;
  game.Step(2);
  const Picture first = game.Frame();
  EXPECT_NEAR(first.CountOf(kRed, 2), 208 * 208, 3000);
  game.Screenshot("hud-views-underwater");
  {
    // The scope keeps the copies of the frame out of the count.
    const AllocationCounter allocations;
    game.Step(25);
    EXPECT_EQ(allocations.Count(), 0);
  }
  EXPECT_TRUE(game.Frame().pixels != first.pixels);
}

TEST_F(SceneViews, MirrorWhatIsAboveThePlaneExceptUnderWater) {
  card.pos.y = 0.5f;  // from -0.5 to 1.5
  card.SetFlags(EF_DRAWREFLECTION);
  card.Start();
  AddCard(gEngine.world, {0, 0.5f, -1}, {0, 1, 0});  // not reflected
  const MAT4 view = scene.entCamera->GetView()->view;
  for (const bool underwater : {false, true}) {
    gEnvUnderwater = underwater;
    // The plane is y = 0. The card's part above it, up to 1.5, appears upside down below, in rows
    // 240 to 396. Under water its part from -0.5 to 0 appears above instead, in rows 188 to 240.
    scene.DrawMirrored({0, 1, 0, 0});
    EXPECT_THAT(PixelRgb(320, 390), IsRgb(underwater ? kBlue : kRed));
    EXPECT_THAT(PixelRgb(320, 260), IsRgb(underwater ? kBlue : kRed));
    EXPECT_THAT(PixelRgb(320, 220), IsRgb(underwater ? kRed : kBlue));
    EXPECT_TRUE(D3dGetView() == view && gMirrorSourceView == view);
    EXPECT_EQ(gTransforms.enabledClipPlane, -1);
    EXPECT_FALSE(gRenderState.mirrored);
  }
  // A global that outlives this game, so later tests would start under water.
  gEnvUnderwater = false;
}

TEST_F(SceneViews, CaptureShadowCastersAgainstTheMaskAndSkipTheFader) {
  card.ClearFlags(EF_CASTSHADOW);
  AddCard(&card, {2, 0, 0}, {0, 1, 0});
  scene.drawShadowPlane = scene.drawWorldMask = true;
  scene.worldMaskZ = 0.999f;
  // A full fade would black out the picture if the capture did not leave it off.
  scene.fadeAlpha = scene.fadeTarget = 1;
  game.Step();
  // The card casts no shadow, so the mask shows where it stands. Its child, 2 units aside at 320 +
  // 2 x 103.9 = 528, is still drawn.
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(kMagenta));
  EXPECT_THAT(game.Pixel(528, 240), IsRgb(kGreen));
}

TEST_F(SceneViews, PlaceTheirViewportAndPutTheTransformsBack) {
  ENTSCENEVIEW& inset = game.Create<ENTSCENEVIEW>("Inset", gEngine.menus);
  // Offsets from the middle of the picture: 320 - 100 and 240 - 50 make (220, 190) the first pixel
  // and (419, 289) the last.
  inset.x = -100, inset.y = -50, inset.width = 200, inset.height = 100;
  inset.centerAnchor = inset.clear = inset.preserveXforms = inset.autoUIPersp = true;
  inset.entDrawRoot = &AddCard(gEngine.root, {20.5f, 10.5f, 0}, {0, 1, 0});
  AddCard(gEngine.menus, {100, 100, 0}, {1, 1, 0});
  game.Step();
  EXPECT_THAT(game.Pixel(220, 190), IsRgb(0));
  EXPECT_THAT(game.Pixel(419, 289), IsRgb(0));
  EXPECT_THAT(game.Pixel(219, 190), IsRgb(kRed));
  EXPECT_THAT(game.Pixel(240, 200), IsRgb(kGreen));
  // The card is at its own place in the full picture, so the inset's transforms did not stay
  // behind.
  EXPECT_THAT(game.Pixel(100, 100), IsRgb(0xFFFF00));
}

TEST_F(SceneViews, SurviveALostCameraAndADrawRootThatHoldsThem) {
  scene.entCamera->Destroy();
  // The root holds the view itself, so drawing it must not start the view again from within.
  scene.entDrawRoot = gEngine.root;
  game.Step();
  EXPECT_THAT(game.Pixel(320, 240), IsRgb(kBlue));
}

TEST_F(SceneViews, AMenuRootInTheWorldDrawsItsChildrenInPixels) {
  ENTMENUROOT& root = game.Create<ENTMENUROOT>();
  AddCard(&root, {300, 200, 0}, {0, 1, 0});
  game.Step();
  EXPECT_THAT(game.Pixel(300, 200), IsRgb(kGreen));
  root.SetPropBool("drawRecurse", false);
  game.Step();
  EXPECT_THAT(game.Pixel(300, 200), IsRgb(kRed));
}

}  // namespace
