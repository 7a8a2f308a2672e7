/*
 * Follows scripted pads from their raw state to the pad record, the menu events and the motor
 * commands. A poll fills the records and finds the edges, and posting turns those edges into
 * events, so the two have to run in that order once a frame. Joysticks go through a layout chosen
 * by their name before they reach the same record. Rumble works the other way: pulses are set
 * first and sent to the motors by the updates.
 */
#include "engine/platform/input/pads.h"

#include "engine/platform/input/pad_mappings.h"
#include "engine/platform/input/rumble.h"
#include "tests/engine/platform/input/input_fixture.h"

namespace {

using host::GamePadState;
using host::JoystickState;
using host::MotorSpeeds;
using testing::ElementsAre;
using testing::IsEmpty;

class Pads : public InputFixture {
 protected:
  // Plays one frame for pad 0 and returns its events; without a state the pad counts as unplugged.
  std::vector<int> MenuEvents(std::optional<GamePadState> state) {
    pads.gamePads[0] = state;
    SlPadPoll();
    SlPadPostEvents(0);
    return Frame();
  }

  // Buttons left out of the call are up, so whatever the frame before held is released.
  std::vector<int> Hold(int buttons) { return MenuEvents(GamePadState{.buttons = static_cast<uint16_t>(buttons)}); }

  // Empties the record too, so each check sees only the commands sent since the last one.
  std::vector<MotorSpeeds> TakeMotorCommands(int pad) { return std::exchange(pads.motorCommands[pad], {}); }
};

TEST_F(Pads, SticksHaveADeadZoneAndBecomeDirectionsNearTheirEnd) {
  // 0.88, 0.9, 0.25 and all of the travel.
  EXPECT_THAT(
      MenuEvents(GamePadState{.leftX = 28835, .leftY = 29490, .rightX = 8191, .rightY = -32768, .leftTrigger = 51}),
      ElementsAre(SLEV_PADUP_PRESS));
  const SLPAD& pad = SlPadGet(0);
  // The dead zone is a quarter of the travel and the rest is stretched to the full range: (0.88 -
  // 0.25) / 0.75 = 0.84.
  EXPECT_NEAR(pad.leftX, 0.84f, 1e-4);
  EXPECT_NEAR(pad.leftY, 0.8667f, 1e-4);
  EXPECT_EQ(pad.rightX, 0);
  EXPECT_FLOAT_EQ(pad.rightY, -1);
  EXPECT_FLOAT_EQ(pad.leftTrigger, 0.2f);
  // 0.8667 counts as a direction and 0.84 does not. A trigger has no dead zone, and 0.2 is enough
  // to press it. The right stick sets its bit too, but it makes no menu event.
  EXPECT_EQ(pad.digitalNow, SLPAD_LUP | SLPAD_RDOWN | SLPAD_LTRIGGER);
}

TEST_F(Pads, EdgesBecomeMenuEventsButDiagonalsDoNot) {
  using enum GamePadState::Button;
  EXPECT_EQ(SlPadLastEventPad(), -1);
  EXPECT_THAT(Hold(kStart | kA | kBack | kX | kY | kDown), ElementsAre(39, 49, 51, 56, 58, 43));
  EXPECT_EQ(SlPadLastEventPad(), 0);
  EXPECT_THAT(Hold(kB | kRight), ElementsAre(40, 50, 51, 57, 59, 47, 44));
  // Holding on is no edge, so an unchanged frame is silent.
  EXPECT_THAT(Hold(kB | kRight), IsEmpty());
  EXPECT_THAT(Hold(0), ElementsAre(52, 48));
  // Up and left pressed together on the D-pad send nothing, yet letting go of them sends both
  // releases.
  EXPECT_THAT(Hold(kUp | kLeft), IsEmpty());
  EXPECT_THAT(Hold(0), ElementsAre(46, 42));
}

TEST_F(Pads, AnUnpluggedPadFallsSilentAndComesToRest) {
  SlPadSetActive(0, true);
  MenuEvents(GamePadState{.leftY = 20000, .buttons = GamePadState::kA});
  // A was still down, but pulling the plug sends no release; code that waits for one has to look
  // at the pad itself.
  EXPECT_THAT(MenuEvents(std::nullopt), IsEmpty());
  const SLPAD& pad = SlPadGet(0);
  EXPECT_FALSE(pad.present);
  EXPECT_EQ(pad.leftY, 0);
  // These two outlive the unplugging.
  EXPECT_TRUE(pad.seen && pad.active);
}

TEST_F(Pads, JoysticksTakeTheFreeIndexesAndKeepTheirValuesWhenAReadFails) {
  // The game pad sits at index 1, so the two joysticks get 0 and 2.
  pads.gamePads[1].emplace();
  pads.joysticks = {{"first", JoystickState{.x = 1024}}, {"second", JoystickState{.y = 1024}}};
  // SetUp started the input before these joysticks existed, so they have to be looked for again.
  SlDiJoyStart();
  SlPadPoll();
  pads.joysticks[1].state.reset();
  SlPadPoll();
  EXPECT_EQ(SlPadGet(0).digitalNow, SLPAD_LRIGHT);
  EXPECT_EQ(SlPadGet(1).digitalNow, 0u);
  // The second joystick's read failed in the last poll, and the direction from the poll before
  // still stands.
  EXPECT_EQ(SlPadGet(2).digitalNow, SLPAD_LDOWN);
  EXPECT_FALSE(SlPadGet(3).present);
}

TEST_F(Pads, EachModelHasItsOwnLayout) {
  // The same raw state goes to each model, so a difference in the bits comes from the layout
  // alone.
  JoystickState state = {.z = -1024, .rx = 1024, .ry = -1024, .rz = 1024, .slider = 1024, .hat = 22500};
  state.buttons[0] = state.buttons[4] = state.buttons[8] = true;
  constexpr uint32_t kHat = SLPAD_DDOWN | SLPAD_DLEFT;
  const std::pair<const char*, uint32_t> models[] = {
      {"unknown", SLPAD_A | SLPAD_Y | SLPAD_START | SLPAD_RRIGHT | SLPAD_RDOWN | kHat},
      {"Microsoft SideWinder Game Pad Pro", SLPAD_A | SLPAD_Y | SLPAD_START},
      {"Logitech RumblePad 2 USB", SLPAD_X | SLPAD_LSHOULDER | SLPAD_BACK | SLPAD_RLEFT | SLPAD_RDOWN | kHat},
      {"Gamecube USB Adaptor ", SLPAD_A | SLPAD_DLEFT | SLPAD_RRIGHT | SLPAD_RUP | SLPAD_RTRIGGER},
      {"XBCD XBox Gamepad",
       SLPAD_A | SLPAD_RSHOULDER | SLPAD_LTHUMB | SLPAD_RRIGHT | SLPAD_RUP | SLPAD_RTRIGGER | kHat},
      {"XBOX 360 For Windows (Controller)",
       SLPAD_A | SLPAD_LSHOULDER | SLPAD_LTHUMB | SLPAD_RRIGHT | SLPAD_RUP | SLPAD_RTRIGGER | kHat},
  };
  for (const auto& [name, bits] : models) {
    // The layout is picked when input starts, so the joystick is swapped between a stop and a
    // start.
    SlInputStop();
    pads.joysticks = {{name, state}};
    SlInputStart();
    SlPadPoll();
    EXPECT_EQ(SlPadGet(0).digitalNow, bits) << name;
  }
}

TEST(PadHat, KnowsEightDirectionsAndIgnoresOthers) {
  const std::pair<int, std::array<float, 4>> steps[] = {{0, {1, 0, 0, 0}},     {9000, {0, 1, 0, 0}},
                                                        {1000, {0, 1, 0, 0}},  {13500, {0, 1, 1, 0}},
                                                        {31500, {1, 0, 0, 1}}, {-1, {0, 0, 0, 0}}};
  SLPAD pad;
  // Angles are hundredths of a degree, clockwise from up. The pad is kept from step to step on
  // purpose of the order: 1000 is none of the eight directions and leaves the right of the 9000
  // before it, while -1 clears all four.
  for (const auto& [hat, expected] : steps) {
    SlPadFindMapping("")({.hat = hat}, pad);
    EXPECT_EQ((std::array{pad.dpadUp, pad.dpadRight, pad.dpadDown, pad.dpadLeft}), expected) << hat;
  }
}

TEST_F(Pads, APulseIsSentOnceAndEndsByItself) {
  // One poll makes pad 0 a seen pad; pulses for pads that were never seen are dropped.
  Hold(0);
  SlRumbleInit();
  // Clears what was sent up to here, so only the pulses count.
  pads.motorCommands = {};
  SlRumblePulse(0, 0.5f, 1.5f, 0.05f);
  SlRumblePulse(1, 1, 1, 0.05f);  // never seen
  SlRumblePulse(-1, 1, 1, 0.05f);
  SlRumbleUpdate(0.02f);
  SlRumbleUpdate(0.02f);
  // Half strength is 32767.5 cut to 32767, and 1.5 is held at the full 65535. The second update,
  // at 0.04 of 0.05 seconds, sends nothing new.
  EXPECT_THAT(TakeMotorCommands(0), ElementsAre(MotorSpeeds{32767, 65535}));
  SlRumbleUpdate(0.02f);
  EXPECT_THAT(TakeMotorCommands(0), ElementsAre(MotorSpeeds{}));
  EXPECT_THAT(TakeMotorCommands(1), IsEmpty());

  SlRumblePulse(0, 1, 1, 0.05f);
  SlRumbleUpdate(0.1f);
  // One update longer than the whole pulse sends just the stop; the motors never start.
  EXPECT_THAT(TakeMotorCommands(0), ElementsAre(MotorSpeeds{}));

  SlRumblePulse(0, 1, 1, 5);
  SlRumbleStopAll();
  SlRumbleUpdate(0.02f);
  EXPECT_THAT(TakeMotorCommands(0), ElementsAre(MotorSpeeds{}));
}

}  // namespace
