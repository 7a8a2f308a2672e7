#pragma once

#include <optional>

// Repeats a command while its key is held, faster and faster.
class AutoRepeat {
 public:
  void Hold(int command) {
    Release();
    held = command;
  }
  void Release() { *this = {}; }

  // The command, whenever it is due again.
  std::optional<int> Step(float dt) {
    if (!held || (heldTime += dt) < delay) return {};
    heldTime = 0;
    if (delay > kShortDelay) delay -= kSpeedUp;
    return held;
  }

 private:
  static constexpr float kFirstDelay = 0.35f;
  static constexpr float kShortDelay = 0.1f;
  static constexpr float kSpeedUp = 0.03f;

  std::optional<int> held;
  float heldTime = 0;
  float delay = kFirstDelay;
};
