/*
 * Drives a virtual SDL joystick through SDL itself, with no scripted pad in between. The test sets
 * buttons and axes on the joystick, and each frame polls, posts and drains the queue as a pair of
 * event type and pad. Rumble comes back through a callback that stores the speeds in the fixture.
 * The pad is expected at index 0, so the test cannot run beside real ones.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/host/pads.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/pads.h"
#include "engine/platform/input/rumble.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// A pad that SDL makes up, read through the machine's own pad source all the way to the game's events.
class VirtualPad : public testing::Test {
 protected:
  void SetUp() override {
    // SDL counts the users of a subsystem, so this call pairs with the quit in TearDown and keeps
    // it up for the whole test.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "real pads are attached";
    SlInputStart();
    SlInputSetFocus(true);
  }

  void TearDown() override {
    // Input stops first, so that it does not outlive the subsystem it reads from.
    SlInputStop();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  void Plug() {
    SDL_VirtualJoystickDesc device = {};
    // SDL refuses a description whose version does not match.
    device.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    device.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the controller type and the full number of axes and buttons, SDL maps them one to one,
    // so the test can use the controller's constants as joystick indexes.
    device.naxes = SDL_CONTROLLER_AXIS_MAX;
    device.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    device.name = "Virtual pad";
    device.userdata = &motors;
    // SDL takes a plain function here, so the lambda can capture nothing and gets the vector
    // through userdata. Returning 0 reports success.
    device.Rumble = [](void* motors, Uint16 low, Uint16 high) {
      static_cast<std::vector<host::MotorSpeeds>*>(motors)->push_back({low, high});
      return 0;
    };
    // A failed attach gives a negative index, which SDL cannot open, so the check below catches
    // both failures.
    joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&device));
    ASSERT_NE(joystick, nullptr);
  }

  // The menu events of one frame, as {type, pad}.
  std::vector<std::pair<int, int>> Frame() {
    SlPadPoll();
    SlPadPostEvents(0);
    std::vector<std::pair<int, int>> events;
    while (const auto event = SlInputGetEvent()) events.emplace_back(event->type, event->value);
    return events;
  }

  SDL_Joystick* joystick = nullptr;
  std::vector<host::MotorSpeeds> motors;
};

TEST_F(VirtualPad, NavigatesTheMenusFillsItsRecordRumblesAndFallsSilentWhenUnplugged) {
  Plug();
  // Being plugged in is no event; the poll finds the new pad by itself.
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_TRUE(SlPadGet(0).present);

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // SDL's up
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  // A, then up (the stick wins over the D-pad's down), then left.
  EXPECT_THAT(Frame(), ElementsAre(FieldsAre(SL_MENUSELECT, 0), FieldsAre(SLEV_PADUP_PRESS, 0),
                                   FieldsAre(SLEV_PADLEFT_PRESS, 0)));
  const SLPAD& pad = SlPadGet(0);
  EXPECT_FLOAT_EQ(pad.leftX, -1);
  // SDL's y axis grows downwards and the record's upwards, so -32768 arrives as 1.
  EXPECT_FLOAT_EQ(pad.leftY, 1);
  EXPECT_FLOAT_EQ(pad.rightTrigger, 1);
  EXPECT_EQ(pad.buttonA, 1);
  // The record keeps the D-pad's down even though the menu event went to the stick.
  EXPECT_EQ(pad.dpadDown, 1);
  EXPECT_EQ(SlPadLastEventPad(), 0);

  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, 0);
  // The D-pad's down is let go as well, but its press was never announced and neither is its
  // release.
  EXPECT_THAT(Frame(), ElementsAre(FieldsAre(SLEV_PADA_RELEASE, 0), FieldsAre(SLEV_PADLEFT_RELEASE, 0),
                                   FieldsAre(SLEV_PADUP_RELEASE, 0)));

  // A text button's pulse: on, then held, then off.
  SlRumbleInit();
  SlRumblePulse(0, 0, 1, 0.05f);
  for (int frame = 0; frame < 3; ++frame) SlRumbleUpdate(0.02f);
  // The updates reach 0.02, 0.04 and 0.06 seconds: the first switches the motor on, the second
  // sends nothing and the third is past 0.05 and switches it off.
  EXPECT_THAT(motors, ElementsAre(host::MotorSpeeds{0, 65535}, host::MotorSpeeds{0, 0}));

  // The test's own handle is closed before the device goes. It is the only device, hence index 0.
  SDL_JoystickClose(joystick);
  SDL_JoystickDetachVirtual(0);
  EXPECT_THAT(Frame(), IsEmpty());
  EXPECT_FALSE(SlPadGet(0).present);
  // The right trigger was never let go, so an unplugged pad must drop a held input without
  // reporting an edge.
  EXPECT_EQ(SlPadGet(0).pressed | SlPadGet(0).released, 0u);
}

}  // namespace
