#pragma once

#include <cstdint>

constexpr int kPadCount = 4;

// A pad's controls as bits. A stick counts beyond 0.85, everything else above 0.
constexpr uint32_t SLPAD_LUP = 0x1;
constexpr uint32_t SLPAD_LDOWN = 0x2;
constexpr uint32_t SLPAD_LRIGHT = 0x4;
constexpr uint32_t SLPAD_LLEFT = 0x8;
constexpr uint32_t SLPAD_RUP = 0x10;
constexpr uint32_t SLPAD_RDOWN = 0x20;
constexpr uint32_t SLPAD_RRIGHT = 0x40;
constexpr uint32_t SLPAD_RLEFT = 0x80;
constexpr uint32_t SLPAD_A = 0x100;
constexpr uint32_t SLPAD_B = 0x200;
constexpr uint32_t SLPAD_X = 0x400;
constexpr uint32_t SLPAD_Y = 0x800;
constexpr uint32_t SLPAD_RSHOULDER = 0x1000;
constexpr uint32_t SLPAD_LSHOULDER = 0x2000;
constexpr uint32_t SLPAD_LTRIGGER = 0x4000;
constexpr uint32_t SLPAD_RTRIGGER = 0x8000;
constexpr uint32_t SLPAD_START = 0x10000;
constexpr uint32_t SLPAD_BACK = 0x20000;
constexpr uint32_t SLPAD_LTHUMB = 0x40000;
constexpr uint32_t SLPAD_RTHUMB = 0x80000;
constexpr uint32_t SLPAD_DUP = 0x100000;
constexpr uint32_t SLPAD_DDOWN = 0x200000;
constexpr uint32_t SLPAD_DLEFT = 0x400000;
constexpr uint32_t SLPAD_DRIGHT = 0x800000;

// One pad as of this frame's SlPadPoll. A pad that is not present has every control at rest.
struct SLPAD {
  bool present = false;
  bool active = false;         // assigned to play
  uint32_t lastEventTime = 0;  // of its last menu event, on the clock of the input events
  bool seen = false;           // has been present at some time

  uint32_t digitalNow = 0, digitalBefore = 0, pressed = 0, released = 0;

  float leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // -1 to 1 after the dead zone; y is up
  float buttonA = 0, buttonB = 0, buttonX = 0, buttonY = 0, rightShoulder = 0, leftShoulder = 0;
  float leftTrigger = 0, rightTrigger = 0;  // 0 to 1
  float start = 0, back = 0, leftThumb = 0, rightThumb = 0;
  float dpadUp = 0, dpadDown = 0, dpadLeft = 0, dpadRight = 0;
};

// Game pads with the standard layout: they keep their own index, come and go freely, and can rumble.
void SlXInputLoad();
// Also forgets all that the pad records held.
void SlXInputUnload();

// Other controllers: those attached now take the indexes that game pads leave free. Call it after SlXInputLoad.
void SlDiJoyStart();
void SlDiJoyStop();

void SlPadPoll();
// Posts the menu events for what this frame's poll found pressed and released.
void SlPadPostEvents(int pad);

// An index that does not exist gives a pad that is not present.
const SLPAD& SlPadGet(int pad);
void SlPadSetActive(int pad, bool active);
// The pad that posted the last menu event; -1 until one does.
int SlPadLastEventPad();

// Motor speeds from 0 to 1, held until the next call. Left is the low-frequency motor. Only for a pad that was seen.
void SlPadSetRumble(int pad, float left, float right);
