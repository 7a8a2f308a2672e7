#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

constexpr int kMaxPads = 4;

// A controller with the standard layout. It may come and go at any time, and keeps its place while it stays.
struct GamePadState {
  enum Button : uint16_t {
    kUp = 0x1,
    kDown = 0x2,
    kLeft = 0x4,
    kRight = 0x8,
    kStart = 0x10,
    kBack = 0x20,
    kLeftThumb = 0x40,
    kRightThumb = 0x80,
    kLeftShoulder = 0x100,
    kRightShoulder = 0x200,
    kA = 0x1000,
    kB = 0x2000,
    kX = 0x4000,
    kY = 0x8000,
  };

  int16_t leftX = 0, leftY = 0, rightX = 0, rightY = 0;  // y is up
  uint8_t leftTrigger = 0, rightTrigger = 0;
  uint16_t buttons = 0;
};

// Any other controller: bare axes and numbered buttons.
struct JoystickState {
  static constexpr int kAxisRange = 1024;
  static constexpr int kHatCentered = -1;

  int x = 0, y = 0, z = 0, rx = 0, ry = 0, rz = 0, slider = 0;  // within kAxisRange either way; y is down
  int hat = kHatCentered;                                       // hundredths of a degree, clockwise from up
  std::array<bool, 12> buttons = {};
};

struct MotorSpeeds {
  uint16_t low = 0;  // the left, low-frequency motor
  uint16_t high = 0;

  bool operator==(const MotorSpeeds&) const = default;
};

// Where pad input comes from. Places count from 0 to kMaxPads - 1.
class PadSource {
 public:
  virtual ~PadSource() = default;

  virtual void Start() {}
  virtual void Stop() {}
  // Once a frame, before the reads.
  virtual void Update() {}

  virtual std::optional<GamePadState> ReadGamePad(int place) = 0;
  // The speeds hold until the next call.
  virtual void SetMotors(int place, MotorSpeeds speeds) = 0;

  // The joysticks that were attached at Start.
  virtual std::vector<std::string> JoystickNames() = 0;
  virtual std::optional<JoystickState> ReadJoystick(int index) = 0;
};

// The machine's pads, unless ScriptedPads stand in.
PadSource& Pads();

// While it lives, these are the only pads there are. Make it before input starts. One at a time.
class ScriptedPads : public PadSource {
 public:
  struct Joystick {
    std::string name;
    std::optional<JoystickState> state;  // none: the read fails
  };

  ScriptedPads();
  ~ScriptedPads() override;
  ScriptedPads(const ScriptedPads&) = delete;
  ScriptedPads& operator=(const ScriptedPads&) = delete;

  std::optional<GamePadState> ReadGamePad(int place) override { return gamePads.at(place); }
  void SetMotors(int place, MotorSpeeds speeds) override { motorCommands.at(place).push_back(speeds); }
  std::vector<std::string> JoystickNames() override;
  std::optional<JoystickState> ReadJoystick(int index) override { return joysticks.at(index).state; }

  std::array<std::optional<GamePadState>, kMaxPads> gamePads;  // none: unplugged
  std::array<std::vector<MotorSpeeds>, kMaxPads> motorCommands;
  std::vector<Joystick> joysticks;
};

}  // namespace host
