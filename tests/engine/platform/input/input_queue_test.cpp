/*
 * Feeds host events and directly posted ones into the input queue and looks at what a frame hands
 * out. The queue holds thirty posted events, while device input has to survive both a full queue
 * and a lost focus. Mouse movement is merged instead of queued.
 */
#include "engine/host/clock.h"
#include "engine/platform/input/keyboard_mouse.h"
#include "tests/engine/platform/input/input_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using InputQueue = InputFixture;

TEST_F(InputQueue, KeepsThirtyInOrderAcrossTheWrapAndDropsTheRest) {
  host::ManualClock clock(100);
  // One event in and out moves the queue's ends off their start, so the next thirty run across the
  // wrap.
  SlInputPostEvent(SLEV_CONTROL);
  Frame();
  for (int i = 0; i < 35; ++i) {
    // The result is the number of events waiting: it climbs to 30 and stays there for the five
    // that are dropped.
    EXPECT_EQ(SlInputPostEvent(SLEV_CONTROL, i), std::min(i + 1, 30));
    clock.Advance(1);
  }
  ASSERT_EQ(Frame().size(), 30u);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(events[i].value, i);
    // The time is taken at posting, not at reading: the last one kept carries 129.
    EXPECT_EQ(events[i].time, 100u + i);
  }
}

TEST_F(InputQueue, DevicesWaitForTheFocus) {
  SlInputSetFocus(false);
  Send(Type::kKeyDown, kScanSpace);
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_FALSE(SlKeyIsDown(kScanSpace));
  SlInputSetFocus(true);
  // The press made without the focus was held back, not lost.
  EXPECT_THAT(Frame(), ElementsAre(SLEV_KEYDOWN));
  EXPECT_TRUE(SlKeyIsDown(kScanSpace));
}

TEST_F(InputQueue, AFloodOfKeysLosesNoReleaseEvenIntoAFullQueue) {
  keyMap.Bind("Space", SLKEYMAP::kPlain, GFN_JUMP);
  // These fill the queue before the first key arrives.
  for (int i = 0; i < 30; ++i) SlInputPostEvent(SLEV_CONTROL);
  for (int i = 0; i < 100; ++i) {
    Tap(kScanSpace);
    Send(Type::kCharacter, ' ');
  }
  const std::vector<int> types = Frame();
  for (const int type : {SLEV_KEYDOWN, SLEV_KEYUP, SLEV_CHAR, GFN_JUMP, GFN_JUMP + 1})
    EXPECT_EQ(std::count(types.begin(), types.end(), type), 100) << type;
}

TEST_F(InputQueue, MotionAndWheelAreSummedAndAShortClickLastsAFrame) {
  Send(Type::kButtonDown, 1);
  Send(Type::kButtonUp, 1);
  for (int i = 0; i < 200; ++i) host::PostEvent({.type = Type::kMouseMotion, .motion = {3, -1}});
  Send(Type::kWheel, 120);
  Send(Type::kWheel, 120);

  // The 200 motions make one event of 600 and -200, ahead of the click that was sent before them.
  // The button's release waits for the next frame, so code that looks once a frame still sees it
  // down.
  ASSERT_THAT(Frame(), ElementsAre(SLEV_MOUSEMOVE, SLEV_MOUSEWHEEL, SLEV_MOUSE1DOWN));
  EXPECT_EQ(events[0].value, 600);
  EXPECT_EQ(events[0].extra, -200);
  EXPECT_EQ(events[1].value, 240);
  EXPECT_THAT(Frame(), ElementsAre(SLEV_MOUSE1UP));
  EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
