/*
 * Reads game pads and joysticks into one set of SLPAD records and turns button changes into menu
 * events. SlPadPoll takes the readings and works out the edges, and SlPadPostEvents then posts
 * from them, so a second poll before posting replaces the first one's edges. Game pads and motors
 * do nothing until SlXInputLoad has run. Everything shares the one state object, which
 * SlXInputUnload resets.
 */
#include "engine/platform/input/pads.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/host/pads.h"
#include "engine/platform/convert.h"
#include "engine/platform/input/input_queue.h"
#include "engine/platform/input/pad_mappings.h"
#include "engine/platform/timer.h"

namespace {

// Pad numbers are passed to the host unchanged, so both sides must have the same count.
static_assert(kPadCount == host::kMaxPads);

// Applies after the dead zone: a stick needs a raw travel of 0.25 + 0.85 / 1.3333334, about 0.89,
// to count as a direction.
constexpr float kDirectionThreshold = 0.85f;

struct StickAxis {
  float SLPAD::*value;
  uint32_t positive;
  uint32_t negative;
};
constexpr StickAxis kStickAxes[] = {{&SLPAD::leftY, SLPAD_LUP, SLPAD_LDOWN},
                                    {&SLPAD::leftX, SLPAD_LRIGHT, SLPAD_LLEFT},
                                    {&SLPAD::rightY, SLPAD_RUP, SLPAD_RDOWN},
                                    {&SLPAD::rightX, SLPAD_RRIGHT, SLPAD_RLEFT}};

struct Button {
  float SLPAD::*value;
  uint32_t bit;
};
constexpr Button kButtons[] = {
    {&SLPAD::buttonA, SLPAD_A},
    {&SLPAD::buttonB, SLPAD_B},
    {&SLPAD::buttonX, SLPAD_X},
    {&SLPAD::buttonY, SLPAD_Y},
    {&SLPAD::rightShoulder, SLPAD_RSHOULDER},
    {&SLPAD::leftShoulder, SLPAD_LSHOULDER},
    {&SLPAD::leftTrigger, SLPAD_LTRIGGER},
    {&SLPAD::rightTrigger, SLPAD_RTRIGGER},
    {&SLPAD::start, SLPAD_START},
    {&SLPAD::back, SLPAD_BACK},
    {&SLPAD::leftThumb, SLPAD_LTHUMB},
    {&SLPAD::rightThumb, SLPAD_RTHUMB},
    {&SLPAD::dpadUp, SLPAD_DUP},
    {&SLPAD::dpadDown, SLPAD_DDOWN},
    {&SLPAD::dpadLeft, SLPAD_DLEFT},
    {&SLPAD::dpadRight, SLPAD_DRIGHT},
};

struct MenuButton {
  // Any one of the bits is enough, so stick and D-pad, or B and Back, act as one button.
  uint32_t bits;
  int pressEvent;
  int releaseEvent;
};
constexpr MenuButton kMenuButtons[] = {{SLPAD_START, SLEV_PADSTART_PRESS, SLEV_PADSTART_RELEASE},
                                       {SLPAD_A, SL_MENUSELECT, SLEV_PADA_RELEASE},
                                       {SLPAD_B | SLPAD_BACK, SLEV_PADB_PRESS, SLEV_PADB_RELEASE},
                                       {SLPAD_X, SLEV_PADX_PRESS, SLEV_PADX_RELEASE},
                                       {SLPAD_Y, SLEV_PADY_PRESS, SLEV_PADY_RELEASE}};
constexpr MenuButton kUp = {SLPAD_LUP | SLPAD_DUP, SLEV_PADUP_PRESS, SLEV_PADUP_RELEASE};
constexpr MenuButton kDown = {SLPAD_LDOWN | SLPAD_DDOWN, SLEV_PADDOWN_PRESS, SLEV_PADDOWN_RELEASE};
constexpr MenuButton kRight = {SLPAD_LRIGHT | SLPAD_DRIGHT, SLEV_PADRIGHT_PRESS, SLEV_PADRIGHT_RELEASE};
constexpr MenuButton kLeft = {SLPAD_LLEFT | SLPAD_DLEFT, SLEV_PADLEFT_PRESS, SLEV_PADLEFT_RELEASE};

struct SLJOYSTICK {
  int index = 0;  // the host's
  SlPadMapping mapping = nullptr;
};

struct State {
  bool loaded = false;
  std::array<SLPAD, kPadCount> pads;
  std::vector<SLJOYSTICK> joysticks;
  int lastEventPad = -1;
} state;

void ReadGamePads() {
  if (state.loaded) host::Pads().Update();
  for (int i = 0; i < kPadCount; ++i) {
    const auto reading = state.loaded ? host::Pads().ReadGamePad(i) : std::nullopt;
    state.pads[i].present = reading.has_value();
    if (reading) SlPadMapGamePad(*reading, state.pads[i]);
  }
}

// A joystick that cannot be read keeps its last values.
void ReadJoysticks() {
  auto joystick = state.joysticks.begin();
  for (SLPAD& pad : state.pads) {
    // Joysticks fill the slots that game pads left free, in order: with game pads in 0 and 2, the
    // first joystick gets 1. This relies on ReadGamePads having just renewed present.
    if (pad.present || joystick == state.joysticks.end()) continue;
    if (const auto reading = host::Pads().ReadJoystick(joystick->index)) joystick->mapping(*reading, pad);
    pad.present = true;
    ++joystick;
  }
}

uint32_t DigitalBits(const SLPAD& pad) {
  uint32_t bits = 0;
  for (const StickAxis& axis : kStickAxes) {
    if (pad.*axis.value > kDirectionThreshold) bits |= axis.positive;
    if (pad.*axis.value < -kDirectionThreshold) bits |= axis.negative;
  }
  for (const Button& button : kButtons)
    if (pad.*button.value > 0) bits |= button.bit;
  return bits;
}

void FindEdges(SLPAD& pad) {
  // The old bits must be saved before the new ones replace them. Going from A held to B held,
  // pressed is B and released is A.
  pad.digitalBefore = pad.digitalNow;
  pad.digitalNow = DigitalBits(pad);
  pad.pressed = pad.digitalNow & ~pad.digitalBefore;
  pad.released = pad.digitalBefore & ~pad.digitalNow;
}

// A D-pad pressed on a diagonal means neither direction.
uint32_t WithoutDiagonals(uint32_t pressed) {
  constexpr uint32_t kVertical = SLPAD_DUP | SLPAD_DDOWN;
  constexpr uint32_t kHorizontal = SLPAD_DLEFT | SLPAD_DRIGHT;
  // Only presses found in the same poll are dropped, and the stick's direction bits stay.
  return (pressed & kVertical) && (pressed & kHorizontal) ? pressed & ~(kVertical | kHorizontal) : pressed;
}

// False when the edges hold none of the bits.
bool PostIf(int pad, uint32_t edges, uint32_t bits, int type) {
  if ((edges & bits) == 0) return false;
  SlInputPostEvent(type, pad);
  state.lastEventPad = pad;
  state.pads[pad].lastEventTime = static_cast<uint32_t>(SlTimeMs());
  return true;
}

// A speed of 1.5 comes to about 98302 and is held at 65535, a negative one at 0; without the clamp
// the cast would wrap.
uint16_t MotorValue(float speed) { return static_cast<uint16_t>(std::clamp(ToInt(speed * 65535.0f), 0, 65535)); }

void SlXInputSetMotors(int pad, float left, float right) {
  if (state.loaded) host::Pads().SetMotors(pad, {MotorValue(left), MotorValue(right)});
}

void StopMotors() {
  for (int i = 0; i < kPadCount; ++i) SlXInputSetMotors(i, 0, 0);
}

}  // namespace

void SlXInputLoad() {
  if (state.loaded) return;
  host::Pads().Start();
  state.loaded = true;
  // Has to follow the setting of loaded, since SlXInputSetMotors does nothing before.
  StopMotors();
}

void SlXInputUnload() {
  // The motors can only be stopped while loaded is still set and the host has not been stopped.
  StopMotors();
  if (state.loaded) host::Pads().Stop();
  state = {};
}

void SlDiJoyStart() {
  state.joysticks.clear();
  // A joystick's index is its place in the list of names, taken from the size before its entry is
  // added.
  for (const std::string& name : host::Pads().JoystickNames())
    state.joysticks.push_back({static_cast<int>(state.joysticks.size()), SlPadFindMapping(name)});
}

void SlDiJoyStop() { state.joysticks.clear(); }

void SlPadPoll() {
  ReadGamePads();
  ReadJoysticks();
  for (SLPAD& pad : state.pads) {
    if (pad.present) {
      pad.seen = true;
      FindEdges(pad);
    } else {
      // An absent pad keeps these three fields; the rest, held buttons included, goes back to its
      // defaults.
      pad = {.active = pad.active, .lastEventTime = pad.lastEventTime, .seen = pad.seen};
    }
  }
}

void SlPadPostEvents(int pad) {
  // Only presses are filtered, so the releases of a diagonal still post.
  const uint32_t pressed = WithoutDiagonals(SlPadGet(pad).pressed);
  const uint32_t released = SlPadGet(pad).released;
  const auto press = [&](const MenuButton& button) { return PostIf(pad, pressed, button.bits, button.pressEvent); };
  const auto release = [&](const MenuButton& button) {
    return PostIf(pad, released, button.bits, button.releaseEvent);
  };

  // Each entry posts one event at most: if B goes down in the same poll in which Back comes up,
  // only the press is posted.
  for (const MenuButton& button : kMenuButtons)
    if (!press(button)) release(button);
  // At most one press per axis is posted, with up before down and right before left.
  if (!press(kUp)) press(kDown);
  if (!press(kRight)) press(kLeft);
  if (!release(kRight)) release(kLeft);
  if (!release(kUp)) release(kDown);
}

const SLPAD& SlPadGet(int pad) {
  static constexpr SLPAD kAbsent;
  return IsIndexOf(pad, state.pads) ? state.pads[pad] : kAbsent;
}

void SlPadSetActive(int pad, bool active) {
  if (IsIndexOf(pad, state.pads)) state.pads[pad].active = active;
}

// This is -1 until a pad has posted its first menu event.
int SlPadLastEventPad() { return state.lastEventPad; }

void SlPadSetRumble(int pad, float left, float right) {
  // SlPadPoll keeps seen when a pad goes absent, so its motors can still be set then.
  if (SlPadGet(pad).seen) SlXInputSetMotors(pad, left, right);
}
