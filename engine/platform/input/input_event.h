#pragma once

#include <bit>
#include <cstdint>

// The types of input events, with what `value` and `extra` hold. Types from 1000 up are key functions.

constexpr int SLEV_NONE = 0;
constexpr int SLEV_KEYDOWN = 2;  // scan code; never repeated
constexpr int SLEV_KEYUP = 3;
constexpr int SLEV_CHAR = 4;  // character; repeats while the key is held

constexpr int SLEV_MOUSE0UP = 6;  // left
constexpr int SLEV_MOUSE0DOWN = 7;
constexpr int SLEV_MOUSE1UP = 9;  // right
constexpr int SLEV_MOUSE1DOWN = 10;
constexpr int SLEV_MOUSE2UP = 12;  // middle
constexpr int SLEV_MOUSE2DOWN = 13;
constexpr int SLEV_MOUSE3UP = 15;  // side
constexpr int SLEV_MOUSE3DOWN = 16;

struct MouseButtonEvents {
  int up = SLEV_NONE;
  int down = SLEV_NONE;
};
inline constexpr MouseButtonEvents kMouseButtonEvents[] = {{SLEV_MOUSE0UP, SLEV_MOUSE0DOWN},
                                                           {SLEV_MOUSE1UP, SLEV_MOUSE1DOWN},
                                                           {SLEV_MOUSE2UP, SLEV_MOUSE2DOWN},
                                                           {SLEV_MOUSE3UP, SLEV_MOUSE3DOWN}};

// Each of these comes at most once a frame.
constexpr int SLEV_MOUSEMOVE = 18;   // dx, dy of the device
constexpr int SLEV_MOUSEWHEEL = 19;  // 120 a notch
constexpr int SLEV_MOUSEPOS = 21;    // x, y in client pixels, as floats; not under mouse lock
constexpr int SLEV_MOUSEDELTA = 22;  // dx, dy of the cursor

constexpr int SLEV_CONTROL = 28;  // control id or command, notification

// Menu navigation. The value is the pad; 0 from the keyboard.
constexpr int SLEV_PADSTART_PRESS = 39;
constexpr int SLEV_PADSTART_RELEASE = 40;
constexpr int SLEV_PADUP_PRESS = 41;
constexpr int SLEV_PADUP_RELEASE = 42;
constexpr int SLEV_PADDOWN_PRESS = 43;
constexpr int SLEV_PADDOWN_RELEASE = 44;
constexpr int SLEV_PADLEFT_PRESS = 45;
constexpr int SLEV_PADLEFT_RELEASE = 46;
constexpr int SLEV_PADRIGHT_PRESS = 47;
constexpr int SLEV_PADRIGHT_RELEASE = 48;
constexpr int SL_MENUSELECT = 49;  // A or Enter
constexpr int SLEV_PADA_RELEASE = 50;
constexpr int SLEV_PADB_PRESS = 51;  // B, Back or Esc
constexpr int SLEV_PADB_RELEASE = 52;
constexpr int SLEV_PADX_PRESS = 56;
constexpr int SLEV_PADX_RELEASE = 57;
constexpr int SLEV_PADY_PRESS = 58;
constexpr int SLEV_PADY_RELEASE = 59;

constexpr int SLEV_PADSTATE = 115;     // once a frame for each pad: its record is SlPadGet(extra)
constexpr int SLEV_EDITORMOUSE = 116;  // x, y over the editor's view

struct SLINPUTEVENT {
  int type = SLEV_NONE;
  int value = 0;
  int extra = 0;
  uint32_t time = 0;  // milliseconds, when it was posted

  // Floats travel bit for bit.
  static constexpr int FromFloat(float number) { return std::bit_cast<int>(number); }
  constexpr float FloatValue() const { return std::bit_cast<float>(value); }
  constexpr float FloatExtra() const { return std::bit_cast<float>(extra); }
};
