/*
 * Checks HUD controls and the mouse cursor by feeding input to a running Harness. The control
 * tests share a fixture with three overlays under the menu root and read what those post from the
 * global input queue. Reading empties the queue, so a check sees what was posted since the one
 * before. The cursor test draws, and judges by the pixels of the frame.
 */
#include <gmock/gmock.h>

#include "engine/entity/entity.h"
#include "engine/platform/input/input_queue.h"
#include "engine/render/font/font.h"
#include "engine/render/kernel/transforms.h"
#include "engine/render/kernel/view.h"
#include "engine/ui/hud/idle_elements.h"
#include "engine/ui/hud/mouse_cursor.h"
#include "tests/harness/harness.h"
#include "tests/render_support/color_matchers.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Overlays : public testing::Test {
 protected:
  CTL3BASE& Add(int id) {
    CTL3BASE& overlay = game.Create<HUDFLASHMESSAGE>("?", gEngine.menus);
    overlay.id = id;
    return overlay;
  }

  // Takes events out until the queue is empty and drops those that are not SLEV_CONTROL, so two
  // calls do not see the same notification.
  static std::vector<std::pair<int, int>> Notifications() {
    std::vector<std::pair<int, int>> posted;
    while (const auto event = SlInputGetEvent())
      if (event->type == SLEV_CONTROL) posted.emplace_back(event->value, event->extra);
    return posted;
  }

  Harness game;
  // Declared after game, since members are built in that order and Add needs game.
  CTL3BASE& a = Add(1);
  CTL3BASE& b = Add(2);
  CTL3BASE& c = Add(3);
};

TEST_F(Overlays, ClickOnlyWhenTheReleaseFollowsTheirOwnPress) {
  constexpr int kScanR = 19;
  a.hotKey = kScanR;
  EXPECT_EQ(a.HandleInput({SLEV_KEYDOWN, kScanR}), kInputConsumed);
  a.Release();
  EXPECT_THAT(Notifications(),
              ElementsAre(Pair(1, CTLN_FOCUSED), Pair(1, CTLN_PRESSED), Pair(1, CTLN_RELEASED), Pair(1, CTLN_CLICKED)));
  // a took the focus with its key, so this changes nothing and adds nothing to the list below.
  EXPECT_FALSE(Ctl3SetFocus(&a));

  b.Release();
  EXPECT_THAT(Notifications(), ElementsAre(Pair(2, CTLN_FOCUSED), Pair(2, CTLN_RELEASED)));
  EXPECT_EQ(a.state, CTLS_NORMAL);

  a.Disable();
  EXPECT_EQ(a.HandleInput({SLEV_KEYDOWN, kScanR}), kInputPassOn);
  EXPECT_THAT(Notifications(), IsEmpty());
}

TEST_F(Overlays, PassTheFocusOverDisabledNeighboursAndOutOfNoCircle) {
  a.SetNeighbours(nullptr, &b, nullptr, nullptr);
  b.SetNeighbours(&a, &c, nullptr, nullptr);
  c.SetNeighbours(&b, &b, nullptr, nullptr);
  b.Disable();
  Ctl3SetFocus(&a);
  game.Tap("ExRight");
  EXPECT_TRUE(c.HasFocus());
  game.Tap("ExUp");
  EXPECT_TRUE(a.HasFocus());

  // With b and c both disabled, their second links lead from one to the other and back, so the
  // search has to end without a target.
  c.Disable();
  EXPECT_EQ(a.HandleInput({SLEV_PADDOWN_PRESS}), kInputPassOn);
  b.Destroy();
  EXPECT_EQ(a.HandleInput({SLEV_PADDOWN_PRESS}), kInputPassOn);
  EXPECT_TRUE(a.HasFocus());
}

TEST_F(Overlays, AnchorToTheViewThatIsBeingDrawn) {
  D3dSetProjection(D3dOrtho(1280, 720, 0, 1));
  // Centre, origin, a tenth in, far corner, nine tenths in, and the origin again for 5. Anchor 2,
  // for example, gives 128 + 5 and 72 + 7.
  const VECTOR3 kExpected[] = {{645, 367, 0}, {5, 7, 0}, {133, 79, 0}, {1285, 727, 0}, {1157, 655, 0}, {5, 7, 0}};
  for (int anchor = 0; anchor < 6; ++anchor) {
    a.hAnchor = a.vAnchor = anchor;
    EXPECT_TRUE(a.AnchoredPos({5, 7, 0}) == kExpected[anchor]) << anchor;
  }
}

TEST_F(Overlays, UncheckOnlyTheirRadioGroupAndKeepAFontThatIsSetAgain) {
  game.Create<ENTMOUSECURSOR1>("No control", gEngine.menus);
  a.radioGroup = b.radioGroup = 4;
  a.checked = b.checked = c.checked = true;
  a.ClearRadioGroup();
  EXPECT_TRUE(!a.checked && !b.checked && c.checked);

  a.SetCaptionAndNameA(std::string(300, 'x'));
  // The caption keeps 255 of the 300 characters and the name 31, by which the script below finds
  // the control.
  EXPECT_EQ(a.caption.size(), 255u);
  game.Lua("Entity.SetFont(Entity.FindName(Game.GetRootEntity(), string.rep('x', 31)), 'Fonts\\\\MilfordBold16.abc')");
  ASSERT_TRUE(a.font);
  // The argument is the control's own font, so letting go of the old one before taking the new
  // could lose it.
  a.SetFont(a.font);
  EXPECT_TRUE(a.font);
}

TEST(MouseCursor, FollowsThePointerWithinTheScreenAndHides) {
  Harness game({.draw = true});
  const auto shown = [&] {
    game.Step();
    return game.Frame().CountOf(0) < 1280 * 720;
  };
  ENTMOUSECURSOR1& cursor = game.Find<ENTMOUSECURSOR1>("Cursor");
  cursor.HandleInput({SLEV_MOUSEPOS, SLINPUTEVENT::FromFloat(5000), SLINPUTEVENT::FromFloat(-20)});
  // Clamped to 4 short of the width of 1280, and to 0 at the top.
  EXPECT_THAT(std::pair(cursor.x, cursor.y), Pair(1276, 0));

  game.MoveMouseTo(400, 300);
  gCursorImage = 1;  // a ring around a dot on the pointer
  game.Step();
  EXPECT_THAT(game.Pixel(400, 300), IsRgb(0xF1EAD6));

  for (const int image : {10, 12, 1000, kCursorHidden}) {
    gCursorImage = image;
    cursor.Start();
    EXPECT_FALSE(shown()) << image;
  }
  gCursorImage = kCursorArrow;
  EXPECT_TRUE(shown());
  gCursorSuppressed = true;
  EXPECT_FALSE(shown());
}

}  // namespace
