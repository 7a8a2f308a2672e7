/*
 * Attaches SDL virtual devices, sets their axes, buttons and hats, and compares what the pad
 * source reports after an update. Game pads and other sticks are told apart and kept in separate
 * lists. The source is shared by the process, so it is stopped after each test, before SDL's
 * subsystem is closed.
 */
#include "engine/host/pads.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using host::GamePadState;

// The machine's pad source, fed by SDL's virtual devices.
class SystemPads : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0);
    // The tests count on their own devices having the first numbers.
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "real pads are attached";
  }

  void TearDown() override {
    pads.Stop();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  SDL_Joystick* Plug(SDL_JoystickType type, Uint16 axes, Uint16 buttons, Uint16 hats) {
    SDL_VirtualJoystickDesc device = {};
    device.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    device.type = type;
    device.naxes = axes;
    device.nbuttons = buttons;
    device.nhats = hats;
    device.name = "Test stick";
    // SDL takes a plain function for Rumble, which cannot capture, so the fixture's field reaches
    // it through this pointer.
    device.userdata = &motors;
    device.Rumble = [](void* speeds, Uint16 low, Uint16 high) {
      *static_cast<host::MotorSpeeds*>(speeds) = {low, high};
      return 0;
    };
    // Attaching gives a device number; opening it gives the handle through which the tests set its
    // state.
    return SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&device));
  }

  // Six axes cover two sticks and two triggers; fifteen buttons reach as far as the directional
  // pad.
  SDL_Joystick* PlugGamePad() { return Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0); }

  host::PadSource& pads = host::Pads();
  host::MotorSpeeds motors;
};

TEST_F(SystemPads, AGamePadIsReadAndRumblesAndKeepsItsPlaceAsOthersComeAndGo) {
  pads.Start();
  PlugGamePad();
  SDL_Joystick* second = PlugGamePad();
  // Gives both pads their places before the first one is removed.
  pads.Update();
  SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
  SDL_JoystickSetVirtualAxis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickDetachVirtual(0);
  pads.Update();

  EXPECT_FALSE(pads.ReadGamePad(0));
  const GamePadState state = pads.ReadGamePad(1).value();
  // SDL counts up as negative and the engine as positive; 32768 does not fit in 16 bits, so it is
  // held at 32767.
  EXPECT_EQ(state.leftY, 32767);
  EXPECT_EQ(state.leftTrigger, 0);
  EXPECT_EQ(state.rightTrigger, 255);
  EXPECT_EQ(state.buttons, GamePadState::kA | GamePadState::kLeft);
  pads.SetMotors(1, {100, 65535});
  EXPECT_EQ(motors, (host::MotorSpeeds{100, 65535}));

  PlugGamePad();
  pads.Update();
  // The new pad fills the gap at 0 and is not added at the end.
  EXPECT_TRUE(pads.ReadGamePad(0));
  EXPECT_FALSE(pads.ReadGamePad(2));
}

TEST_F(SystemPads, AnUnknownDeviceIsAJoystick) {
  SDL_Joystick* stick = Plug(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 4, 20, 1);
  pads.Start();
  SDL_JoystickSetVirtualAxis(stick, 0, -32768);
  SDL_JoystickSetVirtualAxis(stick, 2, 32767);
  SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFTDOWN);
  SDL_JoystickSetVirtualButton(stick, 11, 1);
  pads.Update();

  EXPECT_FALSE(pads.ReadGamePad(0));
  ASSERT_EQ(pads.JoystickNames(), std::vector<std::string>{"Test stick"});
  const host::JoystickState state = pads.ReadJoystick(0).value();
  // The full range of an axis, -32768 to 32767, is brought to -1024 to 1024, and the third axis is
  // reported as rz.
  EXPECT_EQ(state.x, -1024);
  EXPECT_EQ(state.rz, 1024);
  // Hundredths of a degree, clockwise from up: down and left is 225 degrees.
  EXPECT_EQ(state.hat, 22500);
  EXPECT_TRUE(state.buttons[11]);
}

}  // namespace
