/*
 * Converts raw controller readings into the common SLPAD record, where up and right are positive
 * on the sticks and a button is 0 or 1. Game pads have one fixed layout. Joysticks number their
 * buttons and axes differently by model, so SlPadFindMapping picks a function by product name,
 * which pads.cpp keeps and calls for each reading. A mapping writes only the controls it knows,
 * and the others keep their former values.
 */
#include "engine/platform/input/pad_mappings.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "engine/platform/input/pads.h"

namespace {

using host::GamePadState;
using host::JoystickState;
using Control = float SLPAD::*;

constexpr float kDeadZone = 0.25f;
// This is 1 / (1 - kDeadZone), so that full travel still gives 1 after the dead zone is taken off;
// the two must change together.
constexpr float kDeadZoneScale = 1.3333334f;
// A float, so that the trigger divisions below keep their fractions.
constexpr float kAxisRange = JoystickState::kAxisRange;

constexpr std::pair<GamePadState::Button, Control> kGamePadButtons[] = {
    {GamePadState::kA, &SLPAD::buttonA},
    {GamePadState::kB, &SLPAD::buttonB},
    {GamePadState::kX, &SLPAD::buttonX},
    {GamePadState::kY, &SLPAD::buttonY},
    {GamePadState::kRightShoulder, &SLPAD::rightShoulder},
    {GamePadState::kLeftShoulder, &SLPAD::leftShoulder},
    {GamePadState::kStart, &SLPAD::start},
    {GamePadState::kBack, &SLPAD::back},
    {GamePadState::kLeftThumb, &SLPAD::leftThumb},
    {GamePadState::kRightThumb, &SLPAD::rightThumb},
    {GamePadState::kUp, &SLPAD::dpadUp},
    {GamePadState::kDown, &SLPAD::dpadDown},
    {GamePadState::kLeft, &SLPAD::dpadLeft},
    {GamePadState::kRight, &SLPAD::dpadRight},
};

float Stick(int raw, float range) {
  // The half steps even out a range with one more negative value: for range 32767, -32768 gives -1
  // and 32767 gives 1.
  const float travel = (static_cast<float>(raw) + 0.5f) / (range + 0.5f);
  const float beyond = std::abs(travel) - kDeadZone;
  // Travel of 0.5 is 0.25 beyond the dead zone and gives 0.333, so the value rises from 0 without
  // a jump at the edge.
  return beyond <= 0 ? 0 : std::copysign(beyond * kDeadZoneScale, travel);
}

float GamePadStick(int raw) { return Stick(raw, 32767); }

void MapLeftStick(const JoystickState& state, SLPAD& pad) {
  pad.leftX = Stick(state.x, kAxisRange);
  // Joystick Y grows downwards, while the record counts up as positive.
  pad.leftY = -Stick(state.y, kAxisRange);
}

void MapSticks(const JoystickState& state, SLPAD& pad, int rightX, int rightY) {
  MapLeftStick(state, pad);
  pad.rightX = Stick(rightX, kAxisRange);
  pad.rightY = -Stick(rightY, kAxisRange);
}

// The controls of buttons 0, 1, 2 and so on; null for a button without one.
void MapButtons(const JoystickState& state, SLPAD& pad, std::initializer_list<Control> controls) {
  size_t button = 0;
  for (const Control control : controls) {
    // The bool becomes 1 or 0. A null skips its button but still counts it, so later buttons keep
    // their numbers.
    if (control) pad.*control = state.buttons[button];
    ++button;
  }
}

// A hat between the eight directions leaves the D-pad as it is.
void MapHat(const JoystickState& state, SLPAD& pad) {
  constexpr int kEighth = 4500;
  const bool centered = state.hat == JoystickState::kHatCentered;
  const int eighths = state.hat / kEighth;
  if (!centered && (state.hat % kEighth != 0 || eighths < 0 || eighths > 7)) return;
  // Up spans the wrap-around with eighths 7, 0 and 1. A hat at 31500 is eighth 7 and sets both up
  // and left.
  pad.dpadUp = !centered && (eighths == 7 || eighths <= 1);
  pad.dpadRight = !centered && eighths >= 1 && eighths <= 3;
  pad.dpadDown = !centered && eighths >= 3 && eighths <= 5;
  pad.dpadLeft = !centered && eighths >= 5;
}

void SlPadMapSideWinder(const JoystickState& state, SLPAD& pad) {
  MapLeftStick(state, pad);
  MapButtons(state, pad,
             {&SLPAD::buttonA, &SLPAD::buttonB, &SLPAD::rightShoulder, &SLPAD::buttonX, &SLPAD::buttonY,
              &SLPAD::leftShoulder, &SLPAD::leftTrigger, &SLPAD::rightTrigger, &SLPAD::start});
}

// The same buttons, with a second stick and a hat.
void SlPadMapDefault(const JoystickState& state, SLPAD& pad) {
  SlPadMapSideWinder(state, pad);
  // The left stick is written a second time with the same values; what this adds is the right one.
  MapSticks(state, pad, state.rz, state.slider);
  MapHat(state, pad);
}

constexpr SlPadMapping SlPadMapWingMan = SlPadMapDefault;

void SlPadMapRumblePad2(const JoystickState& state, SLPAD& pad) {
  MapSticks(state, pad, state.z, state.rz);
  MapButtons(
      state, pad,
      {&SLPAD::buttonX, &SLPAD::buttonA, &SLPAD::buttonB, &SLPAD::buttonY, &SLPAD::leftShoulder, &SLPAD::rightShoulder,
       &SLPAD::leftTrigger, &SLPAD::rightTrigger, &SLPAD::back, &SLPAD::start, &SLPAD::leftThumb, &SLPAD::rightThumb});
  MapHat(state, pad);
}

void SlPadMapGamecube(const JoystickState& state, SLPAD& pad) {
  MapSticks(state, pad, state.rz, state.z);
  // Buttons 4 and 5 have no control, and 8 to 11 are the D-pad, so no hat is read.
  MapButtons(
      state, pad,
      {&SLPAD::buttonA, &SLPAD::buttonB, &SLPAD::buttonX, &SLPAD::buttonY, nullptr, nullptr, &SLPAD::leftShoulder,
       &SLPAD::start, &SLPAD::dpadLeft, &SLPAD::dpadRight, &SLPAD::dpadDown, &SLPAD::dpadUp});
  // The whole axis is the trigger's travel: -kAxisRange gives 0, the middle 0.5 and kAxisRange 1.
  pad.leftTrigger = (state.ry + kAxisRange) / (2 * kAxisRange);
  pad.rightTrigger = (state.rx + kAxisRange) / (2 * kAxisRange);
}

void SlPadMapXbcd(const JoystickState& state, SLPAD& pad) {
  MapSticks(state, pad, state.rx, state.ry);
  MapButtons(state, pad,
             {&SLPAD::buttonA, &SLPAD::buttonB, &SLPAD::buttonX, &SLPAD::buttonY, &SLPAD::rightShoulder,
              &SLPAD::leftShoulder, &SLPAD::start, &SLPAD::back, &SLPAD::leftThumb, &SLPAD::rightThumb});
  // Here the middle of the axis gives 0 and kAxisRange gives 1.
  pad.leftTrigger = state.z / kAxisRange;
  pad.rightTrigger = state.rz / kAxisRange;
  MapHat(state, pad);
}

// Both triggers share one axis.
void SlPadMapXbox360Di(const JoystickState& state, SLPAD& pad) {
  MapSticks(state, pad, state.rx, state.ry);
  MapButtons(state, pad,
             {&SLPAD::buttonA, &SLPAD::buttonB, &SLPAD::buttonX, &SLPAD::buttonY, &SLPAD::leftShoulder,
              &SLPAD::rightShoulder, &SLPAD::back, &SLPAD::start, &SLPAD::leftThumb, &SLPAD::rightThumb});
  // Positive z is the left trigger and negative z the right, so at most one is above 0: z at half
  // the range gives 0.5 left and 0 right.
  pad.leftTrigger = std::max(state.z, 0) / kAxisRange;
  pad.rightTrigger = std::max(-state.z, 0) / kAxisRange;
  MapHat(state, pad);
}

struct SLPADMODEL {
  std::string_view productName;
  SlPadMapping mapping;
};

constexpr SLPADMODEL kModels[] = {
    {"Logitech WingMan RumblePad USB", SlPadMapWingMan},
    {"Logitech RumblePad 2 USB", SlPadMapRumblePad2},
    {"Gamecube USB Adaptor ", SlPadMapGamecube},  // the device does report the blank
    {"XBCD XBox Gamepad", SlPadMapXbcd},
    {"XBOX 360 For Windows (Controller)", SlPadMapXbox360Di},
    {"Microsoft SideWinder Game Pad Pro", SlPadMapSideWinder},
};

}  // namespace

// Unlike the joysticks' Y axes, these are not negated. Each button in the table is written every
// time, so one that was let go returns to 0.
void SlPadMapGamePad(const GamePadState& state, SLPAD& pad) {
  pad.leftX = GamePadStick(state.leftX);
  pad.leftY = GamePadStick(state.leftY);
  pad.rightX = GamePadStick(state.rightX);
  pad.rightY = GamePadStick(state.rightY);
  pad.leftTrigger = state.leftTrigger / 255.0f;
  pad.rightTrigger = state.rightTrigger / 255.0f;
  for (const auto& [bit, control] : kGamePadButtons) pad.*control = (state.buttons & bit) != 0;
}

SlPadMapping SlPadFindMapping(std::string_view productName) {
  for (const SLPADMODEL& model : kModels)
    if (model.productName == productName) return model.mapping;
  // The result is never null, so ReadJoysticks can call it without a check.
  return SlPadMapDefault;
}
